#include "engine/render/png_encoder.h"

#include <SDL.h>

#if ZE_HAS_ZLIB
#include "engine/formats/png_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <thread>
#include <vector>
#else
#include <SDL_image.h>
#endif

namespace ze {

#if ZE_HAS_ZLIB

namespace {

constexpr int kBytesPerPixel = 4;
constexpr unsigned char kSubFilter = 1;

// A band of rows, each with the SUB filter, deflated on its own (raw, without the zlib frame)
// so that the bands compress in parallel: each starts afresh and every band but the last ends
// on a byte boundary without closing the stream, so their bytes join into one deflate stream.
struct Band {
    int firstRow = 0, endRow = 0;
    bool last = false;
    std::string deflated;
    uLong adler = 0;       // of the filtered bytes
    std::size_t bytes = 0; // filtered bytes
    bool ok = false;
};

void compressBand(const SDL_Surface& surface, Band& band) {
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(surface.w) * kBytesPerPixel;
    std::vector<unsigned char> filtered(rowBytes * static_cast<std::size_t>(band.endRow - band.firstRow));
    unsigned char* out = filtered.data();
    for (int y = band.firstRow; y < band.endRow; ++y) {
        const auto* row = static_cast<const unsigned char*>(surface.pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface.pitch;
        *out++ = kSubFilter;
        for (std::size_t i = 0; i < rowBytes - 1; ++i)
            *out++ = static_cast<unsigned char>(row[i] - (i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0));
    }
    band.bytes = filtered.size();
    band.adler = adler32(adler32(0, nullptr, 0), filtered.data(), static_cast<uInt>(filtered.size()));

    // The fastest level, with runs only: on screenshots as small as the default matcher's
    // output and faster.
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_RLE) != Z_OK) return;
    band.deflated.resize(deflateBound(&z, static_cast<uLong>(filtered.size())) + 16);
    z.next_in = filtered.data();
    z.avail_in = static_cast<uInt>(filtered.size());
    z.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    z.avail_out = static_cast<uInt>(band.deflated.size());
    const int result = deflate(&z, band.last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = band.last ? result == Z_STREAM_END : result == Z_OK && z.avail_in == 0;
    band.deflated.resize(z.total_out);
    deflateEnd(&z);
}

// Always two bands, whatever the machine, so that the same pixels give the same bytes
// everywhere; the encode shares the machine with whatever waits for it.
int bandCount(int rows) {
    constexpr int kBands = 2;
    return std::clamp(rows, 1, kBands);
}

} // namespace

// Written by hand rather than through libpng so that the deflate, nearly all of the time, runs
// on two threads: a screenshot is saved while the game waits.
std::string encodePng(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0 || !surface->pixels) return {};
    std::vector<Band> bands(static_cast<std::size_t>(bandCount(surface->h)));
    const int count = static_cast<int>(bands.size());
    for (int i = 0; i < count; ++i) {
        bands[i].firstRow = surface->h * i / count;
        bands[i].endRow = surface->h * (i + 1) / count;
        bands[i].last = i == count - 1;
    }
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < bands.size(); ++i)
        helpers.emplace_back(compressBand, std::cref(*surface), std::ref(bands[i]));
    compressBand(*surface, bands[0]);
    for (std::thread& helper : helpers)
        helper.join();
    if (!std::all_of(bands.begin(), bands.end(), [](const Band& band) { return band.ok; })) return {};

    std::string header;
    appendBigEndian32(header, static_cast<std::uint32_t>(surface->w));
    appendBigEndian32(header, static_cast<std::uint32_t>(surface->h));
    header += std::string_view("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, filtered, not interlaced

    // The zlib frame: a header for the fastest level, the joined bands, the Adler-32 of it all.
    std::string data("\x78\x01", 2);
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : bands) {
        data += band.deflated;
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.bytes));
    }
    appendBigEndian32(data, static_cast<std::uint32_t>(adler));

    std::string bytes(kPngSignature.begin(), kPngSignature.end());
    appendPngChunk(bytes, "IHDR", header);
    appendPngChunk(bytes, "IDAT", data);
    appendPngChunk(bytes, "IEND", {});
    return bytes;
}

#else

// Where zlib is not used (the browser build), SDL_image's encoder serves.
std::string encodePng(SDL_Surface* surface) {
    // Room for the worst case, an incompressible picture: the pixels, a filter byte per row, and
    // the PNG and zlib framing.
    const size_t bound = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h) * 101 / 100 +
                         static_cast<size_t>(surface->h) + 65536;
    std::string bytes(bound, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!out || IMG_SavePNG_RW(surface, out, 0) != 0) {
        if (out) SDL_RWclose(out);
        return {};
    }
    bytes.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    return bytes;
}

#endif

} // namespace ze
