// The way between the home, difficulty and category screens and on to level
// selection: which scene follows each button and back key, after how long,
// through which transition.
#include "navigation_fixture.h"

#include "game/core/navigation.h"

namespace game_test {
namespace {

enum class Input { Tap, BackKey };

struct FlowCase {
    const char* name;
    const char* from;
    double settle; // seconds until the screen answers input
    Input input;
    ze::Vec2 point;
    std::unique_ptr<ze::Scene> (*to)(); // builds the scene that should follow
    double delay;                       // from the end of the tap (or the key) to the new scene
    ze::Transition transition;
    double seconds;
};

constexpr ze::Vec2 kNowhere{};

std::unique_ptr<ze::Scene> fruitSelection() {
    return zanthorel::levelSelectionScene(zanthorel::Category::Fruit);
}

std::unique_ptr<ze::Scene> vegetableSelection() {
    return zanthorel::levelSelectionScene(zanthorel::Category::Vegetable);
}

constexpr ze::Transition kNone = ze::Transition::None;
constexpr ze::Transition kFade = ze::Transition::Fade;
constexpr ze::Transition kProgress = ze::Transition::ProgressInOut;

// clang-format off
const FlowCase kFlow[] = {
    {"PlayButton",           "MainScreen",     2.0, Input::Tap,     kPlayButton, zanthorel::difficultyScene, 1.0, kProgress, 0.3},
    {"Easy",                 "Level_Type",     1.0, Input::Tap,     kEasy,       zanthorel::categoryScene,   0.2, kNone,     0},
    {"Hard",                 "Level_Type",     1.0, Input::Tap,     kHard,       zanthorel::categoryScene,   0.2, kNone,     0},
    {"DifficultyBackButton", "Level_Type",     1.0, Input::Tap,     kBackButton, zanthorel::mainScreenScene, 0,   kProgress, 0.3},
    {"DifficultyBackKey",    "Level_Type",     1.0, Input::BackKey, kNowhere,    zanthorel::mainScreenScene, 0,   kFade,     1.0},
    {"Fruits",               "Level_Category", 1.0, Input::Tap,     kFruits,     fruitSelection,             0.5, kProgress, 0.3},
    {"Vegetables",           "Level_Category", 1.0, Input::Tap,     kVegetables, vegetableSelection,         0.5, kProgress, 0.3},
    {"CategoryBackButton",   "Level_Category", 1.0, Input::Tap,     kBackButton, zanthorel::difficultyScene, 0,   kProgress, 0.3},
    {"CategoryBackKey",      "Level_Category", 1.0, Input::BackKey, kNowhere,    zanthorel::difficultyScene, 0,   kFade,     1.0},
};
// clang-format on

void PrintTo(const FlowCase& c, std::ostream* os) {
    *os << c.name;
}

class NavigationFlow : public NavigationTest, public testing::WithParamInterface<FlowCase> {};

TEST_P(NavigationFlow, LeadsToTheNextScreenOnTimeThroughItsTransition) {
    const FlowCase& c = GetParam();
    openScene(c.from); // as `--scene <from>` does
    ASSERT_EQ(tracedSince("scene", 0), std::vector<std::string>{c.from});
    stepFor(c.settle);
    const double start = now();
    if (c.input == Input::Tap) {
        tapAt(c.point);
    } else {
        backKey();
    }
    const double input = now();

    const std::optional<SceneChange> change = nextSceneChange(start);
    ASSERT_TRUE(change) << "no scene followed";
    EXPECT_EQ(change->name, sceneName(c.to()));
    EXPECT_NEAR(change->at - input, c.delay, 2.0 / 60);
    EXPECT_EQ(change->transition, c.transition);
    EXPECT_NEAR(change->seconds, c.seconds, 1.5 / 60);
    // The back key silences the sound effects before it leaves; buttons do not.
    EXPECT_EQ(!tracedSince("stopall", input - 1.0 / 60).empty(), c.input == Input::BackKey);
}

INSTANTIATE_TEST_SUITE_P(Screens, NavigationFlow, testing::ValuesIn(kFlow),
                         [](const testing::TestParamInfo<FlowCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace game_test
