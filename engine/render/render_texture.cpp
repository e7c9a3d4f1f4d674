#include "engine/render/render_texture.h"

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <SDL.h>
#include <png.h>

#include <cstddef>
#include <csetjmp>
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
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto shared = std::make_shared<Texture>(texture, width, height, "render texture");
    std::unique_ptr<RenderTexture> target(new RenderTexture(std::move(shared)));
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
    node.visit(*renderer, renderer->projection());
    renderer->popTarget();
}

namespace {

// The picture (RGBA32) as PNG bytes, encoded in memory so that the file is written by
// writeFileAtomically, which reports a failed write. The fastest deflate level and one fixed row
// filter: a screenshot is saved while the game waits, and a third bigger file costs far less
// than the four fifths of the encode time it saves.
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

} // namespace

bool RenderTexture::saveToFile(const std::string& fileName) const {
    Renderer* renderer = director().renderer();
    std::string path = !fileName.empty() && fileName.front() == '/' ? fileName : writablePath() + fileName;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, getWidth(), getHeight(), 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = renderer && surface;
    if (ok) {
        renderer->pushTarget(sdl());
        ok = SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                  surface->pitch) == 0;
        renderer->popTarget();
    }
    std::string png = ok ? encodePng(surface) : std::string();
    // Written beside its place and renamed: a kill while saving (the share sheet's picture)
    // never leaves a truncated file behind.
    ok = !png.empty() && writeFileAtomically(path, png);
    if (!ok) log("ze: cannot save \"%s\"", path.c_str());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace ze
