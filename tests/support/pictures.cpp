#include "pictures.h"

#include <SDL_image.h>
#include <SDL_surface.h>

namespace test_support {

void writePng(const std::filesystem::path& file, int width, int height, SDL_Color color,
              std::initializer_list<FilledRect> rects) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    for (const FilledRect& rect : rects)
        SDL_FillRect(surface, &rect.area,
                     SDL_MapRGBA(surface->format, rect.color.r, rect.color.g, rect.color.b, rect.color.a));
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
}

} // namespace test_support
