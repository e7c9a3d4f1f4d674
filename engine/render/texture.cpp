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
    return std::make_shared<Texture>(texture, surface->w, surface->h, std::move(name));
}

Texture::Texture(SDL_Texture* texture, int width, int height, std::string name)
    : texture_(texture), width_(width), height_(height), name_(std::move(name)),
      generation_(g_liveGeneration) {}

void Texture::setSmooth(bool smooth) {
    SDL_SetTextureScaleMode(texture_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

Texture::~Texture() {
    if (generation_ != 0 && generation_ == g_liveGeneration) SDL_DestroyTexture(texture_);
}

} // namespace ze
