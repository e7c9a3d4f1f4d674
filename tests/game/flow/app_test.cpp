// Launch, the device profile, background and foreground, and the bridge.
#include "game_fixture.h"

#include "engine/core/director.h"
#include "game/core/demo_class.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"
#include "game/core/platform_bridge.h"
#include "game/core/tall_phone.h"
#include "game/play/play_area.h"

namespace game_test {
namespace {

struct WindowCase {
    int width, height;
    bool tall;
};

class TallPhoneTable : public ::testing::TestWithParam<WindowCase> {};

TEST_P(TallPhoneTable, MatchesExactSizesOnly) {
    const WindowCase& c = GetParam();
    EXPECT_EQ(zanthorel::isTallPhoneWindow(c.width, c.height), c.tall) << c.width << " x " << c.height;
}

// Every accepted size stands here in both orientations. 1920 x 1080 has exactly the ratio of 2208
// x 1242 and must still be refused, and 1136 x 641 misses a listed size by one unit, so a check by
// ratio or with a tolerance fails this table.
INSTANTIATE_TEST_SUITE_P(Windows, TallPhoneTable,
                         ::testing::Values(WindowCase{568, 320, true}, WindowCase{1136, 640, true},
                                           WindowCase{1334, 750, true}, WindowCase{2208, 1242, true},
                                           WindowCase{320, 568, true}, WindowCase{640, 1136, true},
                                           WindowCase{750, 1334, true}, WindowCase{1242, 2208, true},
                                           WindowCase{1024, 768, false}, WindowCase{2048, 1536, false},
                                           WindowCase{480, 320, false}, WindowCase{960, 640, false},
                                           WindowCase{1920, 1080, false}, WindowCase{1136, 641, false}));

class LaunchTest : public GameTest {};

TEST_F(LaunchTest, FixesTheDesignSizeStartsTheMusicAndCallsTheBridge) {
    launch({}, 1920, 1080);
    EXPECT_FALSE(zanthorel::isIphone5);
    EXPECT_EQ(zanthorel::My_ScreenSize, kDesignSize);
    EXPECT_EQ(ze::director().getDesignSize(), kDesignSize);
    EXPECT_FLOAT_EQ(zanthorel::POSX(), 1);
    EXPECT_FLOAT_EQ(zanthorel::POSY(), 1);
    EXPECT_DOUBLE_EQ(ze::director().getAnimationInterval(), 1.0 / 60);
    EXPECT_TRUE(traced("music", "MUSIC.mp3 loop"));
    EXPECT_TRUE(traced("volume", "music 1.0"));
    // The two calls are looked up from the end, so other bridge calls may come before them. The
    // size check must stop the test first, because size() - 2 is unsigned and wraps round for a
    // shorter list.
    const std::vector<std::string> bridge = tracedSince("bridge", 0);
    ASSERT_GE(bridge.size(), 2u);
    EXPECT_EQ(bridge[bridge.size() - 2], "Initialize_AdmobBanner");
    EXPECT_EQ(bridge.back(), "LoadZEVPromotion");
    // Without --scene the run opens on the home screen.
    EXPECT_EQ(tracedSince("scene", 0), std::vector<std::string>{"MainScreen"});
}

TEST_F(LaunchTest, OpensTheAskedLevelInHardModeAndRefusesUnknownLevels) {
    launch({.scene = "PlayArea", .level = 61, .hard = true});
    EXPECT_EQ(zanthorel::Current_Level, 61);
    EXPECT_FALSE(zanthorel::isEasy);
    EXPECT_EQ(std::string(zanthorel::Current_Name), "Yangmei");
}

TEST_F(LaunchTest, AnUnknownLevelOrScreenIsLoggedAndTheGameStartsAsUsual) {
    // The refused number must leave Current_Level at 1 and the level's name in step with it, with
    // exactly one log line to tell of the refusal.
    launch({.scene = "PlayArea", .level = 62});
    EXPECT_EQ(zanthorel::Current_Level, 1);
    EXPECT_EQ(logsAbout("no fruit level 62"), 1u);
    EXPECT_EQ(std::string(zanthorel::Current_Name), "Apple");
}

TEST_F(LaunchTest, BackgroundStopsTheFrameLoopAndPausesTheMusicWhateverTheSwitch) {
    launch({});
    // Set to 0 after the launch, so the pause and the resume below must be traced even with the
    // switch off; making either depend on it breaks this test.
    zanthorel::music = 0;
    app_->applicationDidEnterBackground();
    EXPECT_FALSE(ze::director().isAnimating());
    EXPECT_TRUE(traced("pause", ""));
    app_->applicationWillEnterForeground();
    EXPECT_TRUE(ze::director().isAnimating());
    EXPECT_TRUE(traced("resume", ""));
}

// Keeps every overridden call in one list, so the order between different operations can be
// checked too. Operations it does not override leave no entry.
class RecordingBridge : public zanthorel::PlatformBridge {
public:
    void showFullScreenAd() override { calls.push_back("ad"); }
    void openShareSheet(const std::string& path) override { calls.push_back("share " + path); }
    void mainActivityBackKey() override { calls.push_back("back"); }
    std::vector<std::string> calls;
};

TEST_F(LaunchTest, EveryBridgeOperationIsTracedAndTheRealOnesReachThePlatform) {
    launch({});
    RecordingBridge bridge;
    zanthorel::setPlatformBridge(&bridge);
    // Drops what the launch itself traced, so the whole bridge list can be compared below.
    traces_.clear();
    zanthorel::demoClass::ShowFullScreenAd();
    zanthorel::demoClass::MainActivity_BackKey();
    zanthorel::demoClass::ZEVPromotion_ShowMoreButton();
    zanthorel::demoClass::ZEVPromotion_ShowHomeScreenPopup(true);
    zanthorel::demoClass::Open_Share_Sheet();
    // The bridge is a local object and was handed over by address, so it has to be taken out
    // before this test returns.
    zanthorel::setPlatformBridge(nullptr);
    zanthorel::demoClass::ShowFullScreenAd(); // no bridge: traced only

    EXPECT_EQ(tracedSince("bridge", 0),
              (std::vector<std::string>{"ShowFullScreenAd", "MainActivity_BackKey",
                                        "ZEVPromotion_ShowMoreButton", "ZEVPromotion_ShowHomeScreenPopup",
                                        "Open_Share_Sheet", "ShowFullScreenAd"}));
    // Six operations are traced but three are recorded: the two promotion calls never reach an
    // override here, and the last ShowFullScreenAd runs with no bridge set.
    ASSERT_EQ(bridge.calls.size(), 3u);
    EXPECT_EQ(bridge.calls[0], "ad");
    EXPECT_EQ(bridge.calls[1], "back");
    // Finding the prefix at position 0 means the entry starts with it. Only the start and the file
    // name are fixed; the folder between them is left open.
    EXPECT_EQ(bridge.calls[2].rfind("share ", 0), 0u);
    EXPECT_NE(bridge.calls[2].find("Image_Save.png"), std::string::npos);
}

} // namespace
} // namespace game_test
