// Praise after a snap, the finished puzzle turning into the animated
// character with its name, and the taps on the character afterwards. Voice
// lines are spaced by one gate (isAppritiationSound): closed while a line
// plays, reopened by a delayed setTrueAppritiationSound.
#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "catalogue/voice_lines.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/input/menu_item.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/text/label.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"
#include "game/play/hint_animation.h"
#include "game/play/play_area.h"
#include "game/play/settings_panel.h"
#include "game/widgets/particle_setup.h"
#include "skeleton/skeleton_node.h"

namespace zanthorel {

namespace {

constexpr ze::Vec2 kOutOfReach{10000, 10000};

} // namespace

void PlayArea::ApprisiasionSound() {
    ze::log("Lan : %d", LanguageID);
    if (!isAppritiationSound) return;
    if (ze::rand() % 2 != 0) return; // half of the snaps get no praise
    isAppritiationSound = false;
    const std::span<const VoiceLine> lines = praiseLines();
    const VoiceLine& praise = lines[ze::arc4random() % lines.size()];
    scheduleOnce(
        "setTrueAppritiationSound", [this] { setTrueAppritiationSound(); },
        static_cast<float>(praise.seconds));
    ze::audio().playEffect(praise.file);
}

void PlayArea::checkLevelComplete() {
    for (int i = 0; i < Current_Level_Part; ++i) {
        if (!Part_Placed[i]) return;
    }
    isLevelComplete = true;
    ++*style_.completionCounter;

    // Replaces the kind and point of the placement burst this snap requested,
    // which keeps its firing time: one burst, at the top centre.
    Particles->ResetParticle(true, layoutPoint(512, 768), 0.1f);

    Help_Button->setVisible(false);
    Help_Button->setPosition(kOutOfReach);
    if (style_.wholePictureAgainAtCompletion)
        Whole_Fruit->setTexture(resourceName(levelResources(style_.category).wholePicture, Current_Level));

    Fruit_Animation->runAction(ze::sequence(ze::delay(1.0f), ze::show()));
    Fruit_Animation->clearTrack(0);
    resetCharacterPose();
    Fruit_Animation->setTimeScale(0.8f);
    Fruit_Animation->addAnimation(0, "idle", true, 0);
    schedule(
        "EyeBlink", [this] { EyeBlink(); }, 2.0f);

    const float M = MeanUnit();
    Name_Label->runAction(
        ze::easeBackInOut(ze::sequence(ze::delay(1.0f), ze::moveTo(0.5f, layoutPoint(512, 690)))));
    Name_Label->runAction(ze::repeatForever(ze::sequence(ze::scaleTo(0.5f, 1.2f * M), ze::scaleTo(0.5f, M))));

    scheduleOnce(
        "PlayFruitsName", [this] { PlayFruitsName(); }, 1.5f);

    auto hideAfterASecond = [] { return ze::sequence(ze::delay(1.0f), ze::hide()); };
    Whole_Sedow->runAction(hideAfterASecond());
    for (int i = 0; i < Current_Level_Part; ++i) {
        Fruit_Part[i]->runAction(hideAfterASecond());
        Part_Sedow[i]->runAction(hideAfterASecond());
    }

    scheduleOnce(
        "displayHint", [this] { displayHint(); }, 1.5f);
}

void PlayArea::resetCharacterPose() {
    if (style_.poseReset == PoseReset::BonesAndSlots) {
        Fruit_Animation->setToSetupPose();
    } else {
        Fruit_Animation->setSlotsToSetupPose();
    }
}

void PlayArea::PlayFruitsName() {
    ze::log("Lan : %d", LanguageID);
    if (!isAppritiationSound) return;
    Effect_Id = ze::audio().playEffect("other button.mp3");
    isAppritiationSound = false;
    scheduleOnce(
        "setTrueAppritiationSound", [this] { setTrueAppritiationSound(); },
        static_cast<float>(kNameGateSeconds));
    ze::audio().playEffect(resourceName(levelResources(style_.category).spokenName, Current_Level));
}

void PlayArea::EyeBlink() {
    if (!style_.blinkEveryTime && ze::rand() % 2 != 0) return;
    // A blink and its idle loop last longer than the 2 s between calls: while
    // the last pair still waits or plays, this call adds nothing, so the track
    // stays short for as long as the screen is open and every blink is seen.
    const skel::AnimationState* state = Fruit_Animation->getAnimationState();
    if (state && state->queued(0) > 0) return;
    Fruit_Animation->addAnimation(0, "idle_eyeblink", false, 0);
    Fruit_Animation->addAnimation(0, "idle", true, 0);
}

void PlayArea::displayHint() {
    Hint->BlinkHint(Hint_Position);
}

void PlayArea::tapCharacter() {
    ze::audio().stopEffect(Effect_Id);
    // The hint has done its job, also when the tap came before it showed.
    unschedule("displayHint");
    Hint->HideHint();
    PlayFruitsName();
    if (isNamePanelShown) return;
    Setting_Panel->OpenSettingPanel();
    const float M = MeanUnit();
    Setting_Panel->Menu_Button->runAction(
        ze::repeatForever(ze::sequence(ze::scaleTo(0.3f, 1.2f * M), ze::scaleTo(0.3f, M))));
    isNamePanelShown = true;
}

} // namespace zanthorel
