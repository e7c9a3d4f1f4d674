/*
 * Shows the easy and hard buttons and moves on once one of them is pressed. Construction builds
 * the whole screen, and both mode buttons share one handler, level_selection_type, which tells
 * them apart by tag. That handler writes the choice to the global isEasy, switches both menus off
 * and lets GoBack run after a short delay. The back button and the back key go to the main screen
 * instead and leave isEasy untouched.
 */
#include "game/screens/level_type.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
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
constexpr const char* kEasyPicture = "Level_esy.png";
constexpr const char* kHardPicture = "Level_hard.png";
constexpr float kModeGap = 50;
constexpr float kLeaveAfter = 0.2f;
} // namespace

std::unique_ptr<ze::Scene> Level_Type::scene() {
    return sceneWith<Level_Type>();
}

std::vector<std::string> Level_Type::pictures() {
    std::vector<std::string> files{kBackgroundPicture};
    // Named on tall phones alone, because addBackground shows it nowhere else.
    if (isIphone5) files.emplace_back(kTallPhoneBackgroundPicture);
    files.insert(files.end(), {kEasyPicture, kHardPicture, kBackPicture});
    return files;
}

Level_Type::Level_Type() : TouchPointLayer(2) {
    build();
}

void Level_Type::build() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    nameOwnPictures(pictures());
    addBackground();
    demoClass::ZEVPromotion_ShowMoreButton();
    addModeButtons();
    const BackMenu back = addBackMenu(*this, "", [this](ze::MenuItem* item) { Back_Btn(item); });
    Back_Menu = back.menu;
    Back_Button = back.button;
    Particles = addChild(std::make_unique<ParticleSetup>(), 0);
}

// The background is a menu item without a handler: it takes every touch that
// hits no button. On tall phones it shows the other background while pressed.
void Level_Type::addBackground() {
    auto background = ze::MenuItemImage::create(kBackgroundPicture,
                                                isIphone5 ? kTallPhoneBackgroundPicture : kBackgroundPicture);
    background->setScale(POSX(), POSY());
    auto menu = ze::Menu::create();
    Background = menu->addChild(std::move(background));
    menu->setPosition(layoutPoint(512, 384));
    addChild(std::move(menu));
    if (isIphone5) compressForTallPhone(*this, *Background);
}

void Level_Type::addModeButtons() {
    auto menu = ze::Menu::create();
    const auto onPress = [this](ze::MenuItem* item) { level_selection_type(item); };
    Easy_Button = menu->addChild(ze::MenuItemImage::create(kEasyPicture, "", onPress));
    Hard_Button = menu->addChild(ze::MenuItemImage::create(kHardPicture, "", onPress));
    Easy_Button->setTag(kEasyTag);
    Hard_Button->setTag(kHardTag);

    // Side by side about the menu's origin, easy on the left, `kModeGap` apart.
    float width = kModeGap;
    for (ze::MenuItemImage* button : {Easy_Button, Hard_Button}) {
        button->setScale(MeanUnit());
        button->runAction(idleWobble());
        width += button->getContentSize().width * button->getScaleX();
    }
    // With scaled widths of 300 and 340 the row is 50 + 300 + 340 = 690 wide, so left starts at
    // -345. Easy is centred at -195 and ends at -45; left moves to 5, and hard is centred at 175
    // and ends at 345.
    float left = -width / 2;
    for (ze::MenuItemImage* button : {Easy_Button, Hard_Button}) {
        const float buttonWidth = button->getContentSize().width * button->getScaleX();
        button->setPosition(left + buttonWidth / 2, 0);
        left += buttonWidth + kModeGap;
    }
    menu->setPosition(layoutPoint(512, 384));
    Mode_Menu = addChild(std::move(menu));
}

void Level_Type::level_selection_type(ze::MenuItem* item) {
    auto* button = static_cast<ze::MenuItemImage*>(item);
    // A tag other than kEasyTag counts as hard.
    const bool easy = button->getTag() == kEasyTag;
    isEasy = easy;

    // The idle wobble runs forever and would fight the press effect over the scale. Stopping it
    // can catch the button tilted, hence the reset of the rotation.
    button->stopAllActions();
    button->setRotation(0);
    Mode_Menu->setEnabled(false);
    pressEffect(button);
    // The burst points are fixed and not taken from the button, so they must be moved by hand if
    // the button row changes.
    Particles->ResetParticle(false, easy ? layoutPoint(266, 396) : layoutPoint(749, 396), 0);

    // Both menus are off before the wait begins, so a second press cannot change isEasy or start
    // another scene change.
    Back_Menu->setEnabled(false);
    scheduleOnce(
        "GoBack", [this] { GoBack(); }, kLeaveAfter);
}

void Level_Type::pressEffect(ze::MenuItemImage* button) {
    if (isIphone5) {
        // Two steps of 0.1 s fill the 0.2 s of kLeaveAfter and end at the scale addModeButtons
        // gave the button.
        button->runAction(ze::sequence(ze::scaleTo(0.1f, 0.8f * POSX(), POSY()),
                                       ze::easeBackOut(ze::scaleTo(0.1f, MeanUnit()))));
    } else {
        Effects::ShakingJelly_Square_menu(button, 0.1f, 0.1f);
    }
}

void Level_Type::GoBack() {
    ze::director().replaceScene(categoryScene());
}

void Level_Type::Back_Btn(ze::MenuItem* item) {
    ze::audio().playEffect("other button.mp3");
    Back_Menu->setEnabled(false);
    Mode_Menu->setEnabled(false);
    Effects::ShakingJelly_Circle_Inner(item, 0.1f, 0.1f);
    // The scene is replaced within this call, without the delay that follows a mode choice.
    ze::director().replaceScene(mainScreenScene(), ze::Transition::ProgressInOut, 0.3f);
}

void Level_Type::keyBackClicked() {
    ze::audio().stopAllEffects();
    ze::director().replaceScene(mainScreenScene(), ze::Transition::Fade, 1.0f);
}

} // namespace zanthorel
