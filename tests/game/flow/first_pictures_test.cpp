// The pictures the host names as the engine starts: the first screen then asks for every one of
// them (a list that drifts from the screen decodes for nothing) and for hardly any other, finding
// them costs the game no state, and a missing one is told once, when the screen asks for it, and
// the screen goes on.
#include "game_fixture.h"

#include "engine/render/texture_cache.h"
#include "game/core/game_state.h"
#include "game/flow/screen_directory.h"
#include "game/play/play_area.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

namespace game_test {
namespace {

struct FirstScreenCase {
    const char* what;
    zanthorel::LaunchOptions options;
    int levelBefore = 1;      // Current_Level when the run starts
    std::size_t notNamed = 0; // pictures the screen loads that it cannot name ahead

    friend void PrintTo(const FirstScreenCase& c, std::ostream* out) { *out << c.what; }
};

class FirstPicturesTest : public GameTest, public ::testing::WithParamInterface<FirstScreenCase> {};

TEST_P(FirstPicturesTest, TheFirstScreenAsksForEveryPictureNamedAhead) {
    const FirstScreenCase& c = GetParam();
    contentDir_ = ZANTHOREL_CONTENT_DIR;
    zanthorel::Current_Level = c.levelBefore;
    const bool easyBefore = zanthorel::isEasy;
    std::vector<std::string> named;
    firstPictures_ = [&] {
        named = zanthorel::firstScenePictures(c.options);
        EXPECT_EQ(zanthorel::Current_Level, c.levelBefore) << "naming the pictures opens nothing";
        EXPECT_EQ(zanthorel::isEasy, easyBefore);
        return named;
    };

    launch(c.options);
    ASSERT_FALSE(named.empty());
    for (const std::string& picture : named)
        EXPECT_TRUE(ze::textureCache().contains(picture)) << picture << " was named but never asked for";
    EXPECT_EQ(ze::textureCache().count(), named.size() + c.notNamed)
        << "the screen loads pictures not named ahead";
    EXPECT_EQ(logsAbout("cannot load picture"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Launches, FirstPicturesTest,
    // The home screen's logo particles name their picture in their own file.
    ::testing::Values(FirstScreenCase{"home", {}, 1, 1},
                      FirstScreenCase{"home_by_name", {.scene = "MainScreen"}, 1, 1},
                      FirstScreenCase{"unknown_screen", {.scene = "NoSuchScreen"}, 1, 1},
                      FirstScreenCase{"fruit_hard", {.scene = "PlayArea", .level = 7, .hard = true}},
                      FirstScreenCase{"fruit_easy", {.scene = "PlayArea", .level = 14}},
                      // The vegetable screen plays easy whatever is asked.
                      FirstScreenCase{"vegetable_hard",
                                      {.scene = "PlayArea_Vegetables", .level = 17, .hard = true}},
                      // No such level: the level the game was on is played.
                      FirstScreenCase{"unknown_level", {.scene = "PlayArea", .level = 62}, 18},
                      FirstScreenCase{"no_level", {.scene = "PlayArea", .hard = true}, 33},
                      FirstScreenCase{"difficulty", {.scene = "Level_Type"}},
                      FirstScreenCase{"category", {.scene = "Level_Category"}},
                      FirstScreenCase{"fruit_selection", {.scene = "Level_Selection"}},
                      FirstScreenCase{"vegetable_selection", {.scene = "Level_Selection_Vegetables"}}),
    [](const ::testing::TestParamInfo<FirstScreenCase>& info) { return std::string(info.param.what); });

class FirstPicturesMissingTest : public PlayAreaTest {};

TEST_F(FirstPicturesMissingTest, AMissingPictureNamedAheadIsToldOnceAndTheScreenGoesOn) {
    // The fixtures hold the background, the help button, the hint and the panel, and nothing of
    // level 2.
    const auto present = [this](const std::string& picture) {
        return std::filesystem::exists(std::filesystem::path(contentDir_) / picture);
    };
    std::vector<std::string> named;
    firstPictures_ = [&] { return named = zanthorel::firstScenePictures({.scene = "PlayArea", .level = 2}); };

    zanthorel::PlayArea* play = open(2);
    ASSERT_NE(play, nullptr);
    ASSERT_GT(std::ranges::count_if(named, present), 0);
    ASSERT_LT(std::ranges::count_if(named, present), static_cast<long>(named.size()));
    for (const std::string& picture : named) {
        EXPECT_EQ(logsAbout("cannot load picture \"" + picture + "\""), present(picture) ? 0u : 1u)
            << picture;
        EXPECT_EQ(ze::textureCache().contains(picture), present(picture)) << picture;
    }
    stepFor(2);
    EXPECT_EQ(screen(), play);
    EXPECT_FALSE(play->isLevelComplete);
}

} // namespace
} // namespace game_test
