#pragma once
// The home screen: a garden with the game's title dropping in, a spinning
// stripe behind a big jelly play button, swaying grass and leaves, and a
// pulsing sound switch. The play button leads to the difficulty screen; the
// title twirls when tapped. Touch stays off for the first 2 s.

#include "game/widgets/touch_point_layer.h"

#include <memory>
#include <string>
#include <vector>

namespace ze {
class MenuItem;
class MenuItemImage;
class ParticleSystem;
class Scene;
class Sprite;
} // namespace ze

namespace zanthorel {

class MainScreen : public TouchPointLayer {
public:
    // A new scene holding a new home screen.
    static std::unique_ptr<ze::Scene> scene();
    // The pictures the screen shows, in the order it asks for them: named to the texture
    // cache by the screen itself, and by the host as the engine starts when the run opens
    // on this screen.
    static std::vector<std::string> pictures();

    MainScreen();

    // Switches touch handling on (scheduled 2 s after the build).
    void disableTouch();
    // The sound button: flips the sound switch through the volumes.
    void buttonClick(ze::MenuItem* item);
    // On to the difficulty screen, through a 0.3 s progress in-out transition.
    void chnageSceneEffect();
    // Forever: a pause of b, then three squash steps of a seconds each.
    static void BouncingJelly_Square(ze::Sprite* sprite, float a, float b);

    void onTouchesBegan(const ze::TouchSet& touches) override;
    void keyBackClicked() override;

    ze::Sprite* Background = nullptr;
    ze::Sprite* Title = nullptr;
    ze::ParticleSystem* Logo_Particles = nullptr;
    ze::Sprite* Stripe = nullptr;
    ze::Sprite* Play_Button = nullptr;
    ze::MenuItemImage* Sound_Button = nullptr;

    static constexpr int kSoundButtonTag = 102;

private:
    void build();
    void addFoliage();
    void addSoundButton();
    void applySoundSwitch();
    void twirlTitle();
    void pressPlayButton();
};

} // namespace zanthorel
