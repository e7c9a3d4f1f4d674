#pragma once
// The framing of a PNG file: its signature, the big-endian numbers it stores and its chunks.
// The engine's screenshot encoder and the content tools' picture writer both build on it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ze {

// The eight bytes every PNG file starts with.
inline constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// A 32-bit number as PNG stores every length, size and checksum: most significant byte first.
inline std::uint32_t readBigEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

// Bytes is the buffer a file is built in: std::string or std::vector<std::uint8_t>.
template <typename Bytes> void appendBigEndian32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<typename Bytes::value_type>(value >> shift & 0xff));
}

// The CRC-32 that closes a chunk, taken over its four-letter type and its data.
std::uint32_t pngChunkCrc(std::string_view type, const void* data, std::size_t size);

// Appends one chunk: the data's length, the four-letter type, the data and their CRC.
template <typename Bytes> void appendPngChunk(Bytes& out, std::string_view type, const Bytes& data) {
    appendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    appendBigEndian32(out, pngChunkCrc(type, data.data(), data.size()));
}

} // namespace ze
