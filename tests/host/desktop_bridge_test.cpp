/*
 * Drives the desktop bridge against a real temporary folder and checks two results: the files left
 * in the pictures folder and the lines that reach the log. The fixture gives each test a fresh
 * root folder, a running engine whose data goes below that root, and a vector collecting log
 * lines. A test places a source picture in the root, calls the bridge, then compares the folder's
 * contents with the collected lines.
 */
#include "host/desktop_bridge.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"

#include "engine/core/engine.h"
#include "engine/platform/log.h"

#include "tests/support/file_faults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

ze::EngineConfig engineWritingTo(const fs::path& writableDir) {
    ze::EngineConfig config;
    config.writableDir = writableDir.string();
    return config;
}

class DesktopBridgeTest : public testing::Test {
protected:
    void SetUp() override { test_support::captureLog(log_); }
    // Capturing stops before log_ is destroyed with the fixture, so no later log line is aimed at
    // a dead vector.
    void TearDown() override {
        test_support::releaseLog();
        fs::remove_all(root_);
    }

    std::vector<fs::path> pictures() const {
        std::vector<fs::path> files;
        // Iterating a folder that does not exist would throw, so a folder not yet created counts
        // as no pictures.
        if (fs::exists(root_ / "Pictures"))
            for (const auto& entry : fs::directory_iterator(root_ / "Pictures"))
                files.push_back(entry.path());
        return files;
    }

    fs::path root_ = test_support::freshTestFolder("zanthorel_desktop_bridge");
    // Initialised from root_, so it must stay declared after it.
    ze::ScopedEngine engine_{engineWritingTo(root_ / "data")};
    std::vector<std::string> log_;
};

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// Sharing twice in the same second keeps both pictures; each copy is logged with its path.
TEST_F(DesktopBridgeTest, ShareCopiesThePictureUnderANewNameEachTime) {
    zanthorel::host::DesktopBridge bridge((root_ / "Pictures").string());
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // bridge reads them.
    std::ofstream(root_ / "Image_Save.png", std::ios::binary) << "first";
    bridge.openShareSheet((root_ / "Image_Save.png").string());
    std::ofstream(root_ / "Image_Save.png", std::ios::binary) << "second";
    bridge.openShareSheet((root_ / "Image_Save.png").string());

    auto files = pictures();
    ASSERT_EQ(files.size(), 2u);
    for (const fs::path& file : files) {
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(file.filename().string().rfind("zanthorel-", 0), 0u) << file;
        EXPECT_EQ(file.extension(), ".png");
    }
    // Directory order is unspecified, so the contents tell which copy is which. Both names are
    // references into files, which is what lets the next line compare addresses.
    const fs::path& second = contents(files[0]) == "second" ? files[0] : files[1];
    const fs::path& first = &second == &files[0] ? files[1] : files[0];
    EXPECT_EQ(contents(first), "first");
    EXPECT_EQ(contents(second), "second");
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_EQ(log_[0], "Share: picture saved as " + first.string());
    EXPECT_EQ(log_[1], "Share: picture saved as " + second.string());
}

// The copy into the pictures folder is written whole or not at all: on a full disk the old copy
// left a truncated picture there.
TEST_F(DesktopBridgeTest, ACopyThatStopsHalfWayLeavesNoPicture) {
    zanthorel::host::DesktopBridge bridge((root_ / "Pictures").string());
    std::ofstream(root_ / "Image_Save.png", std::ios::binary) << std::string(4096, 'p');
    // Created up front so that an empty listing means nothing was left behind, not that the folder
    // is absent.
    fs::create_directories(root_ / "Pictures");
    {
        // The 4096-byte source is written before the limit starts, so only the copy hits it, after
        // 1024 bytes.
        FileSizeLimit fullDisk(1024);
        bridge.openShareSheet((root_ / "Image_Save.png").string());
    }
    EXPECT_TRUE(pictures().empty());
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0].rfind("Share: cannot copy ", 0), 0u) << log_[0];
}

TEST_F(DesktopBridgeTest, ShareWithoutAPictureOnlyLogs) {
    zanthorel::host::DesktopBridge bridge((root_ / "Pictures").string());
    bridge.openShareSheet((root_ / "missing.png").string());
    EXPECT_TRUE(pictures().empty());
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("missing.png"), std::string::npos);
}

// The ad is one log line; the back key is logged by the game, not the desktop.
TEST_F(DesktopBridgeTest, AdOnlyLogsAndTheBackKeyDoesNothing) {
    zanthorel::host::DesktopBridge bridge((root_ / "Pictures").string());
    bridge.showFullScreenAd();
    bridge.mainActivityBackKey();
    // One line after two calls shows that the back key added none.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], "Full-screen ad: none on the desktop");
    EXPECT_TRUE(pictures().empty());
}
