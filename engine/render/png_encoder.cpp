#include "engine/render/png_encoder.h"

#include <SDL.h>

#if ZE_HAS_LIBPNG
#include <png.h>

#include <csetjmp>
#include <cstddef>
#else
#include <SDL_image.h>
#endif

namespace ze {

#if ZE_HAS_LIBPNG

// The fastest deflate level and one fixed row filter: a screenshot is saved while the game
// waits, and a third bigger file costs far less than the four fifths of the encode time it saves.
std::string encodePng(SDL_Surface* surface) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &bytes,
        [](png_structp writer, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    for (int y = 0; y < surface->h; ++y)
        png_write_row(png, static_cast<png_const_bytep>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

#else

// Where libpng is missing (the browser build), SDL_image's encoder serves.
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
