// The ad and share callbacks of the Java bridge class: stored flag, message and log line.
#include "host/android/android_jni.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"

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
        writable_ = test_support::freshTestFolder("zanthorel_callbacks");
        ze::EngineConfig config;
        config.writableDir = writable_.string();
        // A failed start leaves SetUp here, before the log is captured; GoogleTest then skips the
        // test body but still runs TearDown.
        ASSERT_TRUE(ze::initEngine(config));
        test_support::captureLog(logs_);
    }
    // Undoes SetUp in reverse: the capture ends while logs_ still exists, and the engine is shut
    // down before its writable folder is deleted.
    void TearDown() override {
        test_support::releaseLog();
        ze::shutdownEngine();
        fs::remove_all(writable_);
    }
    std::size_t logsAbout(const std::string& text) const { return test_support::linesAbout(logs_, text); }

    fs::path writable_;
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
    // The default passed here is true, so a missing key would fail the check; only a stored false
    // passes.
    EXPECT_FALSE(ze::userDefault().getBoolForKey(zanthorel::AndroidJNI::kAdAvailableKey, true));
    EXPECT_EQ(logsAbout("AdColony Video Compelte"), 1u);

    zanthorel::AndroidJNI::saveShareCallback();
    zanthorel::AndroidJNI::ScaleMyView();
    EXPECT_EQ(logsAbout("Sharing Done"), 1u);
    // The total catches lines the text searches would miss: one each from the available, video and
    // share callbacks, and nothing else since the capture began.
    EXPECT_EQ(logs_.size(), 3u); // ScaleMyView does nothing
}

} // namespace
