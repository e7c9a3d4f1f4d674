// Building the play screen and the opening show: bounce, break-apart, scatter
// and the instruction, on the timeline the child sees.
#include "game_fixture.h"

#include "engine/core/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/label.h"
#include "game/core/game_state.h"
#include "game/play/play_area.h"
#include "skeleton/skeleton_node.h"

namespace game_test {
namespace {

using zanthorel::PlayArea;

// Easy mode leaves the whole picture in this colour, while a hard-mode tint has to differ from it.
constexpr ze::Color3B kUntinted{255, 255, 255};

// Level 14 has seven parts, so this covers both the filled slots of the part arrays and the null
// ones behind them.
TEST_F(PlayAreaTest, BuildsTheBoardAssembledWithPartsHiddenBelowTheBackground) {
    PlayArea* play = open(14);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(zanthorel::Current_Level_Part, 7);
    EXPECT_EQ(play->Background->getZOrder(), 0);
    EXPECT_EQ(play->Whole_Sedow->getZOrder(), 1);
    EXPECT_EQ(play->Help_Button->getZOrder(), 2);
    EXPECT_EQ(play->Whole_Fruit->getZOrder(), 3);
    EXPECT_EQ(play->Fruit_Animation->getZOrder(), 10);
    EXPECT_FALSE(play->Fruit_Animation->isVisible());
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(play->Fruit_Part[i], nullptr);
        // Orders below the background's 0 hide the parts and their shadows without making them
        // invisible. The parts already sit at their places on the board, ready for the break.
        EXPECT_EQ(play->Fruit_Part[i]->getZOrder(), -2);
        EXPECT_EQ(play->Part_Sedow[i]->getZOrder(), -1);
        EXPECT_EQ(play->Fruit_Part[i]->getPosition(), play->Part_Position[i]);
    }
    // Slots from Current_Level_Part up to index 11 stay null, so a loop over the parts has to stop
    // at the level's own count.
    for (int i = 7; i < 12; ++i) {
        EXPECT_EQ(play->Fruit_Part[i], nullptr);
        EXPECT_EQ(play->Part_Sedow[i], nullptr);
    }
    EXPECT_EQ(play->Name_Label->getPosition(), ze::Vec2(-500, 690));
    EXPECT_TRUE(traced("scene", "PlayArea"));
    EXPECT_TRUE(traced("bridge", "ZEVPromotion_HideMoreButton"));
}

TEST_F(PlayAreaTest, EasyModeBringsTheHelpButtonInAndRaisesThePartShadows) {
    PlayArea* play = open(1);
    EXPECT_EQ(play->Help_Button->getPosition(), ze::Vec2(-74, 842));
    stepTo(0.52);
    EXPECT_EQ(play->Help_Button->getPosition(), ze::Vec2(44, 714));
    // Just past the break at 1.5 s, parts and shadows have risen to 2: above the background (0)
    // and Whole_Sedow (1), still below the whole fruit (3).
    stepTo(1.55);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(play->Part_Sedow[i]->getZOrder(), 2);
        EXPECT_EQ(play->Fruit_Part[i]->getZOrder(), 2);
    }
    EXPECT_EQ(play->Whole_Fruit->getColor(), kUntinted);
}

TEST_F(PlayAreaTest, HardModeTintsThePicturesAndKeepsHelpAndShadowsAway) {
    PlayArea* play = open(1, true);
    EXPECT_FALSE(zanthorel::isEasy);
    // The tint is read through Color_Index instead of being fixed here, so the test holds for
    // whichever entry was chosen.
    const ze::Color3B tint = play->Part_Colors[play->Color_Index];
    EXPECT_NE(tint, kUntinted);
    EXPECT_EQ(play->Whole_Fruit->getColor(), tint);
    EXPECT_EQ(play->Whole_Fruit->getTexture()->getName(), "Fruits_Color_1.png");
    for (int i = 0; i < 5; ++i) {
        // File names count parts from 1 and the array from 0: Fruit_Part[0] shows
        // "Fruits_Color_1_Part_1.png".
        EXPECT_EQ(play->Fruit_Part[i]->getColor(), tint);
        EXPECT_EQ(play->Fruit_Part[i]->getTexture()->getName(),
                  "Fruits_Color_1_Part_" + std::to_string(i + 1) + ".png");
    }
    // By 3.0 s easy mode would long have moved the button (0.52 s) and raised the shadows (1.55
    // s), so unchanged values mean that neither happens, not that they are late.
    stepTo(3.0);
    EXPECT_EQ(play->Help_Button->getPosition(), ze::Vec2(-74, 842));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(play->Part_Sedow[i]->getZOrder(), -1);
        EXPECT_EQ(play->Fruit_Part[i]->getZOrder(), 2);
    }
}

// Times count from the build. Pairs of steps close around an event: 1.36 and 1.42 show that the
// whole fruit disappears between them.
TEST_F(PlayAreaTest, FollowsTheOpeningTimeline) {
    PlayArea* play = open(1);
    const double t0 = buildTime_;
    stepTo(1.36);
    EXPECT_TRUE(play->Whole_Fruit->isVisible());
    stepTo(1.42);
    EXPECT_FALSE(play->Whole_Fruit->isVisible());
    EXPECT_TRUE(play->isAppritiationSound);

    // The flag was up only briefly: set by 1.42 s, it is down again once the instruction starts
    // and stays down until that line ends.
    stepTo(1.52);
    EXPECT_FALSE(play->isAppritiationSound);
    EXPECT_NEAR(soundTime("vegetable & fruit break sparkle.mp3") - t0, 1.5, 0.02);
    const std::vector<std::string> sounds = soundsSince(t0);
    // The break sound comes first and the instruction second. Either of two lines may be spoken,
    // so the one heard is kept for the stop check at the end.
    ASSERT_EQ(sounds.size(), 2u);
    const std::string line = sounds[1];
    EXPECT_TRUE(line == "join the part of the fruit.mp3" || line == "attach the part of the fruit.mp3")
        << line;

    stepTo(2.02);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(play->Fruit_Part[i]->getPosition(), play->Part_Start_Position[i]);
    // The parts have landed by 2.02 s, but this flag follows separately, between 2.17 and 2.22 s.
    stepTo(2.17);
    EXPECT_FALSE(play->isQusEnabled);
    stepTo(2.22);
    EXPECT_TRUE(play->isQusEnabled);

    stepTo(4.06);
    EXPECT_FALSE(play->isAppritiationSound);
    stepTo(4.12);
    EXPECT_TRUE(play->isAppritiationSound);
    // The instruction's sound action stops its line when it ends.
    EXPECT_EQ(tracedSince("stop", t0 + 4.0), std::vector<std::string>{soundId(line)});
}

// The same part is pressed in three phases: covered, in flight and at rest. Each refused press is
// lifted again before the next one.
TEST_F(PlayAreaTest, APartIsPickedOnlyOnceItHasLanded) {
    PlayArea* play = open(1);
    stepTo(1.0);
    fingerDown(play->Part_Position[0]); // the whole fruit still covers the parts
    EXPECT_EQ(play->Selected_Part, -1);
    fingerUp(play->Part_Position[0]);

    stepTo(1.8);
    fingerDown(play->Fruit_Part[0]->getPosition()); // still flying out
    EXPECT_EQ(play->Selected_Part, -1);
    fingerUp(play->Fruit_Part[0]->getPosition());

    // At 2.1 s isQusEnabled is still false, so picking up a part depends on its landing and not on
    // that flag.
    stepTo(2.1);
    fingerDown(play->Part_Start_Position[0]);
    EXPECT_EQ(play->Selected_Part, 0);
    EXPECT_EQ(play->Pick_Position, play->Part_Start_Position[0]);
    EXPECT_EQ(play->Fruit_Part[0]->getZOrder(), 10);
    // The window reaches back only 0.02 s, which keeps the break sound and the instruction from
    // 1.5 s out of the list.
    EXPECT_EQ(soundsSince(now() - 0.02), std::vector<std::string>{"fruit tap.mp3"});
}

// One running action on each part right after the break, and all of them in place half a second
// later, rule out a staggered start.
TEST_F(PlayAreaTest, ASevenPartLevelSendsEveryPartOutTogether) {
    PlayArea* play = open(14);
    stepTo(1.52);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(play->Fruit_Part[i]->numberOfRunningActions(), 1u) << i;
    stepTo(2.02);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(play->Fruit_Part[i]->getPosition(), play->Part_Start_Position[i]) << i;
}

TEST_F(PlayAreaTest, TallPhonesCompressTheScreenHorizontally) {
    launch({.scene = "PlayArea", .level = 1}, 568, 320);
    // This test launches the screen itself instead of calling open(), so it sets the build time
    // that stepTo counts from.
    buildTime_ = now();
    PlayArea* play = screen();
    EXPECT_TRUE(zanthorel::isIphone5);
    EXPECT_FLOAT_EQ(play->getScaleX(), 0.8f);
    // The background's stretch cancels the layer's squeeze: 0.8 * 1.25 = 1, so it keeps its full
    // width.
    EXPECT_FLOAT_EQ(play->Background->getScaleX(), 1.25f);
    // Compared with the ordinary screen the button starts 100 further left (-174 against -74) and
    // rests 128 further left (-84 against 44), at unchanged heights.
    EXPECT_EQ(play->Help_Button->getPosition(), ze::Vec2(-174, 842));
    stepTo(0.52);
    EXPECT_EQ(play->Help_Button->getPosition(), ze::Vec2(-84, 714));
}

} // namespace
} // namespace game_test
