/*
 * Turns a decoded surface into an SDL texture and measures its alpha once, so that drawing can
 * later choose a cheaper way without reading pixels. A generation number ties a texture to the
 * renderer alive when it was made, which decides whether its destructor still has something to
 * free. A separate counter moves when a texture is made, freed or has its filtering changed, so a
 * kept frame can be told from a stale one.
 */
#include "engine/render/texture.h"

#include "engine/core/director.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>

namespace ze {

namespace {

// Counts renderers; 0 while none is alive.
unsigned g_liveGeneration = 0;
// Not reset when a renderer goes, so a later one gets a new number: textures of generation 1 don't
// match a second renderer's 2.
unsigned g_lastGeneration = 0;
unsigned g_changes = 0;

// How far from the edges the pixels that let anything through reach: 0 for an opaque surface,
// k when only a k-pixel border is translucent, -1 beyond Texture::kMaxOpaqueInset.
int opaqueInset(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (!SDL_ISPIXELFORMAT_ALPHA(format->format) || format->Amask == 0) return 0;
    // An unreadable surface gives the same answer as one with holes, so it is never taken for
    // opaque.
    if (format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return -1;
    const int w = surface->w, h = surface->h;
    int inset = 0;
    for (int y = 0; y < h && inset >= 0; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            if ((row[x] & format->Amask) == format->Amask) continue;
            // In a 100x80 picture a translucent pixel at (2, 40) lies 2 from the nearest edge and
            // makes the inset 3; one at (4, 40) reaches the limit of 4 and gives -1.
            const int fromEdge = std::min({x, y, w - 1 - x, h - 1 - y});
            if (fromEdge >= Texture::kMaxOpaqueInset) {
                // Ends the outer loop too, through its condition, so the surface is still unlocked
                // below.
                inset = -1;
                break;
            }
            inset = std::max(inset, fromEdge + 1);
        }
    }
    SDL_UnlockSurface(surface);
    return inset;
}

} // namespace

unsigned Texture::changes() {
    return g_changes;
}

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
    made->opaqueInset_ = opaqueInset(surface);
    // A background's border is drawn outside the target; only pictures with holes gain.
    if (made->opaqueInset_ < 0) made->visibleRuns_ = visibleRuns(surface);
    return made;
}

Texture::Texture(SDL_Texture* texture, int width, int height, std::string name)
    : texture_(texture), width_(width), height_(height), name_(std::move(name)),
      generation_(g_liveGeneration) {
    ++g_changes;
}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    ++g_changes;
    SDL_SetTextureScaleMode(texture_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

Texture::~Texture() {
    ++g_changes;
    // SDL frees a renderer's textures with it, so after that the pointer is dead and destroying it
    // again would be an error.
    if (generation_ != 0 && generation_ == g_liveGeneration) SDL_DestroyTexture(texture_);
}

} // namespace ze
