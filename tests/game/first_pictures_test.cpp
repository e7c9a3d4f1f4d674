// The pictures the host names before the engine starts: the first screen then asks for every
// one of them (a list that drifts from the screen decodes for nothing), finding them costs the
// game no state, and a missing one is told once, when the screen asks for it, and the screen
// goes on.
#include "game_fixture.h"

#include "engine/render/texture_cache.h"
#include "game/app/game_state.h"
#include "game/app/screen_directory.h"
#include "game/play/play_area.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace game_test {
namespace {

struct FirstScreenCase {
    const char* what;
    zanthorel::LaunchOptions options;
    int levelBefore = 1; // Current_Level when the run starts

    friend void PrintTo(const FirstScreenCase& c, std::ostream* out) { *out << c.what; }
};

class FirstPicturesTest : public GameTest, public ::testing::WithParamInterface<FirstScreenCase> {};

TEST_P(FirstPicturesTest, TheFirstScreenAsksForEveryPictureNamedAhead) {
    const FirstScreenCase& c = GetParam();
    contentDir_ = ZANTHOREL_CONTENT_DIR;
    zanthorel::Current_Level = c.levelBefore;
    const bool easyBefore = zanthorel::isEasy;
    firstPictures_ = zanthorel::firstScenePictures(c.options);
    ASSERT_FALSE(firstPictures_.empty());
    EXPECT_EQ(zanthorel::Current_Level, c.levelBefore) << "naming the pictures opens nothing";
    EXPECT_EQ(zanthorel::isEasy, easyBefore);

    launch(c.options);
    for (const std::string& picture : firstPictures_)
        EXPECT_TRUE(ze::textureCache().contains(picture)) << picture << " was named but never asked for";
    EXPECT_EQ(logsAbout("cannot load picture"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Launches, FirstPicturesTest,
    ::testing::Values(FirstScreenCase{"home", {}}, FirstScreenCase{"home_by_name", {.scene = "MainScreen"}},
                      FirstScreenCase{"unknown_screen", {.scene = "NoSuchScreen"}},
                      FirstScreenCase{"fruit_hard", {.scene = "PlayArea", .level = 7, .hard = true}},
                      FirstScreenCase{"fruit_easy", {.scene = "PlayArea", .level = 14}},
                      // The vegetable screen plays easy whatever is asked.
                      FirstScreenCase{"vegetable_hard", {.scene = "PlayArea_Vegetables", .level = 17, .hard = true}},
                      // No such level: the level the game was on is played.
                      FirstScreenCase{"unknown_level", {.scene = "PlayArea", .level = 62}, 18},
                      FirstScreenCase{"no_level", {.scene = "PlayArea", .hard = true}, 33}),
    [](const ::testing::TestParamInfo<FirstScreenCase>& info) { return std::string(info.param.what); });

class FirstPicturesMissingTest : public PlayAreaTest {};

TEST_F(FirstPicturesMissingTest, AMissingPictureNamedAheadIsToldOnceAndTheScreenGoesOn) {
    // The fixtures hold the background and the help button, and nothing of level 2.
    firstPictures_ = zanthorel::firstScenePictures({.scene = "PlayArea", .level = 2});
    std::size_t missing = 0;
    for (const std::string& picture : firstPictures_)
        missing += !std::filesystem::exists(std::filesystem::path(contentDir_) / picture);
    ASSERT_GT(missing, 0u);
    ASSERT_LT(missing, firstPictures_.size());

    zanthorel::PlayArea* play = open(2);
    ASSERT_NE(play, nullptr);
    for (const std::string& picture : firstPictures_) {
        const bool present = std::filesystem::exists(std::filesystem::path(contentDir_) / picture);
        EXPECT_EQ(logsAbout("cannot load picture \"" + picture + "\""), present ? 0u : 1u) << picture;
        EXPECT_EQ(ze::textureCache().contains(picture), present) << picture;
    }
    stepFor(2);
    EXPECT_EQ(screen(), play);
    EXPECT_FALSE(play->isLevelComplete);
}

} // namespace
} // namespace game_test
