/*
 * Turns base64 text into the bytes of an image file in two stages: decodeBase64 rebuilds the
 * compressed bytes, and inflateBytes unpacks them through zlib in fixed chunks.
 * decodeEmbeddedImage chains the two with a limit of 16 MiB. A failure in either stage gives null.
 */
#include "engine/particles/image_data.h"

#include <zlib.h>

#include <array>

namespace ze {
namespace {

constexpr std::size_t kMaxEmbeddedImageSize = 16u << 20;

// Indexed by character: 'A' gives 0, '/' gives 63, and -1 marks everything outside the alphabet.
constexpr std::array<std::int8_t, 256> makeBase64Table() {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto kBase64 = makeBase64Table();

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::optional<Bytes> decodeBase64(std::string_view text) {
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    bool padding = false;
    for (const char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int value = kBase64[static_cast<unsigned char>(c)];
        if (value < 0 || padding) return std::nullopt;
        // Example: 'T' is 19 and 'W' is 22, so bits becomes 19 * 64 + 22 = 1238 with 12 bits held.
        // The top 8 give 77, and the mask keeps the low 4 bits, 6, for the next character.
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<std::uint8_t>(bits >> bitCount));
            bits &= (1u << bitCount) - 1;
        }
    }
    return out;
}

std::optional<Bytes> inflateBytes(const Bytes& compressed, std::size_t maxSize) {
    z_stream stream{};
    // 15 window bits + 32: detect a zlib or a gzip header automatically.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());

    Bytes out;
    std::array<std::uint8_t, 16384> chunk;
    // A truncated stream ends with Z_BUF_ERROR once no more progress is possible.
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const std::size_t produced = chunk.size() - stream.avail_out;
        // Checked before the append, so out never exceeds maxSize; exactly maxSize still passes.
        // The error status makes the final test return null.
        if (out.size() + produced > maxSize) {
            status = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    }
    // Every way out of the loop passes here, which frees zlib's state.
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

std::optional<Bytes> decodeEmbeddedImage(std::string_view base64Text) {
    const std::optional<Bytes> compressed = decodeBase64(base64Text);
    if (!compressed || compressed->empty()) return std::nullopt;
    return inflateBytes(*compressed, kMaxEmbeddedImageSize);
}

} // namespace ze
