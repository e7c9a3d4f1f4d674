// Reading only regular files of a sensible size, and the one safe way of writing a file.
#include "engine_fixture.h"
#include "tests/support/file_faults.h"

#include "engine/platform/file_reader.h"
#include "engine/platform/file_utils.h"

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

TEST_F(FileAccessTest, AWriteThatMustNotOverwriteLeavesAnExistingFileAlone) {
    const std::string path = ze::writablePath() + "shared.png";
    ASSERT_TRUE(ze::writeFileAtomically(path, "first", ze::Overwrite::No));
    EXPECT_FALSE(ze::writeFileAtomically(path, "second", ze::Overwrite::No));
    EXPECT_EQ(readFile(path), "first");
    EXPECT_EQ(namesIn(ze::writablePath()), std::vector<std::string>{"shared.png"});
    EXPECT_TRUE(ze::writeFileAtomically(path, "third"));
    EXPECT_EQ(readFile(path), "third");
}

} // namespace
