// Reading only regular files of a sensible size, and the one safe way of writing a file.
#include "engine_fixture.h"
#include "file_faults.h"

#include "engine/platform/file_reader.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings.h"

#include <SDL_rwops.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using FileAccessTest = EngineTest;

// A folder, a FIFO, a device and a huge sparse file are refused at once, whether read whole or
// streamed; on the old reader they crashed it, blocked it for ever or filled the memory.
TEST_F(FileAccessTest, OnlyRegularFilesOfTheirKindsSizeAreRead) {
    const std::string path = dir_ + "/thing";
    for (const auto& special : kSpecialFiles) {
        makeSpecialFile(path, special.kind);
        ze::FileError error;
        EXPECT_FALSE(ze::readRegularFile(path, ze::FileKind::Skeleton, error)) << special.label;
        EXPECT_FALSE(error.missing) << special.label;
        EXPECT_NE(error.text.find(path), std::string::npos) << error.text;
        EXPECT_EQ(ze::openRegularFileStream(path, ze::FileKind::Sound, error), nullptr) << special.label;
        EXPECT_FALSE(error.text.empty()) << special.label;
    }

    fs::remove_all(path);
    ze::FileError error;
    EXPECT_FALSE(ze::readRegularFile(path, ze::FileKind::Atlas, error));
    EXPECT_TRUE(error.missing);

    // At the limit it is read, one byte more is refused; a link to a regular file is followed.
    const std::size_t limit = ze::maxFileBytes(ze::FileKind::Atlas);
    std::ofstream(path, std::ios::binary) << std::string(limit, 'a');
    fs::create_symlink(path, dir_ + "/link");
    const auto text = ze::readRegularFile(dir_ + "/link", ze::FileKind::Atlas, error);
    ASSERT_TRUE(text) << error.text;
    EXPECT_EQ(text->size(), limit);
    std::ofstream(path, std::ios::app) << 'a';
    EXPECT_FALSE(ze::readRegularFile(path, ze::FileKind::Atlas, error));
    EXPECT_NE(error.text.find("larger than 1 MiB"), std::string::npos) << error.text;

    SDL_RWops* stream = ze::openRegularFileStream(path, ze::FileKind::Sound, error);
    ASSERT_NE(stream, nullptr) << error.text;
    EXPECT_EQ(SDL_RWsize(stream), static_cast<Sint64>(limit + 1));
    SDL_RWclose(stream);
}

// A link planted where the old writer put its temporary file ("NAME.tmp") pointed the write at
// any file the game may write; now the temporary file is new and exclusive, so the link's target
// is untouched and the final name is a plain file.
TEST_F(FileAccessTest, AWriteNeverFollowsALinkPlantedBesideIt) {
    const std::string victim = dir_ + "/victim.txt";
    std::ofstream(victim) << "keep me";
    const std::string path = ze::writablePath() + "Image_Save.png";
    fs::create_symlink(victim, path + ".tmp");
    ASSERT_TRUE(ze::writeFileAtomically(path, "new picture"));
    EXPECT_EQ(readFile(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(readFile(path), "new picture");

    // A link at the final name is replaced, not written through.
    fs::remove(path);
    fs::create_symlink(victim, path);
    ASSERT_TRUE(ze::writeFileAtomically(path, "newer picture"));
    EXPECT_EQ(readFile(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(namesIn(ze::writablePath()), (std::vector<std::string>{"Image_Save.png", "Image_Save.png.tmp"}));
}

TEST_F(FileAccessTest, AWriteThatMustNotOverwriteLeavesAnExistingFileAlone) {
    const std::string path = ze::writablePath() + "shared.png";
    ASSERT_TRUE(ze::writeFileAtomically(path, "first", ze::Overwrite::No));
    EXPECT_FALSE(ze::writeFileAtomically(path, "second", ze::Overwrite::No));
    EXPECT_EQ(readFile(path), "first");
    EXPECT_EQ(namesIn(ze::writablePath()), std::vector<std::string>{"shared.png"});
    EXPECT_TRUE(ze::writeFileAtomically(path, "third"));
    EXPECT_EQ(readFile(path), "third");
}

// The settings file replaced by something that is not a file: one log line and empty settings
// (a folder there crashed the old reader, a FIFO blocked it for ever); a flush puts a file back.
TEST_F(FileAccessTest, SettingsThatAreNoFileGiveOneLogLineAndEmptySettings) {
    const std::string path = ze::writablePath() + ze::UserDefault::fileName();
    for (const auto& special : kSpecialFiles) {
        makeSpecialFile(path, special.kind);
        logLines_.clear();
        ze::userDefault().reload();
        EXPECT_EQ(ze::userDefault().getIntegerForKey("count", -1), -1) << special.label;
        ASSERT_EQ(logLines_.size(), 1u) << special.label;
        EXPECT_NE(logLines_[0].find(path), std::string::npos) << logLines_[0];
    }
    ze::userDefault().setIntegerForKey("count", 4);
    ASSERT_TRUE(ze::userDefault().flush());
    ze::userDefault().reload();
    EXPECT_EQ(ze::userDefault().getIntegerForKey("count", -1), 4);
}

// Before a writable folder is known nothing is read from or written to the current folder.
TEST(FileAccessWithoutEngine, NoWritableFolderMeansNoSettingsFile) {
    // CTest runs each case in a process of its own; in one run of the whole program an engine
    // test before this one has set a folder.
    if (!ze::writablePath().empty()) GTEST_SKIP() << "a writable folder was set earlier in this process";
    const fs::path here = fs::current_path();
    std::ofstream(here / ze::UserDefault::fileName()) << "{\"count\": 5}";
    ze::userDefault().reload();
    EXPECT_EQ(ze::userDefault().getIntegerForKey("count", -1), -1);
    ze::userDefault().setIntegerForKey("count", 6);
    EXPECT_FALSE(ze::userDefault().flush());
    EXPECT_EQ(readFile((here / ze::UserDefault::fileName()).string()), "{\"count\": 5}");
    fs::remove(here / ze::UserDefault::fileName());
    ze::userDefault().reload();
}

} // namespace
