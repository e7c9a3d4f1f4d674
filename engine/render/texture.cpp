#include "engine/render/texture.h"

#include "engine/core/director.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"

#include <SDL.h>

namespace ze {

namespace {

// Counts renderers; 0 while none is alive.
unsigned g_liveGeneration = 0;
unsigned g_lastGeneration = 0;

// True when no pixel of the surface lets anything through.
bool isOpaqueSurface(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (!SDL_ISPIXELFORMAT_ALPHA(format->format) || format->Amask == 0) return true;
    if (format->BytesPerPixel != 4) return false;
    bool opaque = true;
    if (SDL_LockSurface(surface) != 0) return false;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & format->Amask) != format->Amask) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

} // namespace

void Texture::rendererCreated() {
    g_liveGeneration = ++g_lastGeneration;
}

void Texture::rendererDestroyed() {
    g_liveGeneration = 0;
}

std::shared_ptr<Texture> Texture::createFromSurface(SDL_Surface* surface, std::string name) {
    Renderer* renderer = director().renderer();
    if (!renderer || !surface) {
        log("ze: cannot make texture \"%s\": %s", name.c_str(), renderer ? "no picture" : "no renderer");
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer->sdl(), surface);
    if (!texture) {
        log("ze: cannot make texture \"%s\": %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto made = std::make_shared<Texture>(texture, surface->w, surface->h, std::move(name));
    made->opaque_ = isOpaqueSurface(surface);
    return made;
}

Texture::Texture(SDL_Texture* texture, int width, int height, std::string name)
    : texture_(texture), width_(width), height_(height), name_(std::move(name)),
      generation_(g_liveGeneration) {}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    SDL_SetTextureScaleMode(texture_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

Texture::~Texture() {
    if (generation_ != 0 && generation_ == g_liveGeneration) SDL_DestroyTexture(texture_);
}

} // namespace ze
