// Dragging parts: the pick, the 40 x 40 snap square, the fly-back, overlapping
// parts and the help button that shows the whole fruit while held.
#include "game_fixture.h"

#include "engine/core/sprite.h"
#include "engine/input/menu.h"
#include "game/app/game_state.h"
#include "game/play/play_area.h"

namespace game_test {
namespace {

using zanthorel::PlayArea;

// Drags parts with simulated fingers and checks which part is picked, where it snaps and what
// happens on release. Selected_Part carries the state between touches: -1 when nothing is held, a
// part's index during a drag, and kHelpHeld while the help button is pressed. A snap happens
// during the move, before the finger lifts, while a release elsewhere sends the part back to its
// start. Each test first steps to the time when the parts have landed, since touches before that
// are not usable.
constexpr double kPlayStarts = 2.3; // parts landed, help button usable

// One drag and its expected outcome. The part is an index from 0; the printed form below adds 1.
struct SnapCase {
    int level;
    int part;
    ze::Vec2 offset; // from the home, design units
    bool snaps;
};

std::ostream& operator<<(std::ostream& os, const SnapCase& c) {
    return os << "level " << c.level << " part " << c.part + 1 << " offset (" << c.offset.x << ", "
              << c.offset.y << ")";
}

class SnapSquare : public PlayAreaTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(SnapSquare, SnapsOnlyWithinTwentyUnitsOfTheHome) {
    const SnapCase& c = GetParam();
    PlayArea* play = open(c.level);
    stepTo(kPlayStarts);
    const ze::Vec2 home = play->Part_Position[c.part];
    const double before = now();
    dragPart(c.part, home + c.offset);
    EXPECT_EQ(play->Part_Placed[c.part], c.snaps);
    if (c.snaps) {
        // The snap itself ends the drag, although the finger is still down.
        EXPECT_EQ(play->Selected_Part, -1);
        EXPECT_EQ(soundsSince(before), (std::vector<std::string>{"fruit tap.mp3", "fruit put.mp3"}));
        // Gives the snap animation time to finish, after which the part sits exactly on its home,
        // even when it was caught 20 units away, and has made two full turns (720 degrees).
        stepFor(0.25);
        EXPECT_EQ(play->Fruit_Part[c.part]->getPosition(), home);
        EXPECT_FLOAT_EQ(play->Fruit_Part[c.part]->getRotation(), 720);
        EXPECT_EQ(play->Fruit_Part[c.part]->getZOrder(), 10);
    } else {
        // A miss leaves the part in hand, so the player can go on dragging it.
        EXPECT_EQ(play->Selected_Part, c.part);
        EXPECT_EQ(soundsSince(before), std::vector<std::string>{"fruit tap.mp3"});
    }
}

// The edge belongs to the square: 20 snaps and 21 does not. An offset of (20, 20) is about 28
// units from the home and still snaps, so each axis is tested by itself and not the distance.
// Level 61's home has fractional coordinates, where rounding could tip an offset of exactly 20, so
// its hit uses 19.
INSTANTIATE_TEST_SUITE_P(Levels, SnapSquare,
                         ::testing::Values(SnapCase{1, 0, {-20, 0}, true}, SnapCase{1, 0, {-21, 0}, false},
                                           SnapCase{1, 4, {20, 20}, true}, SnapCase{1, 4, {21, 0}, false},
                                           SnapCase{14, 6, {0, -20}, true}, SnapCase{14, 6, {0, -21}, false},
                                           SnapCase{18, 2, {0, 20}, true}, SnapCase{18, 2, {0, 21}, false},
                                           SnapCase{61, 0, {-19, 19}, true}, SnapCase{61, 0, {-21, 0}, false},
                                           SnapCase{61, 3, {0, 21}, false}));

TEST_F(PlayAreaTest, APartLetGoOutsideTheSquareFliesBackAndCannotBeCaughtOnTheWay) {
    PlayArea* play = open(1);
    stepTo(kPlayStarts);
    const ze::Vec2 home = play->Part_Position[0];
    dragPart(0, home + ze::Vec2(-21, 0));
    // The setting panel is hidden while a part is held and returns on release.
    EXPECT_FALSE(play->Setting_Panel->isVisible());
    up(home);
    EXPECT_EQ(play->Selected_Part, -1);
    EXPECT_TRUE(play->Setting_Panel->isVisible());
    EXPECT_FALSE(play->Part_Placed[0]);

    // Catches the part in mid-flight: it is touched where it is now, yet the touch picks nothing.
    stepFor(0.1);
    down(play->Fruit_Part[0]->getPosition());
    EXPECT_EQ(play->Selected_Part, -1);
    up(play->Fruit_Part[0]->getPosition());

    // The flight is over by now. With no action left running, the part can be picked again from
    // its start position.
    stepFor(0.2);
    EXPECT_EQ(play->Fruit_Part[0]->getPosition(), play->Part_Start_Position[0]);
    EXPECT_EQ(play->Fruit_Part[0]->numberOfRunningActions(), 0u);
    down(play->Part_Start_Position[0]);
    EXPECT_EQ(play->Selected_Part, 0);
}

TEST_F(PlayAreaTest, APlacedPartIsNeverPickedAgain) {
    PlayArea* play = open(18);
    stepTo(kPlayStarts);
    snapPart(1);
    up(play->Part_Position[1]);
    // Waits for the snap animation to end, so the pick is refused because the part is placed and
    // not because it is moving.
    stepFor(0.3);
    down(play->Part_Position[1]);
    EXPECT_EQ(play->Selected_Part, -1);
    EXPECT_EQ(play->Fruit_Part[1]->getZOrder(), 10);
}

TEST_F(PlayAreaTest, OverlappingPartsGiveTheLowerIndex) {
    PlayArea* play = open(14);
    stepTo(kPlayStarts);
    // Parts 3 and 4 of level 14 rest at (788, 553) and (924, 510): both boxes hold this point.
    const ze::Vec2 both{856, 530};
    // Counting 75 units to each side of the rest positions, x runs from 713 to 863 for one part
    // and from 849 to 999 for the other, so 856 falls in both.
    ASSERT_TRUE(play->Fruit_Part[2]->getBoundingBox().containsPoint(both));
    ASSERT_TRUE(play->Fruit_Part[3]->getBoundingBox().containsPoint(both));
    down(both);
    EXPECT_EQ(play->Selected_Part, 2);
    // A picked part jumps to 100 units above the finger, here to (856, 630), which keeps it in
    // view.
    EXPECT_EQ(play->Fruit_Part[2]->getPosition(), both + ze::Vec2(0, 100));
}

TEST_F(PlayAreaTest, HoldingTheHelpButtonShowsTheWholeFruitUntilTheFingerLifts) {
    PlayArea* play = open(1);
    const ze::Vec2 help{44, 714};
    stepTo(2.1);
    down(help); // not usable before 2.2 s
    EXPECT_EQ(play->Selected_Part, -1);
    up(help);

    stepTo(kPlayStarts);
    const double pressed = now();
    down(help);
    EXPECT_EQ(play->Selected_Part, PlayArea::kHelpHeld);
    EXPECT_TRUE(play->Whole_Fruit->isVisible());
    EXPECT_EQ(soundsSince(pressed), std::vector<std::string>{"other button.mp3"});
    EXPECT_GT(play->Help_Button->numberOfRunningActions(), 0u);

    // A second finger on a part picks nothing while the whole fruit shows.
    down(play->Part_Start_Position[1], 1);
    EXPECT_EQ(play->Selected_Part, PlayArea::kHelpHeld);
    // The hold is not tied to the finger that began it: finger 1 lifts here while finger 0 still
    // rests on the button.
    up(play->Part_Start_Position[1], 1);
    EXPECT_FALSE(play->Whole_Fruit->isVisible());
    EXPECT_EQ(play->Selected_Part, -1);
}

TEST_F(PlayAreaTest, TappingAPartCutsTheHelpButtonClick) {
    PlayArea* play = open(1);
    stepTo(kPlayStarts);
    down({44, 714});
    up({44, 714});
    // soundId gives the first play of the file, which is this press, as the button was not used
    // before.
    const std::string click = soundId("other button.mp3");
    const double tapped = now();
    down(play->Part_Start_Position[0]);
    // The only stop traced names the click's own id, so the tap cuts that one sound and no other.
    EXPECT_EQ(tracedSince("stop", tapped), std::vector<std::string>{click});
    EXPECT_EQ(soundsSince(tapped), std::vector<std::string>{"fruit tap.mp3"});
}

} // namespace
} // namespace game_test
