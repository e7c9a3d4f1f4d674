/*
 * Writes and reads small pictures through SDL surfaces in one fixed format, RGBA32, so that bytes
 * mean the same on every platform.
 */
#include "pictures.h"

#include <SDL_image.h>
#include <SDL_surface.h>

namespace test_support {

void writePng(const std::filesystem::path& file, int width, int height, SDL_Color color,
              std::initializer_list<FilledRect> rects) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // A null rectangle fills the whole surface. Fills replace pixels without blending, so a later
    // rectangle wins where two overlap.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    for (const FilledRect& rect : rects)
        SDL_FillRect(surface, &rect.area,
                     SDL_MapRGBA(surface->format, rect.color.r, rect.color.g, rect.color.b, rect.color.a));
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
}

std::vector<Uint8> readRgba(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return {};
    // The file may hold another pixel format, such as a palette, so it is converted before its
    // bytes are read.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    std::vector<Uint8> bytes;
    bytes.reserve(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because the pitch can be larger than width x 4.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        bytes.insert(bytes.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return bytes;
}

} // namespace test_support
