// Dragging parts: the pick, the 40 x 40 snap square, the fly-back, overlapping
// parts and the help button that shows the whole fruit while held.
#include "game_fixture.h"

#include "engine/core/sprite.h"
#include "engine/input/menu.h"
#include "game/core/game_state.h"
#include "game/play/play_area.h"
#include "game/play/settings_panel.h"

#include <algorithm>

namespace game_test {
namespace {

using zanthorel::PlayArea;

constexpr double kPlayStarts = 2.3; // parts landed, help button usable

// One drag of one part to a point near its home, with the outcome expected there. The part is an
// index from 0, used directly on the screen's arrays.
struct SnapCase {
    int level;
    int part;
    ze::Vec2 offset; // from the home, design units
    bool snaps;
};

// Prints the part counted from 1, so index 4 reads as part 5 in a failure message.
std::ostream& operator<<(std::ostream& os, const SnapCase& c) {
    return os << "level " << c.level << " part " << c.part + 1 << " offset (" << c.offset.x << ", "
              << c.offset.y << ")";
}

class SnapSquare : public PlayAreaTest, public ::testing::WithParamInterface<SnapCase> {};

// The drag ends with the finger still down, so the checks show that a part snaps while it is being
// moved and not when it is let go.
TEST_P(SnapSquare, SnapsOnlyWithinTwentyUnitsOfTheHome) {
    const SnapCase& c = GetParam();
    PlayArea* play = open(c.level);
    stepTo(kPlayStarts);
    const ze::Vec2 home = play->Part_Position[c.part];
    const double before = now();
    dragPart(c.part, home + c.offset);
    EXPECT_EQ(play->Part_Placed[c.part], c.snaps);
    if (c.snaps) {
        // Snapping ends the drag at once, although the finger has not lifted. The put sound
        // follows the tap sound only in this case.
        EXPECT_EQ(play->Selected_Part, -1);
        EXPECT_EQ(soundsSince(before), (std::vector<std::string>{"fruit tap.mp3", "fruit put.mp3"}));
        // The snap is animated, so position and rotation are read after it has had time to finish.
        // The part ends exactly on its home, not at the offset where it was caught, after two full
        // turns (720 degrees).
        stepFor(0.25);
        EXPECT_EQ(play->Fruit_Part[c.part]->getPosition(), home);
        EXPECT_FLOAT_EQ(play->Fruit_Part[c.part]->getRotation(), 720);
        EXPECT_EQ(play->Fruit_Part[c.part]->getZOrder(), 10);
    } else {
        // Outside the square the part simply stays in the hand: it is still selected and only the
        // pick has made a sound.
        EXPECT_EQ(play->Selected_Part, c.part);
        EXPECT_EQ(soundsSince(before), std::vector<std::string>{"fruit tap.mp3"});
    }
}

// The limit is inclusive and applies to each axis separately. An offset of (20, 20) is about 28
// units from the home and still snaps, so the area is a square and not a circle, while 21 on one
// axis alone is enough to miss.
INSTANTIATE_TEST_SUITE_P(Levels, SnapSquare,
                         ::testing::Values(SnapCase{1, 0, {-20, 0}, true}, SnapCase{1, 0, {-21, 0}, false},
                                           SnapCase{1, 4, {20, 20}, true}, SnapCase{1, 4, {21, 0}, false},
                                           SnapCase{14, 6, {0, -20}, true}, SnapCase{14, 6, {0, -21}, false},
                                           SnapCase{18, 2, {0, 20}, true}, SnapCase{18, 2, {0, 21}, false},
                                           SnapCase{61, 0, {-19, 19}, true}, SnapCase{61, 0, {-21, 0}, false},
                                           SnapCase{61, 3, {0, 21}, false}));

// Follows a missed drop through its three stages: the release, the flight during which the part
// ignores fingers, and the rest at its start where it can be picked again. The settings panel is
// hidden for as long as the part is held.
TEST_F(PlayAreaTest, APartLetGoOutsideTheSquareFliesBackAndCannotBeCaughtOnTheWay) {
    PlayArea* play = open(1);
    stepTo(kPlayStarts);
    const ze::Vec2 home = play->Part_Position[0];
    dragPart(0, home + ze::Vec2(-21, 0));
    EXPECT_FALSE(play->Setting_Panel->isVisible());
    // The finger lifts right at the home point, yet nothing is placed: the part itself is still 21
    // units off.
    fingerUp(home);
    EXPECT_EQ(play->Selected_Part, -1);
    EXPECT_TRUE(play->Setting_Panel->isVisible());
    EXPECT_FALSE(play->Part_Placed[0]);

    // After 0.1 s the part is still flying; together with the 0.2 s further down, 0.3 s in all, it
    // has arrived.
    stepFor(0.1);
    // The touch is aimed at where the part is at this moment, so the pick is refused because of
    // the flight and not because the finger missed.
    fingerDown(play->Fruit_Part[0]->getPosition());
    EXPECT_EQ(play->Selected_Part, -1);
    fingerUp(play->Fruit_Part[0]->getPosition());

    stepFor(0.2);
    EXPECT_EQ(play->Fruit_Part[0]->getPosition(), play->Part_Start_Position[0]);
    // No action may be left running on the part, otherwise the pick that follows could be refused
    // as one in flight.
    EXPECT_EQ(play->Fruit_Part[0]->numberOfRunningActions(), 0u);
    fingerDown(play->Part_Start_Position[0]);
    EXPECT_EQ(play->Selected_Part, 0);
}

// A held part is normally drawn 100 units above the finger, and that lift has to give way near an
// edge so that the whole bounding box stays on the screen.
TEST_F(PlayAreaTest, AHeldPartRidesAboveTheFingerButNeverLeavesTheScreen) {
    PlayArea* play = open(1);
    stepTo(kPlayStarts);
    ze::Sprite* part = play->Fruit_Part[0];
    fingerDown(part->getPosition());
    ASSERT_EQ(play->Selected_Part, 0);
    const ze::Rect screen{0, 0, kDesignSize.width, kDesignSize.height};
    // With a height of 768 the finger is at y 740, so the full lift would put the part's centre at
    // 840, well above the top edge.
    const ze::Vec2 nearTheTop{kDesignCentre.x, screen.getMaxY() - 28};
    const ze::Vec2 nearTheTopRight{screen.getMaxX() - 3, screen.getMaxY() - 2};
    // The points press against different borders in turn, and one lies in a corner, where both
    // axes need limiting at the same time.
    for (ze::Vec2 finger : {nearTheTop, ze::Vec2{3, 300}, nearTheTopRight, ze::Vec2{600, 2}}) {
        SCOPED_TRACE(testing::Message() << "finger at " << finger.x << ", " << finger.y);
        fingerMove(finger);
        const ze::Rect box = part->getBoundingBox();
        EXPECT_GE(box.getMinX(), screen.getMinX());
        EXPECT_GE(box.getMinY(), screen.getMinY());
        EXPECT_LE(box.getMaxX(), screen.getMaxX());
        EXPECT_LE(box.getMaxY(), screen.getMaxY());
    }
    // Staying inside is not enough here: the box must touch the top edge exactly, so the part
    // gives up no more of its lift than it has to.
    fingerMove(nearTheTop);
    EXPECT_FLOAT_EQ(part->getBoundingBox().getMaxY(), screen.getMaxY())
        << "against the top, not pushed further";
    // Coming back from an edge restores the full lift, which shows that the limiting leaves no
    // lasting offset between finger and part.
    fingerMove(kDesignCentre);
    EXPECT_EQ(part->getPosition(), kDesignCentre + ze::Vec2(0, 100)) << "away from the edges the lift is 100";
}

TEST_F(PlayAreaTest, APlacedPartIsNeverPickedAgain) {
    PlayArea* play = open(18);
    stepTo(kPlayStarts);
    // Placing the part leaves the finger down, so the lift on the next line is needed before a new
    // touch can count as a fresh pick.
    snapPart(1);
    fingerUp(play->Part_Position[1]);
    // Waits out the snap animation, so that the refused pick is due to the part being placed and
    // not to its movement.
    stepFor(0.3);
    fingerDown(play->Part_Position[1]);
    EXPECT_EQ(play->Selected_Part, -1);
    EXPECT_EQ(play->Fruit_Part[1]->getZOrder(), 10);
}

TEST_F(PlayAreaTest, OverlappingPartsGiveTheLowerIndex) {
    PlayArea* play = open(14);
    stepTo(kPlayStarts);
    // Parts 3 and 4 of level 14 rest at (788, 553) and (924, 510): both boxes hold this point.
    const ze::Vec2 both{856, 530};
    // Both boxes must hold the point, or the pick would prove nothing about order. These checks
    // stop the test if a picture or a start position changes enough to part them.
    ASSERT_TRUE(play->Fruit_Part[2]->getBoundingBox().containsPoint(both));
    ASSERT_TRUE(play->Fruit_Part[3]->getBoundingBox().containsPoint(both));
    fingerDown(both);
    EXPECT_EQ(play->Selected_Part, 2);
    // The press alone already lifts the part, without any move: its centre goes to (856, 630).
    EXPECT_EQ(play->Fruit_Part[2]->getPosition(), both + ze::Vec2(0, 100));
}

TEST_F(PlayAreaTest, HoldingTheHelpButtonShowsTheWholeFruitUntilTheFingerLifts) {
    PlayArea* play = open(1);
    const ze::Vec2 help{44, 714};
    // The first press comes 0.1 s too early and must change nothing. The same press is repeated
    // once the button is usable.
    stepTo(2.1);
    fingerDown(help); // not usable before 2.2 s
    EXPECT_EQ(play->Selected_Part, -1);
    fingerUp(help);

    stepTo(kPlayStarts);
    const double pressed = now();
    fingerDown(help);
    // Holding the button is recorded in the same field as a picked part, with a value of its own,
    // so the two cannot be held at the same time.
    EXPECT_EQ(play->Selected_Part, PlayArea::kHelpHeld);
    EXPECT_TRUE(play->Whole_Fruit->isVisible());
    EXPECT_EQ(soundsSince(pressed), std::vector<std::string>{"other button.mp3"});
    EXPECT_GT(play->Help_Button->numberOfRunningActions(), 0u);

    fingerUp(help);
    EXPECT_FALSE(play->Whole_Fruit->isVisible());
    EXPECT_EQ(play->Selected_Part, -1);
}

// A part picked, dropped and picked again after others were placed rides over
// them: every pick brings the part to the front.
TEST_F(PlayAreaTest, APickedPartIsDrawnOverEveryPartPlacedBefore) {
    // Part 1 is picked and dropped before two others are placed, which puts them in front of it.
    // Only a second pick that brings it forward again can satisfy the checks at the end.
    PlayArea* play = open(1);
    stepTo(kPlayStarts);
    ze::Sprite* part = play->Fruit_Part[0];
    part->setColor({0, 255, 0}); // tell it apart from the others on the screen
    const ze::Vec2 start = play->Part_Start_Position[0];
    fingerDown(start);
    fingerUp(start);
    // Long enough for the part to fly back to its start, since it cannot be picked on the way.
    stepFor(0.35);
    for (int i : {1, 2}) {
        snapPart(i);
        fingerUp(play->Part_Position[i]);
    }
    stepFor(0.25);

    fingerDown(start);
    ASSERT_EQ(play->Selected_Part, 0);
    const ze::Vec2 overPart1 = play->Part_Position[1];
    // The finger goes 100 units below the target because the held part rides that far above it,
    // which puts the part exactly over the placed one.
    fingerMove(overPart1 - ze::Vec2(0, 100));
    ASSERT_EQ(part->getPosition(), overPart1);

    // Parts with the same z order are drawn in the order of the child list, so a later position
    // means in front. The z order of 10 is shared by held and placed parts and cannot decide it.
    const auto& children = play->getChildren();
    auto drawn = [&](const ze::Node* node) {
        return std::find_if(children.begin(), children.end(),
                            [&](const auto& c) { return c.get() == node; }) -
               children.begin();
    };
    EXPECT_GT(drawn(part), drawn(play->Fruit_Part[1]));
    EXPECT_GT(drawn(part), drawn(play->Fruit_Part[2]));
    EXPECT_EQ(part->getZOrder(), 10);
    // The home of part 3 shows an untinted placed part and serves as the reference colour.
    const ze::Color3B placed = shownAt(play->Part_Position[2]);
    EXPECT_NE(shownAt(overPart1), placed);
    // The green tint multiplies red by 0, so no red at this point means that the tinted part
    // covers the placed one.
    EXPECT_EQ(shownAt(overPart1).r, 0);
}

// One finger owns a drag: while a part or the help button is held, other
// fingers neither pick nor release anything.
enum class Phase { Down, Move, Up, Cancel };
// Symbolic places, turned into coordinates only when a step runs, because the part positions are
// known only once the level is open.
enum class Spot { Start0, Start1, Home0, Home1, Help, Empty };

struct FingerStep {
    int finger; // 0 is A, 1 is B
    Phase phase;
    Spot spot;
};

// A sequence of touches by two fingers and the state expected after the last one. Nothing is
// checked between the steps, so a case has to end where a wrong pick or release would still be
// visible.
struct TwoFingerCase {
    const char* name;
    std::vector<FingerStep> steps;
    // Holds -1 for nothing, a part index from 0, or the value for the held help button.
    int held;                 // Selected_Part at the end
    std::vector<bool> placed; // parts 1 and 2 (indices 0 and 1)
    bool wholeFruitShown;
    int taps; // "fruit tap.mp3" plays
    // Compared only when the first part is not placed, because a part that has just snapped may be
    // running actions of its own.
    bool part1FliesBack = false;
};

std::ostream& operator<<(std::ostream& os, const TwoFingerCase& c) {
    return os << c.name;
}

constexpr int A = 0;
constexpr int B = 1;

class TwoFingers : public PlayAreaTest, public ::testing::WithParamInterface<TwoFingerCase> {
protected:
    // Where the finger goes; at a home it holds the part 100 units above on its home.
    ze::Vec2 at(Spot spot) const {
        const PlayArea* play = screen();
        switch (spot) {
        case Spot::Start0:
            return play->Part_Start_Position[0];
        case Spot::Start1:
            return play->Part_Start_Position[1];
        case Spot::Home0:
            return play->Part_Position[0] - ze::Vec2(0, 100);
        case Spot::Home1:
            return play->Part_Position[1] - ze::Vec2(0, 100);
        case Spot::Help:
            return {44, 714};
        case Spot::Empty:
            // The cases rely on this point of level 1 touching neither a part nor the help button.
            return {980, 60};
        }
        return {};
    }
};

// Plays the steps without letting time pass between them, then compares the selection, the placed
// parts, the whole picture and the number of picks with the case.
TEST_P(TwoFingers, OnlyTheFingerHoldingAPartMovesOrDropsIt) {
    const TwoFingerCase& c = GetParam();
    PlayArea* play = open(1);
    stepTo(kPlayStarts);
    const double start = now();
    for (const FingerStep& step : c.steps) {
        const ze::Vec2 point = at(step.spot);
        switch (step.phase) {
        case Phase::Down:
            fingerDown(point, step.finger);
            break;
        case Phase::Move:
            fingerMove(point, step.finger);
            break;
        case Phase::Up:
            fingerUp(point, step.finger);
            break;
        case Phase::Cancel:
            fingerCancel(point, step.finger);
            break;
        }
    }
    EXPECT_EQ(play->Selected_Part, c.held);
    EXPECT_EQ(play->Part_Placed[0], c.placed[0]);
    EXPECT_EQ(play->Part_Placed[1], c.placed[1]);
    EXPECT_EQ(play->Whole_Fruit->isVisible(), c.wholeFruitShown);
    const std::vector<std::string> sounds = soundsSince(start);
    // Each successful pick plays this sound once, so the count reveals a pick by the second finger
    // even if the part was released again before the end.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "fruit tap.mp3"), c.taps);
    if (!c.placed[0]) {
        EXPECT_EQ(play->Fruit_Part[0]->numberOfRunningActions() > 0, c.part1FliesBack);
    }
}

// While one finger holds something, a second finger's press is dropped for good: in the second
// case B presses a part, A snaps, and B's later move still drags nothing, leaving one tap. A snap
// frees the drag even with the finger down, so in the last case B may pick part 2, and A's late
// lift must not drop it: two taps, index 1 still held. A cancelled touch of the holding finger
// acts like a release, and the part flies back.
INSTANTIATE_TEST_SUITE_P(Orders, TwoFingers,
                         ::testing::Values(TwoFingerCase{"A picks, B taps elsewhere and lifts, A snaps",
                                                         {{A, Phase::Down, Spot::Start0},
                                                          {B, Phase::Down, Spot::Empty},
                                                          {B, Phase::Up, Spot::Empty},
                                                          {A, Phase::Move, Spot::Home0}},
                                                         -1,
                                                         {true, false},
                                                         false,
                                                         1},
                                           TwoFingerCase{"A picks, B picks another part, A snaps, B drags",
                                                         {{A, Phase::Down, Spot::Start0},
                                                          {B, Phase::Down, Spot::Start1},
                                                          {A, Phase::Move, Spot::Home0},
                                                          {B, Phase::Move, Spot::Home1}},
                                                         -1,
                                                         {true, false},
                                                         false,
                                                         1},
                                           TwoFingerCase{"A holds the help button, B picks a part and lifts",
                                                         {{A, Phase::Down, Spot::Help},
                                                          {B, Phase::Down, Spot::Start1},
                                                          {B, Phase::Up, Spot::Start1}},
                                                         PlayArea::kHelpHeld,
                                                         {false, false},
                                                         true,
                                                         0},
                                           TwoFingerCase{"A holds the help button, B taps, A lifts",
                                                         {{A, Phase::Down, Spot::Help},
                                                          {B, Phase::Down, Spot::Empty},
                                                          {B, Phase::Up, Spot::Empty},
                                                          {A, Phase::Up, Spot::Help}},
                                                         -1,
                                                         {false, false},
                                                         false,
                                                         0},
                                           TwoFingerCase{"A picks, B's touch is cancelled",
                                                         {{A, Phase::Down, Spot::Start0},
                                                          {B, Phase::Down, Spot::Empty},
                                                          {B, Phase::Cancel, Spot::Empty}},
                                                         0,
                                                         {false, false},
                                                         false,
                                                         1},
                                           TwoFingerCase{"A picks, A's touch is cancelled while B is down",
                                                         {{A, Phase::Down, Spot::Start0},
                                                          {B, Phase::Down, Spot::Empty},
                                                          {A, Phase::Cancel, Spot::Start0},
                                                          {B, Phase::Up, Spot::Empty}},
                                                         -1,
                                                         {false, false},
                                                         false,
                                                         1,
                                                         true},
                                           TwoFingerCase{"A snaps and stays down, B picks, A lifts",
                                                         {{A, Phase::Down, Spot::Start0},
                                                          {A, Phase::Move, Spot::Home0},
                                                          {B, Phase::Down, Spot::Start1},
                                                          {A, Phase::Up, Spot::Home0}},
                                                         1,
                                                         {true, false},
                                                         false,
                                                         2}));

TEST_F(PlayAreaTest, TappingAPartCutsTheHelpButtonClick) {
    PlayArea* play = open(1);
    stepTo(kPlayStarts);
    fingerDown({44, 714});
    fingerUp({44, 714});
    const std::string click = soundId("other button.mp3");
    // The time is taken after the click has started and before the part is touched, so the traces
    // read below belong to the pick alone.
    const double tapped = now();
    fingerDown(play->Part_Start_Position[0]);
    // Exactly one sound is stopped, the click, and the tap sound that replaces it keeps playing.
    EXPECT_EQ(tracedSince("stop", tapped), std::vector<std::string>{click});
    EXPECT_EQ(soundsSince(tapped), std::vector<std::string>{"fruit tap.mp3"});
}

} // namespace
} // namespace game_test
