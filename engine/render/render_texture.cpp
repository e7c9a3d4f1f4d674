/*
 * Draws into an off-screen texture by pushing it onto the renderer's target stack and popping it
 * afterwards, so drawing returns to whatever target was in use before. The renderer is fetched
 * from the director on each call; without one, clearing and rendering do nothing and saving fails.
 */
#include "engine/render/render_texture.h"

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/png_encoder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <SDL.h>

#include <string>

namespace ze {

std::unique_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    Renderer* renderer = director().renderer();
    if (!renderer || width <= 0 || height <= 0) {
        log("ze: cannot make a %dx%d render texture%s", width, height, renderer ? "" : ": no renderer");
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer->sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        log("ze: cannot make a %dx%d render texture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Linear is also the filter the renderer restores after a nearest-filtered draw.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto shared = std::make_shared<Texture>(texture, width, height, "render texture");
    std::unique_ptr<RenderTexture> target(new RenderTexture(std::move(shared)));
    // SDL leaves a new target texture's contents undefined, so it is cleared to transparent before
    // anyone can draw or sample it.
    target->clear({0, 0, 0, 0});
    return target;
}

int RenderTexture::getWidth() const {
    return texture_->getWidth();
}
int RenderTexture::getHeight() const {
    return texture_->getHeight();
}
SDL_Texture* RenderTexture::sdl() const {
    return texture_->sdl();
}

void RenderTexture::clear(Color4B color) {
    Renderer* renderer = director().renderer();
    if (!renderer) return;
    renderer->pushTarget(sdl());
    renderer->clear(color);
    renderer->popTarget();
}

void RenderTexture::render(Node& node) {
    Renderer* renderer = director().renderer();
    if (!renderer) return;
    renderer->pushTarget(sdl());
    // The projection must be asked for after the push, since it is computed from the current
    // target's size: a 512-wide texture with a 1024-wide design area scales x by 0.5.
    node.visit(*renderer, renderer->projection());
    renderer->popTarget();
}

bool RenderTexture::saveToFile(const std::string& fileName) const {
    Renderer* renderer = director().renderer();
    const bool absolute = !fileName.empty() && fileName.front() == '/';
    // An empty name counts as relative. Without this check, a relative name would be resolved
    // against the process's working directory.
    if (!absolute && writablePath().empty()) {
        log("ze: cannot save \"%s\": no writable folder yet", fileName.c_str());
        return false;
    }
    std::string path = absolute ? fileName : writablePath() + fileName;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, getWidth(), getHeight(), 32, SDL_PIXELFORMAT_RGBA32);
    // A missing renderer or surface skips the read and falls through to the shared log and
    // cleanup; SDL_FreeSurface accepts null.
    bool ok = renderer && surface;
    if (ok) {
        renderer->pushTarget(sdl());
        // SDL reads from the current target, hence the push around it. The surface's own pitch is
        // passed because its rows may be padded.
        ok = SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                  surface->pitch) == 0;
        renderer->popTarget();
    }
    // An empty string stands for failure of either the read or the encoding, and stops the write
    // below.
    std::string png = ok ? encodePng(surface) : std::string();
    // Written beside its place and renamed: a kill while saving (the share sheet's picture)
    // never leaves a truncated file behind, and a link planted beside it is never followed.
    ok = !png.empty() && writeFileAtomically(path, png);
    if (!ok) log("ze: cannot save \"%s\"", path.c_str());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace ze
