#include "game/play/settings_panel.h"

#include "catalogue/design_area.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/input/menu_item.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_cache.h"
#include "game/core/demo_class.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"
#include "game/core/sound_switch.h"

namespace zanthorel {

namespace {

constexpr int kGearTag = 1000;
constexpr int kMenuTag = 1001;
constexpr int kSoundTag = 1002;
constexpr int kShareTag = 1003;
constexpr const char* kMenuPicture = "Setting_menu.png";
constexpr const char* kSoundPicture = "Setting_sound.png";
constexpr const char* kSharePicture = "Setting_share.png";
constexpr const char* kGearPicture = "Setting_setting.png";
constexpr const char* kClickSound = "other button.mp3";

const char* soundPicture() {
    return music == 1 ? kSoundPicture : "Setting_sound-off.png";
}

void setPictures(ze::MenuItemImage* item, const char* picture) {
    item->setNormalImage(picture);
    item->setSelectedImage(picture);
}

// Where the three items lie hidden under the gear.
ze::Vec2 underTheGear() {
    return layoutPoint(199, 711);
}

} // namespace

std::vector<std::string> SettingsPanel::pictures() {
    return {kMenuPicture, kSoundPicture, kSharePicture, kGearPicture};
}

SettingsPanel::SettingsPanel(Board board) : board_(std::move(board)) {
    const float M = MeanUnit();
    const auto addItem = [&](const char* picture, int tag) {
        auto item = ze::MenuItemImage::create(picture, picture,
                                              [this](ze::MenuItem* sender) { ActionOnSettingPanel(sender); });
        item->setScale(M);
        item->setTag(tag);
        item->setPosition(underTheGear());
        return addChild(std::move(item));
    };
    Menu_Button = addItem(kMenuPicture, kMenuTag);
    Sound_Button = addItem(kSoundPicture, kSoundTag);
    Share_Button = addItem(kSharePicture, kShareTag);
    Setting_Button = addItem(kGearPicture, kGearTag); // last, so the gear is drawn over the folded items
    setPosition(isIphone5 ? layoutPoint(900, -10) : layoutPoint(760, -10));

    setPictures(Sound_Button, soundPicture());
    DisabledPanel();
    isSettingPanelOpen = false;
}

std::array<ze::MenuItemImage*, 3> SettingsPanel::foldingItems() const {
    return {Menu_Button, Sound_Button, Share_Button};
}

void SettingsPanel::ActionOnSettingPanel(ze::MenuItem* item) {
    switch (item->getTag()) {
    case kGearTag:
        if (isSettingPanelOpen) {
            foldIn();
        } else {
            foldOut(true, true, 1.0f);
        }
        break;
    case kMenuTag:
        ze::audio().stopAllEffects();
        ze::audio().playEffect(kClickSound);
        board_.leaveForLevelSelection();
        break;
    case kSoundTag:
        toggleSound();
        break;
    case kShareTag:
        shareScreen();
        break;
    default:
        break;
    }
}

void SettingsPanel::playClick() {
    ze::audio().stopEffect(board_.effectId);
    board_.effectId = ze::audio().playEffect(kClickSound);
}

// Slides the three items out below the gear, one under another; they become
// pressable after `enableAfter` seconds.
void SettingsPanel::foldOut(bool withClick, bool eased, float enableAfter) {
    if (withClick) playClick();
    isSettingPanelOpen = true;
    DisabledPanel();
    unschedule("EnabledPanel");
    scheduleOnce(
        "EnabledPanel", [this] { EnabledPanel(); }, enableAfter);

    const float M = MeanUnit();
    const float gearY = Setting_Button->getPositionY();
    int row = 1;
    for (ze::MenuItemImage* item : foldingItems()) {
        item->stopAllActions();
        item->setScale(M);
        const ze::Vec2 target{199 * POSX(),
                              gearY - static_cast<float>(row) * item->getBoundingBox().size.height};
        ze::IntervalActionPtr slide = ze::moveTo(1.0f, target);
        item->runAction(eased ? ze::easeBackOut(std::move(slide)) : std::move(slide));
        ++row;
    }
}

void SettingsPanel::foldIn() {
    unschedule("EnabledPanel");
    playClick();
    isSettingPanelOpen = false;
    const float M = MeanUnit();
    for (ze::MenuItemImage* item : foldingItems()) {
        item->stopAllActions();
        item->setScale(M);
        item->setEnabled(false);
        item->runAction(ze::moveTo(1.0f, underTheGear()));
    }
}

void SettingsPanel::OpenSettingPanel() {
    foldOut(false, false, 0.5f);
}

void SettingsPanel::HideSettingPanel() {
    setVisible(false);
}

void SettingsPanel::ShowSettingPanel() {
    setVisible(true);
}

void SettingsPanel::EnabledPanel() {
    for (ze::MenuItemImage* item : foldingItems())
        item->setEnabled(true);
}

void SettingsPanel::DisabledPanel() {
    for (ze::MenuItemImage* item : foldingItems())
        item->setEnabled(false);
}

// The music keeps playing; only the volumes change, and nothing is stored.
void SettingsPanel::toggleSound() {
    playClick();
    switchMusic();
    applySoundVolumes();
    setPictures(Sound_Button, soundPicture());
}

// Saves a picture of the play layer without the panel and the help button
// (both hidden for the one render, within one frame) and hands it on. Tall
// phones squeeze the layer horizontally; its height is squeezed to match for
// the picture, so that it is not distorted.
void SettingsPanel::shareScreen() {
    playClick();
    ze::textureCache().removeAllTextures();

    auto target = ze::RenderTexture::create(static_cast<int>(kDesignWidth * POSX()),
                                            static_cast<int>(kDesignHeight * POSY()));
    HideSettingPanel();
    board_.helpButton.setVisible(false);
    if (isIphone5) {
        board_.layer.setScaleY(0.8f * POSY());
        board_.background.setScaleY(1.25f * POSY());
    }
    if (target) target->render(board_.layer);
    if (isIphone5) {
        board_.layer.setScaleY(POSY());
        board_.background.setScaleY(POSY());
    }
    ShowSettingPanel();
    board_.helpButton.setVisible(true);
    // Never hand on a picture that was not written (it would be an old one).
    if (target && target->saveToFile(kShareImageFile)) demoClass::Open_Share_Sheet();
}

} // namespace zanthorel
