/*
 * Converts between cairo surfaces, RGBA images in memory and PNG bytes. Surfaces lose their
 * premultiplied alpha on the way in, and images keep straight alpha from then on. The encoder
 * writes one fixed form, 8 bit RGBA with Paeth rows, while the decoder also takes grey, RGB and
 * palette pictures and expands them to RGBA. Both directions share the same Paeth predictor, so a
 * change to it affects reading and writing alike.
 */
#include "content/common/png.h"

#include "engine/formats/png_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace content {
namespace {

// Picks whichever of left (a), above (b) and upper left (c) lies nearest to a + b - c. For 100,
// 120 and 110 the estimate is 110, so c wins. Ties go to a, then b; this order is part of the PNG
// format, and other readers would decode wrong colours if it changed.
uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

} // namespace

// The surface must hold 32 bit ARGB pixels. The image keeps the surface's full size, but the outer
// `border` pixels on each side stay fully transparent.
Image imageFromSurface(cairo_surface_t* surface, int border) {
    // Cairo may still have drawing pending; its pixels may be read directly only after a flush.
    cairo_surface_flush(surface);
    Image image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    // Rows can be padded, so they are stepped by the stride and not by width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    for (int y = border; y < image.height - border; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = border; x < image.width - border; ++x) {
            const uint32_t argb = row[x];
            const uint32_t a = argb >> 24;
            // The pixel is already zero, and the division below needs a non-zero alpha.
            if (a == 0) continue;
            uint8_t* px = image.at(x, y);
            const uint32_t channels[3] = {(argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff};
            // Undoes the premultiplication with rounding: 64 at alpha 128 gives (64 * 255 + 64) /
            // 128 = 128. The minimum keeps a channel larger than its alpha from wrapping.
            for (int c = 0; c < 3; ++c)
                px[c] = static_cast<uint8_t>(std::min(255u, (channels[c] * 255 + a / 2) / a));
            px[3] = static_cast<uint8_t>(a);
        }
    }
    return image;
}

std::vector<uint8_t> encodePng(const Image& image) {
    // Filter every row with Paeth: cheap and compresses smooth cartoon art well.
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    // Each row carries one extra byte in front for its filter type, so a picture 10 pixels wide
    // takes 41 bytes a row.
    std::vector<uint8_t> raw((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        uint8_t* out = &raw[(rowBytes + 1) * y];
        out[0] = 4;
        const uint8_t* cur = image.rgba.data() + rowBytes * y;
        const uint8_t* up = y > 0 ? cur - rowBytes : nullptr;
        for (size_t i = 0; i < rowBytes; ++i) {
            // Neighbours are the same channel one pixel away, hence the step of 4. Those outside
            // the picture count as 0, as the decoder assumes too.
            const int a = i >= 4 ? cur[i - 4] : 0;
            const int b = up ? up[i] : 0;
            const int c = (up && i >= 4) ? up[i - 4] : 0;
            // The difference wraps modulo 256: 5 - 250 is stored as 11, and 11 + 250 wraps back to
            // 5.
            out[1 + i] = static_cast<uint8_t>(cur[i] - paeth(a, b, c));
        }
    }
    // The bound covers the worst case; compress2 then replaces it with the real length, to which
    // the buffer is cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<uint8_t> out(ze::kPngSignature.begin(), ze::kPngSignature.end());
    std::vector<uint8_t> header;
    ze::appendBigEndian32(header, static_cast<uint32_t>(image.width));
    ze::appendBigEndian32(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bit, RGBA, deflate, adaptive filters, no interlace
    // The header chunk must come first and IEND last.
    ze::appendPngChunk(out, "IHDR", header);
    ze::appendPngChunk(out, "IDAT", packed);
    ze::appendPngChunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> encodeSurfacePng(cairo_surface_t* surface) {
    return encodePng(imageFromSurface(surface));
}

// Returns nothing for input that is damaged or of an unsupported kind. Chunks are gathered first,
// then the pixel data is inflated as a whole and unfiltered row by row.
std::optional<Image> decodePng(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 8 || !std::equal(ze::kPngSignature.begin(), ze::kPngSignature.end(), bytes.begin()))
        return std::nullopt;
    Image image;
    int colourType = -1;
    std::vector<uint8_t> packed, palette, paletteAlpha;
    for (size_t pos = 8; pos + 12 <= bytes.size();) {
        const uint32_t length = ze::readBigEndian32(&bytes[pos]);
        // The loop condition leaves at least 12 bytes for length, type and checksum, so the
        // subtraction cannot go below zero, and a huge length cannot overflow as it could in a
        // sum.
        if (length > bytes.size() - pos - 12) return std::nullopt;
        const char* type = reinterpret_cast<const char*>(&bytes[pos + 4]);
        const uint8_t* data = &bytes[pos + 8];
        if (std::memcmp(type, "IHDR", 4) == 0) {
            // Only 8 bit samples without interlacing pass; the row arithmetic below relies on
            // whole bytes and rows in order.
            if (length != 13 || data[8] != 8 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return std::nullopt;
            image.width = static_cast<int>(ze::readBigEndian32(data));
            image.height = static_cast<int>(ze::readBigEndian32(data + 4));
            colourType = data[9];
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            palette.assign(data, data + length);
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            paletteAlpha.assign(data, data + length);
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The IDAT chunks are slices of a single zlib stream, so they are joined before
            // inflating.
            packed.insert(packed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        // Chunks of other types are skipped here as well.
        pos += 12 + length;
    }
    // Bytes per pixel for each colour type. Without a header the type is still -1, which gives 0
    // and is refused below.
    const int channels = colourType == 0   ? 1
                         : colourType == 2 ? 3
                         : colourType == 3 ? 1
                         : colourType == 4 ? 2
                         : colourType == 6 ? 4
                                           : 0;
    // Sizes of 2^31 and more turn negative in the cast and fail here too. The upper limit caps the
    // RGBA buffer at 1 GiB.
    if (channels == 0 || image.width <= 0 || image.height <= 0 || image.width > 16384 || image.height > 16384)
        return std::nullopt;
    const size_t rowBytes = static_cast<size_t>(image.width) * channels;
    std::vector<uint8_t> raw((rowBytes + 1) * image.height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // Too much data makes uncompress fail, and too little shows in rawSize, so every row is
    // complete from here on.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return std::nullopt;

    // The zeroed row stands in for the one above the first.
    std::vector<uint8_t> prev(rowBytes, 0), cur(rowBytes);
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* in = &raw[(rowBytes + 1) * y];
        const uint8_t filter = in[0];
        for (size_t i = 0; i < rowBytes; ++i) {
            const int a = i >= static_cast<size_t>(channels) ? cur[i - channels] : 0;
            const int b = prev[i];
            const int c = i >= static_cast<size_t>(channels) ? prev[i - channels] : 0;
            int predictor = 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                predictor = a;
                break;
            case 2:
                predictor = b;
                break;
            case 3:
                // The sum is taken as int, so 200 and 100 average to 150 without wrapping.
                predictor = (a + b) / 2;
                break;
            case 4:
                predictor = paeth(a, b, c);
                break;
            default:
                return std::nullopt;
            }
            cur[i] = static_cast<uint8_t>(in[1 + i] + predictor);
        }
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* s = &cur[static_cast<size_t>(x) * channels];
            uint8_t* d = image.at(x, y);
            switch (colourType) {
            case 0:
                d[0] = d[1] = d[2] = s[0];
                d[3] = 255;
                break;
            case 2:
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
                d[3] = 255;
                break;
            case 4:
                d[0] = d[1] = d[2] = s[0];
                d[3] = s[1];
                break;
            case 6:
                std::memcpy(d, s, 4);
                break;
            case 3: {
                const size_t index = s[0];
                // Tests the last byte of the entry: index 85 reads bytes 255 to 257, so the
                // palette needs at least 258.
                if (index * 3 + 2 >= palette.size()) return std::nullopt;
                d[0] = palette[index * 3];
                d[1] = palette[index * 3 + 1];
                d[2] = palette[index * 3 + 2];
                // The alpha table may be shorter than the palette; the remaining colours are
                // opaque.
                d[3] = index < paletteAlpha.size() ? paletteAlpha[index] : 255;
                break;
            }
            }
        }
        // The old contents left in cur do no harm, as each byte is rewritten before a later one
        // reads it.
        std::swap(prev, cur);
    }
    return image;
}

// A file that cannot be opened and one that cannot be decoded give the same empty result.
std::optional<Image> readPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodePng(bytes);
}

} // namespace content
