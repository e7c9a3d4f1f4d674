// The opening show of every puzzle: the whole fruit and its shadow bounce
// twice, the whole fruit vanishes over its parts, the parts fly out to their
// start places and a voice asks the child to put the fruit together again.
#include "catalogue/voice_lines.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/platform/random.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"
#include "game/effects/sound_action.h"
#include "game/effects/zorder_change.h"
#include "game/play/play_area.h"

namespace zanthorel {

namespace {

constexpr int kRaisedZ = 2;

// A pause, then two bounces of 0.2 s out and 0.2 s back.
ze::IntervalActionPtr doubleBounce() {
    return ze::sequence(ze::delay(0.5f),
                        ze::repeat(ze::sequence(ze::scaleTo(0.2f, 1.2f * POSX(), 1.2f * POSY()),
                                                ze::scaleTo(0.2f, POSX(), POSY())),
                                   2));
}

// Lifts a node above the background just after the whole fruit has gone.
ze::IntervalActionPtr raiseLater() {
    return ze::sequence(ze::delay(1.4f), ZorderChange::create(kRaisedZ));
}

} // namespace

void PlayArea::Fire_Devide_Action() {
    Whole_Sedow->runAction(doubleBounce());
    Whole_Fruit->runAction(ze::sequence(doubleBounce(), ze::hide()));
    for (int i = 0; i < Current_Level_Part; ++i) {
        if (easy_) Part_Sedow[i]->runAction(raiseLater());
        Fruit_Part[i]->runAction(raiseLater());
    }
    scheduleOnce(
        "Devide_Fruit", [this] { Devide_Fruit(); }, 1.4f);
}

void PlayArea::Devide_Fruit() {
    for (int i = 0; i < Current_Level_Part; ++i) {
        Fruit_Part[i]->runAction(ze::easeBackInOut(ze::moveTo(0.5f, Part_Start_Position[i])));
    }
    isAppritiationSound = false;
    scheduleOnce(
        "enableQus", [this] { enableQus(); }, 0.7f);
    ze::audio().playEffect("vegetable & fruit break sparkle.mp3");

    const InstructionLines& lines = instructionLines(style_.category);
    const VoiceLine& line = ze::rand() % 2 == 0 ? lines.even : lines.odd;
    runAction(ze::sequence(SoundAction::create(line.file, static_cast<float>(line.seconds)),
                           ze::callFunc([this] { setTrueAppritiationSound(); })));
}

} // namespace zanthorel
