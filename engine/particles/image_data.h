#pragma once
// Decoding of an embedded image: base64 text of a gzip- or zlib-compressed file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ze {

using Bytes = std::vector<std::uint8_t>;

// Whitespace is ignored; null on any other character outside the base64 alphabet.
std::optional<Bytes> decodeBase64(std::string_view text);

// Accepts gzip and zlib streams (told apart by their headers). Null when the stream is broken
// or would inflate beyond `maxSize`, which keeps a tiny file from claiming gigabytes.
std::optional<Bytes> inflateBytes(const Bytes& compressed, std::size_t maxSize);

// Both steps, with the size limit for embedded particle textures.
std::optional<Bytes> decodeEmbeddedImage(std::string_view base64Text);

} // namespace ze
