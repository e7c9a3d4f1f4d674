// Two fingers of a small child on the navigation and selection screens, in the
// orders a child makes them: every order ends on exactly one scene change, the
// one the first choice asked for, never a second one after it.
#include "navigation_fixture.h"

#include "catalogue/level_buttons.h"
#include "game/core/game_state.h"
#include "game/core/navigation.h"

#include <vector>

namespace game_test {
namespace {

using zanthorel::Category;

enum class Phase { Down, Move, Up, Wait };

struct Step {
    Phase phase;
    ze::Vec2 point;
    int finger;
    double seconds = 0; // of a wait
};

struct TwoFingerCase {
    const char* name;
    const char* screen;
    std::vector<Step> steps;
    std::unique_ptr<ze::Scene> (*to)(); // builds the one scene that should follow
    int button = 0;                     // on a selection: the fruit button whose level opens
};

// Design points (y up).
constexpr ze::Vec2 kGrass{900, 60};
// Fruit buttons of page 1 (upper row at y 500) and page 2 seen after one swipe.
constexpr ze::Vec2 kButton1{149, 500};
constexpr ze::Vec2 kButton2{329, 500};
constexpr ze::Vec2 kButton4{689, 500};
constexpr ze::Vec2 kButton12{329, 500};
constexpr float kAboveButtons = 650;

Step down(ze::Vec2 p, int finger) {
    return {Phase::Down, p, finger};
}
Step move(ze::Vec2 p, int finger) {
    return {Phase::Move, p, finger};
}
Step up(ze::Vec2 p, int finger) {
    return {Phase::Up, p, finger};
}
Step wait(double seconds) {
    return {Phase::Wait, {}, 0, seconds};
}

std::unique_ptr<ze::Scene> fruitSelection() {
    return zanthorel::levelSelectionScene(Category::Fruit);
}
std::unique_ptr<ze::Scene> vegetableSelection() {
    return zanthorel::levelSelectionScene(Category::Vegetable);
}
std::unique_ptr<ze::Scene> fruitPlay() {
    return zanthorel::playScene(Category::Fruit);
}

const TwoFingerCase kCases[] = {
    {"PlayTappedWhileAnotherFingerRests",
     "MainScreen",
     {down(kGrass, 1), down(kPlayButton, 0), up(kPlayButton, 0), up(kGrass, 1)},
     zanthorel::difficultyScene},
    {"SecondFingerOnPlayWhileTheFirstHoldsIt",
     "MainScreen",
     {down(kPlayButton, 0), down(kPlayButton, 1), up(kPlayButton, 1), up(kPlayButton, 0)},
     zanthorel::difficultyScene},
    {"PlayTappedWhileTheSoundButtonIsHeld",
     "MainScreen",
     {down(kSoundButton, 0), down(kPlayButton, 1), up(kPlayButton, 1), up(kSoundButton, 0)},
     zanthorel::difficultyScene},
    {"EasyReleasedBeforeHard",
     "Level_Type",
     {down(kEasy, 0), down(kHard, 1), up(kEasy, 0), up(kHard, 1)},
     zanthorel::categoryScene},
    {"BackButtonReleasedWhileEasyIsHeld",
     "Level_Type",
     {down(kEasy, 0), down(kBackButton, 1), up(kBackButton, 1), up(kEasy, 0)},
     zanthorel::mainScreenScene},
    {"FruitsThenVegetablesAFrameLater",
     "Level_Category",
     {down(kFruits, 0), down(kVegetables, 1), up(kVegetables, 1), up(kFruits, 0)},
     fruitSelection},
    {"BackButtonTappedAfterAPicture",
     "Level_Category",
     {down(kVegetables, 0), down(kBackButton, 1), up(kBackButton, 1), up(kVegetables, 0)},
     vegetableSelection},
    {"PictureTouchedWhileTheBackButtonIsHeld",
     "Level_Category",
     {down(kBackButton, 0), down(kFruits, 1), up(kBackButton, 0), up(kFruits, 1)},
     fruitSelection},
    // The row follows the first finger 200 units left; the second lands on button 3 where it
    // now stands. Nothing is chosen; the row turns to page 2, where a plain tap chooses.
    {"SecondFingerOnAButtonWhileTheFirstDrags",
     "Level_Selection",
     {down({800, kAboveButtons}, 0), move({600, kAboveButtons}, 0), down({309, 500}, 1), up({309, 500}, 1),
      move({400, kAboveButtons}, 0), up({400, kAboveButtons}, 0), wait(0.5), down(kButton12, 0),
      up(kButton12, 0)},
     fruitPlay,
     12},
    {"TwoButtonsSecondReleasedFirst",
     "Level_Selection",
     {down(kButton2, 0), down(kButton4, 1), up(kButton4, 1), up(kButton2, 0)},
     fruitPlay,
     2},
    {"TwoButtonsFirstReleasedFirst",
     "Level_Selection",
     {down(kButton2, 0), down(kButton4, 1), up(kButton2, 0), up(kButton4, 1)},
     fruitPlay,
     2},
    {"ButtonChosenWhileTheBackButtonIsHeld",
     "Level_Selection",
     {down(kButton1, 0), down(kBackButton, 1), up(kButton1, 0), up(kBackButton, 1)},
     fruitPlay,
     1},
};

void PrintTo(const TwoFingerCase& c, std::ostream* os) {
    *os << c.name;
}

class ChildsTwoFingers : public NavigationTest, public testing::WithParamInterface<TwoFingerCase> {};

TEST_P(ChildsTwoFingers, EndOnExactlyOneSceneChange) {
    const TwoFingerCase& c = GetParam();
    zanthorel::Fruits_Which_Page = 1; // a return visit: no intro, touch on at once
    zanthorel::Current_Level = 0;
    openScene(c.screen);
    stepFor(std::string(c.screen) == "MainScreen" ? 2.0 : 1.0);
    for (const Step& s : c.steps) {
        switch (s.phase) {
        case Phase::Down:
            fingerDown(s.point, s.finger);
            break;
        case Phase::Move:
            fingerMove(s.point, s.finger);
            break;
        case Phase::Up:
            fingerUp(s.point, s.finger);
            break;
        case Phase::Wait:
            stepFor(s.seconds);
            break;
        }
    }
    stepFor(3.0);
    EXPECT_EQ(tracedSince("scene", 0), (std::vector<std::string>{c.screen, sceneName(c.to())}));
    if (c.button) {
        EXPECT_EQ(zanthorel::Current_Level,
                  zanthorel::fruitButtonLevels()[static_cast<std::size_t>(c.button - 1)]);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, ChildsTwoFingers, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TwoFingerCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace game_test
