// What the window host asks of a run beyond the headless one, driven headless through the same
// session: the sound switch kept between runs, and the back key on the home screen leaving.
#include "host/desktop_bridge.h"
#include "host/game_session.h"
#include "tests/support/test_folder.h"

#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "game/core/demo_class.h"
#include "game/core/game_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zanthorel::host;

namespace {

// The home screen's sound button, in window pixels of a 1024 x 768 run.
constexpr const char* kTapSoundButton = "3.0 down 742 566\n3.1 up 742 566\n";
constexpr double kRunSeconds = 6;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SessionHabits : public testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::freshTestFolder("zanthorel_habits");
        fs::create_directories(dir_ / "data");
        zanthorel::resetGameState(); // the game's state lives as long as the process
    }
    void TearDown() override {
        zanthorel::resetGameState();
        fs::remove_all(dir_);
    }

    enum Habit { kNone = 0, kKeepState = 1, kLeaveOnHomeBack = 2 };

    // Starts a session on the script, runs it until `pauseAt` (or its end) and leaves it open.
    void start(const std::string& script, int habits, const std::string& scene = "") {
        std::ofstream(dir_ / "run.script") << script;
        CliOptions options;
        options.headless = true;
        options.contentDir = ZANTHOREL_CONTENT_DIR;
        options.dataDir = (dir_ / "data").string();
        options.scriptFile = (dir_ / "run.script").string();
        options.traceFile = (dir_ / "run.trace").string();
        options.scene = scene;
        std::optional<Script> parsed = readScriptOption(options);
        ASSERT_TRUE(parsed);
        // A fresh bridge for each run, as each window run makes its own.
        session_.reset();
        bridge_ = std::make_unique<DesktopBridge>((dir_ / "Pictures").string());
        session_ = std::make_unique<GameSession>(options, *bridge_, std::move(*parsed));
        if (habits & kKeepState) session_->keepStateBetweenRuns();
        if (habits & kLeaveOnHomeBack) bridge_->setLeaveGame([this] { session_->quit(); });
        session_->setDrawing(GameSession::Drawing::OnlyScreenshots);
        session_->setEndTime(kRunSeconds);
        ze::EngineConfig config;
        config.backend = ze::RenderBackend::OffscreenGL;
        ASSERT_TRUE(session_->start(config));
    }
    // Runs to `seconds` of game time or until the run ends; the time it stopped at.
    double runUntil(double seconds) {
        while (ze::director().getTotalTime() < seconds && session_->frame(ze::kFrameStep)) {
        }
        return ze::director().getTotalTime();
    }
    std::string finish() {
        EXPECT_TRUE(session_->close());
        session_.reset();
        return readFile(dir_ / "run.trace");
    }
    std::string storedSettings() const { return readFile(dir_ / "data" / "UserDefault.json"); }

    fs::path dir_;
    std::unique_ptr<DesktopBridge> bridge_;
    std::unique_ptr<GameSession> session_;
};

// Switched off in one run, the sound starts off in the next: stored as soon as it changes, read
// before the home screen is built and put into effect after the launch set the music's volume.
TEST_F(SessionHabits, TheSoundSwitchIsStoredAndRestoredAtTheNextStart) {
    start(kTapSoundButton, kKeepState);
    runUntil(3.5);
    EXPECT_NE(storedSettings().find("\"sound\": 0"), std::string::npos) << storedSettings();
    runUntil(kRunSeconds);
    finish();

    // A new process, opening on the play screen: no home screen sets the volumes there.
    zanthorel::resetGameState();
    start("", kKeepState, "PlayArea");
    EXPECT_EQ(zanthorel::music, 0);
    EXPECT_EQ(ze::audio().backgroundMusicVolume(), 0.0f);
    const std::string trace = finish();
    EXPECT_EQ(trace.substr(trace.rfind("volume effects")), "volume effects 0.0\n"
                                                           "0.000 volume music 0.0\n")
        << trace;

    // Switched on again, it is stored on.
    start(kTapSoundButton, kKeepState);
    runUntil(kRunSeconds);
    finish();
    EXPECT_EQ(zanthorel::music, 1);
    EXPECT_NE(storedSettings().find("\"sound\": 1"), std::string::npos) << storedSettings();
}

// A switch changed after the last frame is stored when the run closes.
TEST_F(SessionHabits, TheSwitchIsStoredAtTheClose) {
    start("", kKeepState);
    runUntil(1);
    zanthorel::switchMusic();
    finish();
    EXPECT_NE(storedSettings().find("\"sound\": 0"), std::string::npos) << storedSettings();
}

// A headless run keeps nothing: the same tap leaves no stored switch behind.
TEST_F(SessionHabits, AHeadlessRunStoresNothing) {
    start(kTapSoundButton, kNone);
    runUntil(kRunSeconds);
    finish();
    EXPECT_EQ(zanthorel::music, 0);
    EXPECT_EQ(storedSettings().find("sound"), std::string::npos) << storedSettings();
}

// A broken stored value is named in one log line and the switch stays on.
TEST_F(SessionHabits, AStoredSwitchOutOfRangeIsIgnored) {
    std::ofstream(dir_ / "data" / "UserDefault.json") << R"({"sound": 7})";
    start("", kKeepState);
    EXPECT_EQ(zanthorel::music, 1);
    const std::string trace = finish();
    EXPECT_NE(trace.find("Kept state: stored sound 7 is out of range, using 1"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("volume music 0.0"), std::string::npos) << trace;
}

// The back key on the home screen ends a window's run at once; elsewhere it goes one screen up,
// and in a headless run it does nothing on the home screen.
TEST_F(SessionHabits, TheBackKeyOnTheHomeScreenLeavesOnlyTheWindow) {
    start("1.0 back\n", kLeaveOnHomeBack);
    EXPECT_LT(runUntil(kRunSeconds), 1.1);
    EXPECT_NE(finish().find("bridge MainActivity_BackKey"), std::string::npos);

    start("1.0 back\n", kNone);
    EXPECT_GE(runUntil(kRunSeconds), kRunSeconds);
    finish();

    start("1.0 back\n", kLeaveOnHomeBack, "Level_Type");
    EXPECT_GE(runUntil(kRunSeconds), kRunSeconds);
    EXPECT_NE(finish().find("scene MainScreen"), std::string::npos);
}

// The game calls the bridge its run was handed, and none once the run is closed: a host's
// bridge may go with its run.
TEST_F(SessionHabits, TheGameCallsTheBridgeOfItsRunUntilTheRunCloses) {
    start("1.0 back\n", kNone);
    int backKeys = 0;
    bridge_->setLeaveGame([&backKeys] { ++backKeys; });
    runUntil(2);
    EXPECT_EQ(backKeys, 1);
    finish();
    zanthorel::demoClass::MainActivity_BackKey();
    EXPECT_EQ(backKeys, 1);
}

} // namespace
