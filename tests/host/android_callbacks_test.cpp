// The ad and share callbacks of the Java bridge class: stored flag, message and log line.
#include "host/android/android_jni.h"

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class AndroidCallbacksTest : public testing::Test {
protected:
    void SetUp() override {
        // Settings left under the same path by an earlier run would otherwise be loaded by the
        // engine and could decide the flag checks.
        fs::remove_all(writable_);
        ze::EngineConfig config;
        config.writableDir = writable_.string();
        ASSERT_TRUE(ze::initEngine(config));
        // The sink holds this fixture's address, so TearDown has to remove it before the fixture
        // is destroyed.
        ze::setLogSink([this](const std::string& line) { logs_.push_back(line); });
    }
    void TearDown() override {
        ze::setLogSink(nullptr);
        ze::shutdownEngine();
        fs::remove_all(writable_);
    }
    // Counts lines, not occurrences: a line that contains the text twice still counts once.
    std::size_t logsAbout(const std::string& text) const {
        return std::count_if(logs_.begin(), logs_.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // The process id keeps test programs running at the same time out of each other's folder.
    // Tests within one process share the path, which is why it is removed both before and after
    // each of them.
    fs::path writable_ = fs::temp_directory_path() / ("zanthorel_callbacks_" + std::to_string(::getpid()));
    std::vector<std::string> logs_;
};

TEST_F(AndroidCallbacksTest, AdCallbacksStoreTheirFlagAndShowTheirMessage) {
    zanthorel::AndroidJNI::isAdColonyAdAvailable();
    // Flushed at once: a fresh read of the file sees the value.
    ze::userDefault().reload();
    EXPECT_TRUE(ze::userDefault().getBoolForKey(zanthorel::AndroidJNI::kAdAvailableKey));
    EXPECT_EQ(logsAbout("AdColony ad Available"), 1u);

    zanthorel::AndroidJNI::AdColonyVideoShown();
    ze::userDefault().reload();
    // With true as the fallback, false can only come from the file, so this proves that the flag
    // was written and not merely absent.
    EXPECT_FALSE(ze::userDefault().getBoolForKey(zanthorel::AndroidJNI::kAdAvailableKey, true));
    EXPECT_EQ(logsAbout("AdColony Video Compelte"), 1u);

    zanthorel::AndroidJNI::saveShareCallback();
    zanthorel::AndroidJNI::ScaleMyView();
    EXPECT_EQ(logsAbout("Sharing Done"), 1u);
    // Three callbacks log one line each; a fourth line, whatever its text, would fail here.
    EXPECT_EQ(logs_.size(), 3u); // ScaleMyView does nothing
}

} // namespace
