/*
 * Lets the child choose between two pictures, fruits and vegetables, which slide in from the sides
 * and wobble once they rest. A touch on one shuts off further input, plays a bounce and, half a
 * second later, opens the level selection for the category stored in Chosen_Category. Both
 * pictures take the same path, since what differs between them is gathered in a Choice. The back
 * button and the back key lead to the difficulty scene instead.
 */
#include "game/screens/level_category.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/input/menu.h"
#include "game/core/demo_class.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"
#include "game/core/navigation.h"
#include "game/effects/effects.h"
#include "game/widgets/particle_setup.h"
#include "game/widgets/screen_pieces.h"

namespace zanthorel {

namespace {
constexpr int kParticlesZ = 30;
constexpr const char* kFruitsPicture = "Level_fruits.png";
constexpr const char* kVegetablesPicture = "Level_vegitable.png";
// The slide in addPicture() takes 0.5 s, so the wobble starts 0.2 s after the picture has come to
// rest.
constexpr float kIdleAfter = 0.7f;
constexpr float kLeaveAfter = 0.5f;
// A timer is cancelled by the key it was scheduled under, so build() and the Choice must use the
// same one.
constexpr const char* kFruitIdleKey = "Fruit_Ideal_Effect";
constexpr const char* kVegetableIdleKey = "Vegetable_Ideal_Effect";
} // namespace

std::unique_ptr<ze::Scene> Level_Category::scene() {
    return sceneWith<Level_Category>();
}

std::vector<std::string> Level_Category::pictures() {
    // The background is picked by the same test as in build(), so the list names the one really
    // shown.
    return {isIphone5 ? kTallPhoneBackgroundPicture : kBackgroundPicture, kBackPicture, kFruitsPicture,
            kVegetablesPicture};
}

Level_Category::Level_Category() : TouchPointLayer(2) {
    build();
}

void Level_Category::build() {
    demoClass::ZEVPromotion_ShowMoreButton();
    setKeypadEnabled(true);
    setTouchEnabled(true);
    nameOwnPictures(pictures());

    if (isIphone5) {
        Background = addChild(ze::Sprite::create(kTallPhoneBackgroundPicture));
        Background->setPosition(My_ScreenSize.width / 2, My_ScreenSize.height / 2);
        Background->setScale(POSX(), POSY());
        compressForTallPhone(*this, *Background);
    } else {
        Background = addChild(ze::Sprite::create(kBackgroundPicture));
        Background->setPosition(layoutPoint(512, 384));
        Background->setScale(POSX(), POSY());
    }

    const BackMenu back = addBackMenu(*this, kBackPicture, [this](ze::MenuItem* item) { Back_Btn(item); });
    Back_Menu = back.menu;
    Back_Button = back.button;

    // Only the rest position of the Choice is used here; its picture pointer is not set until this
    // assignment is done.
    Fruits_Picture = addPicture(kFruitsPicture, -1200, fruits().rest);
    scheduleOnce(
        kFruitIdleKey, [this] { Fruit_Ideal_Effect(); }, kIdleAfter);
    Vegetables_Picture = addPicture(kVegetablesPicture, 1200, vegetables().rest);
    scheduleOnce(
        kVegetableIdleKey, [this] { Vegetable_Ideal_Effect(); }, kIdleAfter);

    Particles = addChild(std::make_unique<ParticleSetup>(), kParticlesZ);
}

// Starts the picture at fromX and slides it to rest: the fruits go from -1200 to 270, the
// vegetables from 1200 to 750, in layout units.
ze::Sprite* Level_Category::addPicture(const char* file, double fromX, ze::Vec2 rest) {
    ze::Sprite* picture = addChild(ze::Sprite::create(file));
    picture->setPosition(layoutPoint(fromX, 384));
    picture->setScale(POSX(), POSY());
    picture->runAction(ze::easeBackInOut(ze::easeBounceInOut(ze::moveTo(0.5f, rest))));
    return picture;
}

// Built anew on each call, so it carries the current picture pointer. The particles burst 12 units
// above the resting point, at 396 instead of 384.
Level_Category::Choice Level_Category::fruits() const {
    return {Fruits_Picture, kFruitIdleKey, layoutPoint(270, 384), layoutPoint(266, 396), 1};
}

Level_Category::Choice Level_Category::vegetables() const {
    return {Vegetables_Picture, kVegetableIdleKey, layoutPoint(750, 384), layoutPoint(749, 396), 2};
}

void Level_Category::Fruit_Ideal_Effect() {
    Fruits_Picture->runAction(idleWobble());
}

void Level_Category::Vegetable_Ideal_Effect() {
    Vegetables_Picture->runAction(idleWobble());
}

void Level_Category::onTouchesBegan(const ze::TouchSet& touches) {
    // Must come first, as the loop tests Touch_Point.
    recordTouchPoint(touches);
    // The fruits are tested first and the return ends the search, so one touch never chooses both.
    for (const Choice& choice : {fruits(), vegetables()}) {
        if (choice.picture->getBoundingBox().containsPoint(Touch_Point)) {
            choose(choice);
            scheduleOnce(
                "GoPlayArea", [this] { GoPlayArea(); }, kLeaveAfter);
            return;
        }
    }
}

// Everything else goes dead at once; the picture stops where it rests (also
// when it was still sliding in) and bounces.
void Level_Category::choose(const Choice& choice) {
    // Input goes off before anything else, so a second tap during the half second before leaving
    // cannot choose again.
    setTouchEnabled(false);
    Back_Menu->setEnabled(false);
    // After a tap in the first 0.7 s the wobble is still pending and would start in the middle of
    // the bounce.
    unschedule(choice.idleKey);
    choice.picture->stopAllActions();
    // An action stopped halfway leaves the picture where it was, so rotation and position are set
    // by hand.
    choice.picture->setRotation(0);
    choice.picture->setPosition(choice.rest);
    Particles->ResetParticle(false, choice.burst, 0);
    Effects::BouncingJelly_Circle(choice.picture, 0.2f, 0);
    Chosen_Category = choice.category;
}

void Level_Category::GoPlayArea() {
    // Any value but 1 or 2 keeps this scene on show.
    if (Chosen_Category != 1 && Chosen_Category != 2) return;
    const Category category = Chosen_Category == 1 ? Category::Fruit : Category::Vegetable;
    ze::director().replaceScene(levelSelectionScene(category), ze::Transition::ProgressInOut, 0.3f);
}

void Level_Category::Back_Btn(ze::MenuItem* item) {
    ze::audio().playEffect("other button.mp3");
    Effects::ShakingJelly_Circle_Inner(item, 0.1f, 0.1f);
    Back_Menu->setEnabled(false);
    setTouchEnabled(false);
    ze::director().replaceScene(difficultyScene(), ze::Transition::ProgressInOut, 0.3f);
}

void Level_Category::keyBackClicked() {
    ze::audio().stopAllEffects();
    ze::director().replaceScene(difficultyScene(), ze::Transition::Fade, 1.0f);
}

} // namespace zanthorel
