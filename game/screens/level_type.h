#pragma once
// The difficulty screen: two big wobbling buttons choose easy or hard, then
// the category screen follows; a back button returns to the home screen.
// A choice is made once: after the first press every button is dead.

#include "game/widgets/touch_point_layer.h"

#include <memory>
#include <string>
#include <vector>

namespace ze {
class Menu;
class MenuItem;
class MenuItemImage;
class Scene;
} // namespace ze

namespace zanthorel {

class ParticleSetup;

class Level_Type : public TouchPointLayer {
public:
    // A new scene holding a new difficulty screen.
    static std::unique_ptr<ze::Scene> scene();
    // The pictures the screen shows, in the order it asks for them (see MainScreen::pictures).
    static std::vector<std::string> pictures();

    Level_Type();

    // The easy (tag 101) and hard (tag 102) buttons.
    void level_selection_type(ze::MenuItem* item);
    void Back_Btn(ze::MenuItem* item);
    // On to the category screen, at once (it leads forward despite its name).
    void GoBack();

    void keyBackClicked() override;

    ze::MenuItemImage* Background = nullptr;
    ze::MenuItemImage* Easy_Button = nullptr;
    ze::MenuItemImage* Hard_Button = nullptr;
    ze::Menu* Mode_Menu = nullptr;
    ze::MenuItemImage* Back_Button = nullptr;
    ze::Menu* Back_Menu = nullptr;
    ParticleSetup* Particles = nullptr;

    static constexpr int kEasyTag = 101;
    static constexpr int kHardTag = 102;

private:
    void build();
    void addBackground();
    void addModeButtons();
    void pressEffect(ze::MenuItemImage* button);
};

} // namespace zanthorel
