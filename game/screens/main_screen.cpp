/*
 * Builds the animated home screen and handles its three touch targets: the title, the play button
 * and the sound switch. Touch is off at first and a timer turns it on; the layer's touch flag then
 * serves as the common gate, since the sound button's handler asks it too. A press on play closes
 * the gate again, runs its effects and schedules the change to the difficulty screen. The sound
 * switch keeps its state in the global music, from which both the volumes and the button's picture
 * are set.
 */
#include "game/screens/main_screen.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/grid/twirl.h"
#include "engine/input/menu.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture_cache.h"
#include "game/core/demo_class.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"
#include "game/core/navigation.h"
#include "game/core/sound_switch.h"
#include "game/effects/effects.h"
#include "game/widgets/screen_pieces.h"

namespace zanthorel {

namespace {

constexpr float kTouchOffSeconds = 2.0f;
// The title's drop takes 1.5 s, so the particles appear while it is still bouncing.
constexpr float kLogoShownAfter = 0.7f;
constexpr float kLeaveAfter = 1.0f;
constexpr const char* kSoundOn = "Main_Sound_on.png";
constexpr const char* kSoundOff = "Main_Sound_Off.png";

// The pause lies inside the repeated sequence, so it lengthens each cycle rather than delaying the
// start once. The three leaves take 1.3, 1.5 and 1.4 s a cycle and so drift out of step.
struct Foliage {
    const char* picture;
    double x, y;
    float scale; // factor on the layout units
    float pause;
};

// Grass sways by a and back, 1 s each, about its bottom centre.
struct Grass {
    const char* picture;
    double x, y;
    float pause;
    float angle;
};

// Opposite signs make the two tufts sway against each other, with cycles of 2.3 and 2.1 s.
constexpr Grass kGrass[] = {
    {"grass.png", 276.1523, -94, 0.3f, -2},
    {"grass1.png", 813.6914, -35.94141, 0.1f, 2},
};

// Leaves bend by -7 degrees in 0.7 s and back in 0.5 s, about their left edge.
constexpr Foliage kLeaves[] = {
    {"leaf-3.png", -50.02734, 693.2266, 1.0f, 0.1f},
    {"leaf2.png", -17.71875, 736.8438, 0.9f, 0.3f},
    {"leaf1.png", 4.820312, 790.9023, 1.0f, 0.2f},
};

} // namespace

std::unique_ptr<ze::Scene> MainScreen::scene() {
    return sceneWith<MainScreen>();
}

std::vector<std::string> MainScreen::pictures() {
    std::vector<std::string> files{"bg.png", "zanthorel.png", "play-stripe.png", "leaf.png"};
    for (const Grass& g : kGrass)
        files.emplace_back(g.picture);
    for (const Foliage& l : kLeaves)
        files.emplace_back(l.picture);
    // Both sound pictures are listed, whatever the current setting, because a click can swap them
    // at any time.
    files.insert(files.end(), {"play.png", kSoundOn, kSoundOff});
    return files;
}

MainScreen::MainScreen() : TouchPointLayer(3) {
    build();
}

void MainScreen::build() {
    setKeypadEnabled(true);
    // Touch stays off until the timer below calls disableTouch, which turns it on despite its
    // name.
    setTouchEnabled(false);
    demoClass::ZEVPromotion_ShowMoreButton();
    demoClass::ZEVPromotion_ShowHomeScreenPopup(true);
    scheduleOnce(
        "disableTouch", [this] { disableTouch(); }, kTouchOffSeconds);

    const float M = MeanUnit();

    // Decoded in parallel while the screen is built (already under way when the host named
    // them as the engine started).
    ze::textureCache().prefetch(pictures());

    Background = addChild(ze::Sprite::create("bg.png"), 0);
    Background->setPosition(layoutPoint(512, 384));
    Background->setScale(POSX(), POSY());
    if (isIphone5) compressForTallPhone(*this, *Background);

    Title = addChild(ze::Sprite::create("zanthorel.png"), 3);
    Title->setScale(POSX(), POSY());
    Title->setPosition(layoutPoint(512, 750));
    // onTouchesBegan takes a title without running actions as ready to twirl. An endless action
    // added to the title would therefore block the twirl for good.
    Title->runAction(ze::easeBounceOut(ze::moveTo(1.5f, layoutPoint(512, 550))));

    Logo_Particles = addChild(ze::ParticleSystem::create("Pondrel_logo2.plist"), 21);
    Logo_Particles->setPosition(layoutPoint(516, 557));
    Logo_Particles->setScale(M);
    Logo_Particles->setVisible(false);
    Logo_Particles->runAction(ze::sequence(ze::delay(kLogoShownAfter), ze::show()));

    Stripe = addChild(ze::Sprite::create("play-stripe.png"), 0);
    Stripe->setPosition(layoutPoint(522.9258, 289.2383));
    Stripe->setScale(POSX(), POSY());
    Stripe->runAction(ze::repeatForever(ze::rotateBy(5.0f, 360)));

    addFoliage();

    Play_Button = addChild(ze::Sprite::create("play.png"), 3);
    Play_Button->setPosition(layoutPoint(517.6641, 273.5664));
    Play_Button->setScale(M);
    BouncingJelly_Square(Play_Button, 0.2f, 0.5f);

    addSoundButton();
    applySoundSwitch();
}

void MainScreen::addFoliage() {
    ze::Sprite* leaf = addChild(ze::Sprite::create("leaf.png"), 0);
    leaf->setPosition(layoutPoint(952.7891, 37.83203));
    leaf->setScale(POSX(), POSY());

    for (const Grass& g : kGrass) {
        ze::Sprite* grass = addChild(ze::Sprite::create(g.picture), 2);
        grass->setAnchorPoint({0.5f, 0});
        grass->setPosition(layoutPoint(g.x, g.y));
        grass->setScale(POSX(), POSY());
        // The two turns cancel out, so the grass is back at its starting angle after each cycle
        // and does not creep.
        grass->runAction(ze::repeatForever(
            ze::sequence(ze::delay(g.pause), ze::rotateBy(1.0f, g.angle), ze::rotateBy(1.0f, -g.angle))));
    }

    for (const Foliage& l : kLeaves) {
        ze::Sprite* leaf = addChild(ze::Sprite::create(l.picture), 0);
        leaf->setAnchorPoint({0, 0.5f});
        ze::Vec2 position = layoutPoint(l.x, l.y);
        if (isIphone5) position.x -= 140 * POSX();
        leaf->setPosition(position);
        leaf->setScale(l.scale * POSX(), l.scale * POSY());
        leaf->runAction(ze::repeatForever(
            ze::sequence(ze::delay(l.pause), ze::rotateBy(0.7f, -7), ze::rotateBy(0.5f, 7))));
    }
}

void MainScreen::addSoundButton() {
    const float M = MeanUnit();
    auto button =
        ze::MenuItemImage::create(kSoundOn, kSoundOff, [this](ze::MenuItem* item) { buttonClick(item); });
    button->setPosition(layoutPoint(742, 202));
    button->setTag(kSoundButtonTag);
    button->setRotation(30);
    button->setScale(M);
    button->runAction(
        ze::repeatForever(ze::sequence(ze::delay(1.9f), ze::scaleTo(0.2f, 1.1f * M), ze::scaleTo(0.2f, M))));

    // The menu sits at the origin, so the button's own position is already its place on the layer.
    auto menu = ze::Menu::create();
    Sound_Button = menu->addChild(std::move(button));
    menu->setPosition(0, 0);
    addChild(std::move(menu), 12);
}

// The switch works through the volumes only: the music track never stops.
void MainScreen::applySoundSwitch() {
    applySoundVolumes();
    // Values of music other than 1 show the off picture. Normal and selected get the same picture,
    // so holding the button down does not flash the opposite state that it was created with.
    const char* picture = music == 1 ? kSoundOn : kSoundOff;
    Sound_Button->setNormalImage(picture);
    Sound_Button->setSelectedImage(picture);
}

void MainScreen::disableTouch() {
    setTouchEnabled(true);
}

// The scales are absolute: after the first pause they replace whatever scale the sprite had, and
// each cycle ends at POSX by POSY. With a = 0.2 and b = 0.5 a cycle lasts 0.5 + 3 * 0.2 = 1.1 s.
void MainScreen::BouncingJelly_Square(ze::Sprite* sprite, float a, float b) {
    const float X = POSX();
    const float Y = POSY();
    sprite->runAction(ze::repeatForever(ze::sequence(ze::delay(b), ze::scaleTo(a, 1.2f * X, 0.9f * Y),
                                                     ze::scaleTo(a, 0.85f * X, Y), ze::scaleTo(a, X, Y))));
}

void MainScreen::buttonClick(ze::MenuItem* item) {
    // The menu calls this handler directly, not through onTouchesBegan, so the flag has to be
    // checked here. It keeps the button dead during the first 2 s and after play was pressed.
    if (!isTouchEnabled()) return;
    ze::audio().playEffect("other button.mp3");
    Effects::ShakingJelly_Square(item, 0.1f, 0);
    // The flip must come first, because applySoundSwitch reads the new value of music.
    switchMusic();
    applySoundSwitch();
}

void MainScreen::onTouchesBegan(const ze::TouchSet& touches) {
    recordTouchPoint(touches);
    // The title is tested first and wins where the two boxes overlap, even while it is too busy to
    // twirl.
    if (Title->getBoundingBox().containsPoint(Touch_Point)) {
        // While the drop or a twirl still runs, a tap on the title does nothing.
        if (Title->numberOfRunningActions() == 0) twirlTitle();
    } else if (Play_Button->getBoundingBox().containsPoint(Touch_Point)) {
        pressPlayButton();
    }
}

void MainScreen::twirlTitle() {
    // Both actions last 2.5 s, so the title becomes ready for another tap when they end together.
    // The jump has no net offset, so repeated taps do not move the title from its resting point,
    // which is also the twirl's centre.
    Title->runAction(ze::twirl(2.5f, {20, 10}, layoutPoint(512, 550), 1, 0.5f));
    Title->runAction(ze::easeBounceOut(ze::jumpBy(2.5f, {0, 0}, 50 * POSY(), 1)));
}

void MainScreen::pressPlayButton() {
    ze::audio().playEffect("Play Button.mp3");
    // Closes the gate for the second until the scene changes, so play cannot be pressed twice; the
    // sound button goes dead with it.
    setTouchEnabled(false);

    const float M = MeanUnit();
    // The spawn lasts as long as its longer part, 0.5 s, and the return to M takes 0.2 s. The 0.7
    // s in all fit into the 1 s of kLeaveAfter.
    Play_Button->runAction(
        ze::sequence(ze::spawn(ze::scaleTo(0.2f, 0.8f * M), ze::rotateBy(0.5f, 360)), ze::scaleTo(0.2f, M)));

    auto leaves = ze::ParticleSystem::create("leavesBushes.plist");
    leaves->setScale(POSX(), POSY());
    leaves->setPosition(Play_Button->getPosition());
    addChild(std::move(leaves), 21);

    auto sack = ze::ParticleSystem::create("sack.plist");
    sack->setScale(POSX(), POSY());
    sack->setPosition(Play_Button->getPosition());
    sack->setDuration(0.35f);
    addChild(std::move(sack), 500);

    scheduleOnce(
        "chnageSceneEffect", [this] { chnageSceneEffect(); }, kLeaveAfter);
}

void MainScreen::chnageSceneEffect() {
    ze::director().replaceScene(difficultyScene(), ze::Transition::ProgressInOut, 0.3f);
}

// The home screen has no screen above it: the back key is the main activity's.
void MainScreen::keyBackClicked() {
    demoClass::MainActivity_BackKey();
}

} // namespace zanthorel
