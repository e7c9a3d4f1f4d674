// Praise after snaps, the finished puzzle turning into the character, and the
// taps on the character afterwards.
#include "game_fixture.h"

#include "catalogue/voice_lines.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/input/menu_item.h"
#include "engine/particles/particle_system.h"
#include "engine/text/label.h"
#include "game/core/game_state.h"
#include "game/play/hint_animation.h"
#include "game/play/play_area.h"
#include "game/play/settings_panel.h"
#include "game/widgets/particle_setup.h"
#include "skeleton/skeleton_node.h"

#include <algorithm>
#include <cmath>

namespace game_test {
namespace {

using zanthorel::PlayArea;

constexpr double kPlayStarts = 2.3;
constexpr double kGateOpen = 4.2; // the instruction is over

// The praise line played from this file, or nullptr.
const zanthorel::VoiceLine* praiseLine(const std::string& file) {
    for (const zanthorel::VoiceLine& line : zanthorel::praiseLines())
        if (file == line.file) return &line;
    return nullptr;
}

std::vector<ze::ParticleSystem*> bursts(const zanthorel::ParticleSetup& layer) {
    std::vector<ze::ParticleSystem*> found;
    for (const auto& child : layer.getChildren()) {
        if (auto* system = dynamic_cast<ze::ParticleSystem*>(child.get())) found.push_back(system);
    }
    return found;
}

TEST_F(PlayAreaTest, SnapsBeforeTheInstructionEndsGetNoPraise) {
    PlayArea* play = open(1);
    stepTo(kPlayStarts);
    const double start = now();
    for (int i = 0; i < 4; ++i) {
        snapPart(i);
        fingerUp(play->Part_Position[i]);
    }
    ASSERT_LT(elapsed(), 4.0);
    for (const std::string& sound : soundsSince(start))
        EXPECT_EQ(praiseLine(sound), nullptr) << sound;
}

TEST_F(PlayAreaTest, APraiseLineHoldsTheGateForItsOwnTime) {
    PlayArea* play = open(1);
    stepTo(kGateOpen);
    ASSERT_TRUE(play->isAppritiationSound);
    // Half of the calls give no praise; within a few, one gives a line and closes the gate.
    const double start = now();
    int calls = 0;
    for (; calls < 32 && play->isAppritiationSound; ++calls)
        play->ApprisiasionSound();
    ASSERT_FALSE(play->isAppritiationSound);
    const std::vector<std::string> lines = soundsSince(start);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_NE(praiseLine(lines[0]), nullptr) << lines[0];
    const double gate = praiseLine(lines[0])->seconds;

    play->ApprisiasionSound(); // closed: nothing
    EXPECT_EQ(soundsSince(start).size(), 1u);
    stepTo(elapsed() + gate - 0.03);
    EXPECT_FALSE(play->isAppritiationSound);
    stepTo(elapsed() + 0.05);
    EXPECT_TRUE(play->isAppritiationSound);
    EXPECT_EQ(logsAbout("Lan : 10"), static_cast<std::size_t>(calls + 1));
}

// Every line of the praise table is picked in time, the last one too.
TEST_F(PlayAreaTest, EveryPraiseLineIsPicked) {
    PlayArea* play = open(1);
    stepTo(kGateOpen);
    const double start = now();
    for (int call = 0; call < 400; ++call) {
        play->isAppritiationSound = true; // as if the last line had ended
        play->ApprisiasionSound();
    }
    std::vector<std::string> picked;
    for (const std::string& sound : soundsSince(start))
        if (praiseLine(sound) && std::find(picked.begin(), picked.end(), sound) == picked.end())
            picked.push_back(sound);
    EXPECT_EQ(picked.size(), zanthorel::praiseLines().size());
    EXPECT_NE(std::find(picked.begin(), picked.end(), zanthorel::praiseLines().back().file), picked.end());
}

TEST_F(PlayAreaTest, FourOfFivePartsDoNotFinishThePuzzle) {
    PlayArea* play = open(1);
    stepTo(kPlayStarts);
    for (int i = 0; i < 4; ++i) {
        snapPart(i);
        fingerUp(play->Part_Position[i]);
    }
    stepFor(2.0);
    EXPECT_FALSE(play->isLevelComplete);
    EXPECT_EQ(zanthorel::level_count, 0);
    EXPECT_FALSE(play->Fruit_Animation->isVisible());
    EXPECT_EQ(soundTime("Fruits_English_1.mp3"), -1);
}

TEST_F(PlayAreaTest, TheLastSnapRunsTheCompletionTimeline) {
    PlayArea* play = open(1);
    stepTo(kGateOpen + 1.6); // any praise of earlier snaps has ended
    for (int i = 0; i < 4; ++i) {
        snapPart(i);
        fingerUp(play->Part_Position[i]);
    }
    stepFor(1.6);
    const std::size_t earlierBursts = bursts(*play->Particles).size();

    snapPart(4);
    const double snap = now();
    EXPECT_TRUE(play->isLevelComplete);
    EXPECT_EQ(zanthorel::level_count, 1);
    EXPECT_FALSE(play->Help_Button->isVisible());
    EXPECT_EQ(play->Help_Button->getPosition(), ze::Vec2(10000, 10000));
    fingerUp(play->Part_Position[4]);

    // One burst only: the completion burst at the top centre, 0.3 s after the snap.
    stepTo(snap - buildTime_ + 0.25);
    EXPECT_EQ(bursts(*play->Particles).size(), earlierBursts);
    stepTo(snap - buildTime_ + 0.32);
    const std::vector<ze::ParticleSystem*> after = bursts(*play->Particles);
    ASSERT_EQ(after.size(), earlierBursts + 1);
    EXPECT_EQ(after.back()->getPosition(), kDesignTopCentre);
    EXPECT_EQ(after.back()->getPositionType(), ze::ParticleSystem::PositionType::Grouped);
    const std::vector<std::string> sounds = soundsSince(snap);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "particle.mp3"), 1);

    stepTo(snap - buildTime_ + 0.95);
    EXPECT_FALSE(play->Fruit_Animation->isVisible());
    EXPECT_TRUE(play->Fruit_Part[0]->isVisible());
    stepTo(snap - buildTime_ + 1.02);
    EXPECT_TRUE(play->Fruit_Animation->isVisible());
    EXPECT_FALSE(play->Whole_Sedow->isVisible());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(play->Fruit_Part[i]->isVisible());
        EXPECT_FALSE(play->Part_Sedow[i]->isVisible());
    }

    stepTo(snap - buildTime_ + 1.52);
    EXPECT_NEAR(soundTime("Fruits_English_1.mp3") - snap, 1.5, 0.03);
    EXPECT_EQ(play->Name_Label->getPosition(), ze::Vec2(512, 690));
    EXPECT_EQ(play->Hint->Hint_Hand->getPosition(), ze::Vec2(321, 250));
    EXPECT_TRUE(play->Hint->Hint_Hand->isFlippedX());
    EXPECT_EQ(zanthorel::level_count, 1);

    const std::vector<std::string> calls = tracedSince("skeleton", snap);
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "Apple.json clear 0");
    EXPECT_EQ(calls[1], "Apple.json setup all");
    EXPECT_EQ(calls[2], "Apple.json timescale 0.80");
    EXPECT_EQ(calls[3].rfind("Apple.json add 0 idle loop", 0), 0u) << calls[3];
}

TEST_F(PlayAreaTest, TappingTheCharacterSpeaksTheNameOnceAndOpensThePanelOnce) {
    PlayArea* play = open(1);
    stepTo(kPlayStarts);
    completePuzzle();
    stepFor(3.2); // name spoken at 1.5 s, gate open again at 3.0 s
    ASSERT_TRUE(play->isAppritiationSound);
    const ze::Vec2 character = play->Fruit_Animation->getPosition() + ze::Vec2(0, 100);
    ASSERT_TRUE(play->Fruit_Animation->getBoundingBox().containsPoint(character));

    const double first = now();
    tapAt(character);
    EXPECT_EQ(soundsSince(first), (std::vector<std::string>{"other button.mp3", "Fruits_English_1.mp3"}));
    EXPECT_EQ(play->Hint->Hint_Hand->getOpacity(), 0);
    EXPECT_TRUE(play->isNamePanelShown);
    EXPECT_TRUE(play->Setting_Panel->isSettingPanelOpen);
    EXPECT_GT(play->Setting_Panel->Menu_Button->numberOfRunningActions(), 0u);

    stepFor(0.6);
    EXPECT_TRUE(play->Setting_Panel->Menu_Button->isEnabled());
    const double second = now();
    tapAt(character); // within 1.5 s: the gate is still closed
    EXPECT_TRUE(soundsSince(second).empty());
    EXPECT_TRUE(play->Setting_Panel->Menu_Button->isEnabled());
}

// The character answers only once it shows: a tap where it is about to
// appear, in the second after the last snap, does nothing.
TEST_F(PlayAreaTest, ATapBeforeTheCharacterShowsDoesNothing) {
    PlayArea* play = open(1);
    stepTo(kGateOpen); // the name finds the voice gate open
    const double snap = completePuzzle();
    const ze::Vec2 character = play->Fruit_Animation->getPosition() + ze::Vec2(0, 100);
    stepFor(0.4);
    ASSERT_FALSE(play->Fruit_Animation->isVisible());
    const double early = now();
    tapAt(character);
    EXPECT_EQ(soundsSince(early), std::vector<std::string>{});
    EXPECT_FALSE(play->isNamePanelShown);
    EXPECT_FALSE(play->Setting_Panel->isSettingPanelOpen);

    stepTo(snap - buildTime_ + 3.2); // name spoken at 1.5 s, gate open again at 3.0 s
    EXPECT_NEAR(soundTime("Fruits_English_1.mp3") - snap, 1.5, 0.03);
    EXPECT_GT(play->Hint->Hint_Hand->numberOfRunningActions(), 0u) << "the hint blinks";

    const double first = now();
    tapAt(character);
    EXPECT_EQ(soundsSince(first), (std::vector<std::string>{"other button.mp3", "Fruits_English_1.mp3"}));
    EXPECT_EQ(play->Hint->Hint_Hand->numberOfRunningActions(), 0u);
    EXPECT_EQ(play->Hint->Hint_Hand->getOpacity(), 0);
    EXPECT_TRUE(play->isNamePanelShown);
    EXPECT_TRUE(play->Setting_Panel->isSettingPanelOpen);
}

// A tap on the character after it shows but before the hint starts: the hint
// has nothing left to invite and never comes.
TEST_F(PlayAreaTest, ATapBeforeTheHintStartsKeepsTheHintAway) {
    PlayArea* play = open(1);
    stepTo(kGateOpen); // the name finds the voice gate open
    const double snap = completePuzzle();
    stepTo(snap - buildTime_ + 1.2);
    ASSERT_TRUE(play->Fruit_Animation->isVisible());
    tapAt(play->Fruit_Animation->getPosition() + ze::Vec2(0, 100));
    EXPECT_TRUE(play->Setting_Panel->isSettingPanelOpen);
    stepTo(snap - buildTime_ + 4.0);
    EXPECT_EQ(play->Hint->Hint_Hand->numberOfRunningActions(), 0u);
    EXPECT_EQ(play->Hint->Hint_Hand->getOpacity(), 0);
    const std::vector<std::string> sounds = soundsSince(snap);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Fruits_English_1.mp3"), 1);
}

TEST_F(PlayAreaTest, TheCharacterBlinksOnSomeOfItsTwoSecondTicks) {
    PlayArea* play = open(1);
    stepTo(kPlayStarts);
    completePuzzle();
    const double done = now();
    stepFor(20.1);
    std::vector<double> blinks;
    for (const TraceRecord& r : traces_) {
        if (r.kind == "skeleton" && r.details.rfind("Apple.json add 0 idle_eyeblink once", 0) == 0)
            blinks.push_back(r.time - done);
    }
    // A fresh rand() decides each of the 10 ticks; each blink is queued with the idle loop after it.
    EXPECT_GT(blinks.size(), 0u);
    EXPECT_LT(blinks.size(), 10u);
    for (double t : blinks)
        EXPECT_NEAR(t / 2.0, std::round(t / 2.0), 0.02) << t;
    EXPECT_TRUE(play->isScheduled("EyeBlink"));
}

// On the generated characters a blink and the idle loop after it last about
// 4 s at speed 0.8, longer than the 2 s between blink calls. Over an hour the
// track never holds more than the pair waiting, and the character keeps
// blinking: every time on a screen that always blinks, on some ticks on the
// fruit screen.
struct BlinkCase {
    const char* name;
    bool blinkEveryTime;
    int fewestBlinks; // in the hour
};

std::ostream& operator<<(std::ostream& os, const BlinkCase& c) {
    return os << c.name;
}

const zanthorel::PlayAreaStyle& alwaysBlinkingStyle() {
    static const zanthorel::PlayAreaStyle style = [] {
        zanthorel::PlayAreaStyle s = zanthorel::fruitStyle();
        s.blinkEveryTime = true;
        return s;
    }();
    return style;
}

struct AlwaysBlinkingPlayArea : PlayArea {
    AlwaysBlinkingPlayArea() : PlayArea(alwaysBlinkingStyle()) {}
};

class EyeBlinkHour : public PlayAreaTest, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(EyeBlinkHour, TheTrackStaysShortAndTheCharacterKeepsBlinking) {
    const BlinkCase& c = GetParam();
    contentDir_ = ZANTHOREL_CONTENT_DIR;
    open(1);
    if (c.blinkEveryTime) {
        auto scene = ze::Scene::create();
        scene->addChild(std::make_unique<AlwaysBlinkingPlayArea>());
        ze::director().replaceScene(std::move(scene));
        ze::stepFrames(1);
        buildTime_ = now();
    }
    stepTo(kPlayStarts);
    completePuzzle();
    PlayArea* play = screen();
    ASSERT_TRUE(play->isLevelComplete);
    const skel::AnimationState* state = play->Fruit_Animation->getAnimationState();
    ASSERT_NE(state, nullptr);

    std::size_t longest = 0;
    int blinks = 0;
    bool blinking = false;
    for (int frame = 0; frame < 60 * 60 * 60; ++frame) {
        ze::director().update(ze::kFrameStep); // nothing to look at: skip drawing
        longest = std::max(longest, state->queued(0));
        const skel::TrackEntry* entry = state->current(0);
        const bool now = entry && entry->animation->name == "idle_eyeblink";
        if (now && !blinking) ++blinks;
        blinking = now;
    }
    EXPECT_LE(longest, 2u);
    EXPECT_GE(blinks, c.fewestBlinks);
    // No more blinks than the animations can show back to back.
    EXPECT_LE(blinks, 3600 / 4 + 1);
}

INSTANTIATE_TEST_SUITE_P(Styles, EyeBlinkHour,
                         ::testing::Values(BlinkCase{"fruit", false, 300},
                                           BlinkCase{"every_time", true, 850}));

} // namespace
} // namespace game_test
