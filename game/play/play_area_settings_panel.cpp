// The fold-out panel in the upper right corner: a gear that slides out the
// menu, sound and share buttons below it. One handler serves all four
// buttons and tells them apart by tag.
#include "catalogue/design_area.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_cache.h"
#include "game/core/demo_class.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"
#include "game/play/play_area.h"

namespace zanthorel {

namespace {

// Each tag ties a button made in create_SettingPanel() to its case in ActionOnSettingPanel(); an
// item with any other tag would do nothing when pressed.
constexpr int kGearTag = 1000;
constexpr int kMenuTag = 1001;
constexpr int kSoundTag = 1002;
constexpr int kShareTag = 1003;
constexpr int kPanelZ = 110;
constexpr const char* kMenuPicture = "Setting_menu.png";
constexpr const char* kSoundPicture = "Setting_sound.png";
constexpr const char* kSharePicture = "Setting_share.png";
constexpr const char* kGearPicture = "Setting_setting.png";

// A music value of 1 means sound on, and every other value gives the crossed picture.
// toggleSound() uses the same test for the volumes, so picture and volume agree.
const char* soundPicture() {
    return music == 1 ? kSoundPicture : "Setting_sound-off.png";
}

// Both states get the same picture, otherwise the item would flip back to the old one while it is
// pressed.
void setPictures(ze::MenuItemImage* item, const char* picture) {
    item->setNormalImage(picture);
    item->setSelectedImage(picture);
}

} // namespace

std::vector<std::string> PlayArea::settingPanelPictures() {
    return {kMenuPicture, kSoundPicture, kSharePicture, kGearPicture};
}

void PlayArea::create_SettingPanel() {
    const float M = MeanUnit();
    // All four items start at one point, so the three folding ones lie hidden beneath the gear.
    auto makeItem = [&](const char* picture, int tag) {
        auto item = ze::MenuItemImage::create(picture, picture,
                                              [this](ze::MenuItem* sender) { ActionOnSettingPanel(sender); });
        item->setScale(M);
        item->setTag(tag);
        item->setPosition(layoutPoint(199, 711));
        return item;
    };
    auto menu = makeItem(kMenuPicture, kMenuTag);
    auto sound = makeItem(kSoundPicture, kSoundTag);
    auto share = makeItem(kSharePicture, kShareTag);
    auto gear = makeItem(kGearPicture, kGearTag);
    // The plain pointers are taken before the moves below, which leave the local unique_ptrs
    // empty. The items then belong to the menu, so these pointers are valid only as long as the
    // panel lives.
    Menu_Button = menu.get();
    Sound_Button = sound.get();
    Share_Button = share.get();
    Setting_Button = gear.get();

    std::vector<std::unique_ptr<ze::MenuItem>> items;
    items.push_back(std::move(menu));
    items.push_back(std::move(sound));
    items.push_back(std::move(share));
    items.push_back(std::move(gear)); // last, so the gear is drawn over the folded items
    auto panel = ze::Menu::create(std::move(items));
    panel->setPosition(isIphone5 ? layoutPoint(900, -10) : layoutPoint(760, -10));
    Setting_Panel = addChild(std::move(panel), kPanelZ);

    // The item was created with the sound-on picture, so a panel built while music is off needs
    // the right one set here.
    setPictures(Sound_Button, soundPicture());
    DisabledPanel();
    isSettingPanelOpen = false;
}

// The order matters: foldOut() gives the first item the row right below the gear and the last one
// the lowest.
std::array<ze::MenuItemImage*, 3> PlayArea::foldingItems() const {
    return {Menu_Button, Sound_Button, Share_Button};
}

void PlayArea::ActionOnSettingPanel(ze::MenuItem* item) {
    switch (item->getTag()) {
    case kGearTag:
        // The flag changes when a slide starts, not when it ends, so a second tap in mid-slide
        // turns the items round.
        if (isSettingPanelOpen) {
            foldIn();
        } else {
            foldOut(true, true, 1.0f);
        }
        break;
    case kMenuTag:
        ze::audio().stopAllEffects();
        ze::audio().playEffect("other button.mp3");
        leaveForLevelSelection(ze::Transition::ProgressInOut, 0.3f);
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

// Slides the three items out below the gear, one under another; they become
// pressable after `enableAfter` seconds.
void PlayArea::foldOut(bool withClick, bool eased, float enableAfter) {
    if (withClick) {
        ze::audio().stopEffect(Effect_Id);
        Effect_Id = ze::audio().playEffect("other button.mp3");
    }
    isSettingPanelOpen = true;
    DisabledPanel();
    // A timer left from an earlier opening would enable the items too soon.
    unschedule("EnabledPanel");
    scheduleOnce(
        "EnabledPanel", [this] { EnabledPanel(); }, enableAfter);

    const float M = MeanUnit();
    const float gearY = Setting_Button->getPositionY();
    int row = 1;
    for (ze::MenuItemImage* item : foldingItems()) {
        // A slide still under way would pull the item towards its old target at the same time.
        item->stopAllActions();
        // The scale is set before the bounding box is read, because the row height below depends
        // on it.
        item->setScale(M);
        // With the gear at y 700 and items 60 high, the targets are 640, 580 and 520.
        const ze::Vec2 target{199 * POSX(),
                              gearY - static_cast<float>(row) * item->getBoundingBox().size.height};
        ze::IntervalActionPtr slide = ze::moveTo(1.0f, target);
        item->runAction(eased ? ze::easeBackOut(std::move(slide)) : std::move(slide));
        ++row;
    }
}

void PlayArea::foldIn() {
    // Without this, closing within the waiting time would leave the folded items pressable under
    // the gear.
    unschedule("EnabledPanel");
    ze::audio().stopEffect(Effect_Id);
    Effect_Id = ze::audio().playEffect("other button.mp3");
    isSettingPanelOpen = false;
    const float M = MeanUnit();
    for (ze::MenuItemImage* item : foldingItems()) {
        item->stopAllActions();
        item->setScale(M);
        item->setEnabled(false);
        item->runAction(ze::moveTo(1.0f, layoutPoint(199, 711)));
    }
}

// The slide lasts 1 s, so after this quiet opening the items can be pressed halfway through it.
void PlayArea::OpenSettingPanel() {
    foldOut(false, false, 0.5f);
}

// Hides the gear along with the items but leaves isSettingPanelOpen and a pending timer alone, so
// the panel comes back in the state it was in.
void PlayArea::HideSettingPanel() {
    Setting_Panel->setVisible(false);
}

void PlayArea::ShowSettingPanel() {
    Setting_Panel->setVisible(true);
}

void PlayArea::EnabledPanel() {
    for (ze::MenuItemImage* item : foldingItems())
        item->setEnabled(true);
}

void PlayArea::DisabledPanel() {
    for (ze::MenuItemImage* item : foldingItems())
        item->setEnabled(false);
}

// The music keeps playing; only the volumes change, and nothing is stored.
void PlayArea::toggleSound() {
    ze::audio().stopEffect(Effect_Id);
    Effect_Id = ze::audio().playEffect("other button.mp3");
    switchMusic();
    // Read after switchMusic(), as the volume and the picture must follow the new state.
    const float volume = music == 1 ? 1.0f : 0.0f;
    ze::audio().setBackgroundMusicVolume(volume);
    ze::audio().setEffectsVolume(volume);
    setPictures(Sound_Button, soundPicture());
}

// Saves a picture of the play screen without the panel and the help button
// (both hidden for the one render, within one frame) and hands it on.
void PlayArea::shareScreen() {
    ze::audio().stopEffect(Effect_Id);
    Effect_Id = ze::audio().playEffect("other button.mp3");
    ze::textureCache().removeAllTextures();

    auto target = ze::RenderTexture::create(static_cast<int>(kDesignWidth * POSX()),
                                            static_cast<int>(kDesignHeight * POSY()));
    HideSettingPanel();
    Help_Button->setVisible(false);
    // The two factors cancel out: 0.8 * 1.25 = 1, so the background keeps its full height while
    // the rest of the layer is squeezed.
    if (isIphone5) {
        setScaleY(0.8f * POSY());
        Background->setScaleY(1.25f * POSY());
    }
    // Without a target only the render is skipped; the scales and the hidden nodes are still put
    // back below.
    if (target) target->render(*this);
    if (isIphone5) {
        setScaleY(POSY());
        Background->setScaleY(POSY());
    }
    ShowSettingPanel();
    Help_Button->setVisible(true);
    // Never hand on a picture that was not written (it would be an old one).
    if (target && target->saveToFile(kShareImageFile)) demoClass::Open_Share_Sheet();
}

} // namespace zanthorel
