#pragma once
// Pieces the screens share: their scene factory, the idle wobble
// of a big choice picture, the back button that slides in at the top left and
// the tall-phone compression.

#include "engine/actions/action.h"
#include "engine/core/geometry.h"
#include "engine/core/scene.h"
#include "engine/input/menu_item.h"

#include <memory>
#include <string>
#include <vector>

namespace ze {
class Layer;
class Menu;
class Node;
} // namespace ze

namespace zanthorel {

inline constexpr int kBackButtonTag = 601;
inline constexpr const char* kBackPicture = "Setting_back.png";

// A new scene holding a new screen of this class.
template <class Screen> std::unique_ptr<ze::Scene> sceneWith() {
    auto scene = ze::Scene::create();
    scene->addChild(std::make_unique<Screen>());
    return scene;
}

// Forever: rotate to -3, +3 and 0 degrees (0.5 s each), then swell to 1.05 M
// and back to M (0.5 s each, eased back in-out).
ze::ActionPtr idleWobble();

// How a screen places its back button. The home, difficulty and category
// screens start it a plain 180 units left and move the menu 120 units further
// left on tall phones; the level selections start it 180 layout units left and
// keep the menu where it is.
struct BackMenuPlacement {
    bool startInLayoutUnits = false;
    bool tallPhoneShift = true;
};
inline constexpr BackMenuPlacement kSelectionBackPlacement{true, false};

// The back button "Setting_back.png" (tag 601, pressed picture `pressedPicture`,
// empty for none), alone in its menu at (100, 670). It starts 180 units left of
// the menu's origin and slides there in 1 s.
struct BackMenu {
    ze::Menu* menu;
    ze::MenuItemImage* button;
};
BackMenu addBackMenu(ze::Layer& layer, const char* pressedPicture, ze::MenuCallback onPress,
                     BackMenuPlacement placement = {});

// The full-screen background of the difficulty and category screens, and the other one a
// tall phone shows (while pressed on the difficulty screen, always on the category screen).
inline constexpr const char* kBackgroundPicture = "bg.png";
inline constexpr const char* kTallPhoneBackgroundPicture = "backgrounds_ipad.png";

// Has the screen's pictures decoded on worker threads while it is built (those the screen
// before named ahead are decoded already), in the order it asks for them.
void nameOwnPictures(const std::vector<std::string>& pictures);

// Tall phones: the screen is compressed horizontally about its centre and its
// background stretched back so that it still fills the width.
void compressForTallPhone(ze::Layer& layer, ze::Node& background);

} // namespace zanthorel
