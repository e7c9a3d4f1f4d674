// Stored settings with an atomic flush, the log and trace, and seeded random numbers.
#include "engine_fixture.h"
#include "tests/support/file_faults.h"

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/platform/message_box.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/platform/trace.h"

#include <filesystem>
#include <fstream>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SettingsTest : public EngineTest {
protected:
    std::string path() const { return ze::writablePath() + ze::UserDefault::fileName(); }
};

TEST_F(SettingsTest, ValuesSurviveAFlushAndAReload) {
    ze::UserDefault& settings = ze::userDefault();
    settings.setBoolForKey("isAdColonyAdAvailable", true);
    settings.setIntegerForKey("count", 42);
    settings.setStringForKey("name", "Apple");
    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(namesIn(ze::writablePath()), std::vector<std::string>{ze::UserDefault::fileName()});
    settings.reload();
    EXPECT_TRUE(settings.getBoolForKey("isAdColonyAdAvailable"));
    EXPECT_EQ(settings.getIntegerForKey("count"), 42);
    EXPECT_EQ(settings.getStringForKey("name"), "Apple");
    EXPECT_EQ(settings.getIntegerForKey("name", 7), 7); // wrong type gives the default
}

TEST_F(SettingsTest, AValueNotYetFlushedIsWrittenAtShutdown) {
    ze::userDefault().setIntegerForKey("sound", 0);
    const std::string file = path();
    ze::shutdownEngine();
    EXPECT_NE(readFile(file).find("\"sound\": 0"), std::string::npos) << readFile(file);
}

TEST_F(SettingsTest, AFailedWriteLeavesTheOldFileWhole) {
    ze::UserDefault& settings = ze::userDefault();
    settings.setIntegerForKey("count", 1);
    ASSERT_TRUE(settings.flush());
    std::string before = readFile(path());
    settings.setIntegerForKey("count", 2);
    {
        FileSizeLimit fullDisk(1); // the new file cannot be written whole
        EXPECT_FALSE(settings.flush());
    }
    EXPECT_EQ(readFile(path()), before);
    EXPECT_EQ(logLines_.size(), 1u);
    EXPECT_EQ(namesIn(ze::writablePath()), std::vector<std::string>{ze::UserDefault::fileName()});
}

TEST_F(SettingsTest, ABrokenFileGivesOneLogLineAndEmptySettings) {
    std::ofstream(path()) << "{\"count\": 3, broken";
    ze::userDefault().reload();
    EXPECT_EQ(ze::userDefault().getIntegerForKey("count", -1), -1);
    EXPECT_EQ(logLines_.size(), 1u);
}

// The settings file replaced by something that is not a file: one log line and empty settings
// (a folder there crashed the old reader, a FIFO blocked it for ever); a flush puts a file back.
TEST_F(SettingsTest, AFileThatIsNoFileGivesOneLogLineAndEmptySettings) {
    for (const auto& special : kSpecialFiles) {
        makeSpecialFile(path(), special.kind);
        logLines_.clear();
        ze::userDefault().reload();
        EXPECT_EQ(ze::userDefault().getIntegerForKey("count", -1), -1) << special.label;
        ASSERT_EQ(logLines_.size(), 1u) << special.label;
        EXPECT_NE(logLines_[0].find(path()), std::string::npos) << logLines_[0];
    }
    ze::userDefault().setIntegerForKey("count", 4);
    ASSERT_TRUE(ze::userDefault().flush());
    ze::userDefault().reload();
    EXPECT_EQ(ze::userDefault().getIntegerForKey("count", -1), 4);
}

// Before a writable folder is known nothing is read from or written to the current folder.
TEST(SettingsWithoutAFolder, NothingIsReadFromOrWrittenToTheCurrentFolder) {
    // CTest runs each case in a process of its own; in one run of the whole program an engine
    // test before this one has set a folder.
    if (!ze::writablePath().empty()) GTEST_SKIP() << "a writable folder was set earlier in this process";
    const std::filesystem::path here = std::filesystem::current_path();
    std::ofstream(here / ze::UserDefault::fileName()) << "{\"count\": 5}";
    ze::userDefault().reload();
    EXPECT_EQ(ze::userDefault().getIntegerForKey("count", -1), -1);
    ze::userDefault().setIntegerForKey("count", 6);
    EXPECT_FALSE(ze::userDefault().flush());
    EXPECT_EQ(readFile((here / ze::UserDefault::fileName()).string()), "{\"count\": 5}");
    std::filesystem::remove(here / ze::UserDefault::fileName());
    ze::userDefault().reload();
}

// A settings file is a flat object; one nested deeper than a small limit is refused whole (it
// would be rewritten on every flush, and a very deep one overflows the stack).
TEST_F(SettingsTest, DeeplyNestedFileIsRefused) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const struct {
        std::string text;
        bool kept;
    } cases[] = {
        {"{\"count\": 3, \"deep\": " + nested(15) + "}", true},
        {"{\"count\": 3, \"text\": \"" + std::string(100, '[') + "\\\"{\"}", true}, // brackets in a string
        {"{\"count\": 3, \"deep\": " + nested(16) + "}", false},
        {"{\"count\": 3, \"deep\": " + nested(20000) + "}", false},
        {"{\"count\": 3, \"deep\": " + std::string(1000000, '[') + "}", false},
    };
    for (const auto& c : cases) {
        std::ofstream(path()) << c.text;
        logLines_.clear();
        ze::userDefault().reload();
        EXPECT_EQ(ze::userDefault().getIntegerForKey("count", -1), c.kept ? 3 : -1) << c.text.substr(0, 40);
        EXPECT_EQ(logLines_.size(), c.kept ? 0u : 1u) << c.text.substr(0, 40);
    }
}

class LogTest : public EngineTest {};

TEST_F(LogTest, EachLogLineIsAlsoTraced) {
    std::vector<std::string> traced;
    ze::setTraceSink([&](double, std::string_view kind, std::string_view details) {
        traced.push_back(std::string(kind) + " " + std::string(details));
    });
    ze::log("ccp(POSX*%2.0f,POSY*%2.0f)", 512.0, 384.0);
    ze::messageBox("no network", "Sorry");
    ze::setTraceSink({});
    EXPECT_EQ(logLines_, (std::vector<std::string>{"ccp(POSX*512,POSY*384)", "Sorry: no network"}));
    EXPECT_EQ(traced, (std::vector<std::string>{"log ccp(POSX*512,POSY*384)", "log Sorry: no network"}));
}

TEST(Random, OneSeedReplaysBothSources) {
    auto draw = [] {
        std::vector<std::uint32_t> out;
        for (int i = 0; i < 50; ++i) {
            int r = ze::rand();
            EXPECT_GE(r, 0);
            EXPECT_LE(r, ze::kRandMax);
            out.push_back(static_cast<std::uint32_t>(r));
            out.push_back(ze::arc4random());
        }
        return out;
    };
    ze::seedRandom(7);
    auto first = draw();
    ze::seedRandom(7);
    EXPECT_EQ(draw(), first);
    ze::seedRandom(8);
    EXPECT_NE(draw(), first);
}

} // namespace
