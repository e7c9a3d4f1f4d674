#pragma once
// Pieces the navigation screens share: the idle wobble of a big choice
// picture, the back button that slides in at the top left, the tall-phone
// compression and the touch point every screen records and logs.

#include "engine/actions/action.h"
#include "engine/core/geometry.h"
#include "engine/input/menu_item.h"
#include "engine/input/touch.h"

namespace ze {
class Layer;
class Menu;
class Node;
} // namespace ze

namespace zanthorel {

inline constexpr int kBackButtonTag = 601;

// Forever: rotate to -3, +3 and 0 degrees (0.5 s each), then swell to 1.05 M
// and back to M (0.5 s each, eased back in-out).
ze::ActionPtr idleWobble();

// The back button "Setting_back.png" (tag 601, pressed picture `pressedPicture`,
// empty for none), alone in its menu at (100, 670) (120 units further left on
// tall phones). It starts 180 units left of the menu's origin and slides there
// in 1 s. Returns the menu; the button is its child of tag 601.
ze::Menu* addBackMenu(ze::Layer& layer, const char* pressedPicture, ze::MenuCallback onPress);

// Tall phones: the screen is compressed horizontally about its centre and its
// background stretched back so that it still fills the width.
void compressForTallPhone(ze::Layer& layer, ze::Node& background);

// The point of one touch of the set in the layer's coordinates.
ze::Vec2 touchPoint(const ze::Node& layer, const ze::TouchSet& touches);

// Writes a point to the debug log in layout units as "ccp(POSX*x,POSY*y)",
// each number right-aligned in `width` characters.
void logTouchPoint(ze::Vec2 point, int width);

} // namespace zanthorel
