// PNG chunks as the screenshot encoder and the content tools write them: length, type, data and
// the CRC, checked against the bytes of well-known chunks, in both buffers files are built in.
#include "engine/formats/png_chunks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct ChunkCase {
    const char* type;
    std::vector<std::uint8_t> data;
    std::vector<std::uint8_t> chunk;
};

const ChunkCase kChunks[] = {
    // No data: the CRC is still taken over the type.
    {"IEND", {}, {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82}},
    // One RGBA pixel, 8 bits a channel.
    {"IHDR",
     {0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0},
     {0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0, 0x1f, 0x15, 0xc4, 0x89}},
};

TEST(PngChunks, AVectorGetsTheBytesOfKnownChunks) {
    for (const ChunkCase& c : kChunks) {
        std::vector<std::uint8_t> out(ze::kPngSignature.begin(), ze::kPngSignature.end());
        ze::appendPngChunk(out, c.type, c.data);
        std::vector<std::uint8_t> expected(ze::kPngSignature.begin(), ze::kPngSignature.end());
        expected.insert(expected.end(), c.chunk.begin(), c.chunk.end());
        EXPECT_EQ(out, expected) << c.type;
    }
}

TEST(PngChunks, AStringGetsTheSameBytes) {
    for (const ChunkCase& c : kChunks) {
        std::string out;
        ze::appendPngChunk(out, c.type, std::string(c.data.begin(), c.data.end()));
        EXPECT_EQ(out, std::string(c.chunk.begin(), c.chunk.end())) << c.type;
    }
}

TEST(PngChunks, BigEndianNumbersKeepTheirHighBits) {
    std::string out;
    ze::appendBigEndian32(out, 0x89abcdefu);
    EXPECT_EQ(out, "\x89\xab\xcd\xef");
    EXPECT_EQ(ze::readBigEndian32(reinterpret_cast<const unsigned char*>(out.data())), 0x89abcdefu);
}

} // namespace
