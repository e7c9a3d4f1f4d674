#pragma once
// The category screen: a big fruits picture slides in from the left, a big
// vegetables picture from the right; touching one leads to that category's
// level selection. A back button returns to the difficulty screen. A choice
// is made once: after the first touch on a picture every input is dead.

#include "game/widgets/touch_point_layer.h"

#include <memory>
#include <string>
#include <vector>

namespace ze {
class Menu;
class MenuItem;
class MenuItemImage;
class Scene;
class Sprite;
} // namespace ze

namespace zanthorel {

class ParticleSetup;

class Level_Category : public TouchPointLayer {
public:
    // A new scene holding a new category screen.
    static std::unique_ptr<ze::Scene> scene();
    // The pictures the screen shows, in the order it asks for them (see MainScreen::pictures).
    static std::vector<std::string> pictures();

    Level_Category();

    // The idle wobble of the fruits / vegetables picture, forever.
    void Fruit_Ideal_Effect();
    void Vegetable_Ideal_Effect();
    // On to the level selection of the chosen category (nothing when none is chosen).
    void GoPlayArea();
    void Back_Btn(ze::MenuItem* item);

    void onTouchesBegan(const ze::TouchSet& touches) override;
    void keyBackClicked() override;

    ze::Sprite* Background = nullptr;
    ze::Sprite* Fruits_Picture = nullptr;
    ze::Sprite* Vegetables_Picture = nullptr;
    ze::MenuItemImage* Back_Button = nullptr;
    ze::Menu* Back_Menu = nullptr;
    ParticleSetup* Particles = nullptr;
    int Chosen_Category = 0; // 0 none yet, 1 fruits, 2 vegetables

private:
    // One of the two pictures, with what differs between them.
    struct Choice {
        ze::Sprite* picture;
        const char* idleKey;
        ze::Vec2 rest;  // where it slides to and stays
        ze::Vec2 burst; // where the sparkles fly
        int category;
    };

    void build();
    ze::Sprite* addPicture(const char* file, double fromX, ze::Vec2 rest);
    void choose(const Choice& choice);
    Choice fruits() const;
    Choice vegetables() const;
};

} // namespace zanthorel
