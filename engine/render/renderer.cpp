#include "engine/render/renderer.h"

#include "engine/render/picture_mesh.h"
#include "engine/render/texture.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ze {

namespace {

SDL_BlendMode toSdl(BlendMode mode) {
    switch (mode) {
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Opaque:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

// The whole picture lands unturned and unscaled on whole target pixels: every pixel centre
// samples a texel's centre, so sampling without filtering gives the same pixels for less work.
bool landsPixelForPixel(const Texture& texture, const Rect& rect, const Affine& m, Rect uv) {
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d >= 0 || uv != Rect(0, 0, 1, 1)) return false;
    const Rect covered = m.apply(rect);
    return covered.size.width == static_cast<float>(texture.getWidth()) &&
           covered.size.height == static_cast<float>(texture.getHeight()) &&
           covered.getMinX() == std::round(covered.getMinX()) && covered.getMinY() == std::round(covered.getMinY());
}

// A background: it lands pixel for pixel and its opaque inside (within its transparent border)
// covers the whole target. The border lands outside the target, so drawing only the inside,
// without blending or filtering, gives exactly the same pixels for far less work.
bool isPixelForPixelBackground(const Texture& texture, const Rect& rect, const Affine& m, Rect uv, Size target) {
    const int inset = texture.getOpaqueInset();
    if (inset < 0 || !landsPixelForPixel(texture, rect, m, uv)) return false;
    const Rect covered = m.apply(rect);
    const auto border = static_cast<float>(inset);
    return covered.getMinX() + border <= 0 && covered.getMinY() + border <= 0 &&
           covered.getMaxX() - border >= target.width && covered.getMaxY() - border >= target.height;
}

// Batches go to SDL as they are: our vertex has SDL's layout.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, position) == offsetof(SDL_Vertex, position) &&
              offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, texCoord) == offsetof(SDL_Vertex, tex_coord));

Vertex vertex(const Affine& m, float x, float y, Color4B color, float u, float v) {
    return {m.apply(Vec2(x, y)), color, {u, v}};
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) backendName_ = info.name;
    // The software renderer maps a part of a picture a pixel off; OpenGL maps it exactly.
    exactSubPictures_ = backendName_.starts_with("opengl");
    vertices_.reserve(4096);
    indices_.reserve(6144);
    Texture::rendererCreated();
}

Renderer::~Renderer() {
    Texture::rendererDestroyed(); // SDL frees every texture with the renderer
    SDL_DestroyRenderer(renderer_);
}

Size Renderer::getTargetSize() const {
    int w = 0, h = 0;
    if (targets_.empty())
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    else
        SDL_QueryTexture(targets_.back(), nullptr, nullptr, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Affine Renderer::projection() const {
    Size target = getTargetSize();
    float sx = target.width / designSize_.width;
    float sy = target.height / designSize_.height;
    return {sx, 0, 0, -sy, 0, target.height};
}

void Renderer::pushTarget(SDL_Texture* texture) {
    flush();
    targets_.push_back(texture);
    SDL_SetRenderTarget(renderer_, texture);
}

void Renderer::popTarget() {
    flush();
    if (!targets_.empty()) targets_.pop_back();
    SDL_SetRenderTarget(renderer_, targets_.empty() ? nullptr : targets_.back());
}

void Renderer::clear(Color4B color) {
    flush();
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void Renderer::setClipRect(const SDL_Rect* rect) {
    flush();
    SDL_RenderSetClipRect(renderer_, rect);
}

void Renderer::prepareBatch(SDL_Texture* texture, BlendMode blend, bool nearest) {
    if (!vertices_.empty() && (texture != batchTexture_ || blend != batchBlend_ || nearest != batchNearest_))
        flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
    batchNearest_ = nearest;
}

void Renderer::drawQuad(const Texture* texture, const Rect& rect, const Affine& transform, Color4B color,
                        BlendMode blend, Rect uv, bool flipX) {
    // A fully transparent quad changes no pixel when blended or added (a hint faded out, a
    // button before it fades in), yet would be sampled over its whole area. A recording keeps
    // it: the plain way draws what it is asked.
    if (color.a == 0 && blend != BlendMode::Opaque && !recording_) return;
    // An opaque picture at full opacity needs no blending; a background pixel for pixel, no
    // filtering either, and only its opaque inside.
    const bool blendsAsOpaque = texture && color.a == 255 && blend == BlendMode::Alpha;
    if (blendsAsOpaque && exactSubPictures_ && texture->isSmooth() && !flipX &&
        isPixelForPixelBackground(*texture, rect, transform, uv, getTargetSize())) {
        const auto inset = static_cast<float>(texture->getOpaqueInset());
        const auto w = static_cast<float>(texture->getWidth()), h = static_cast<float>(texture->getHeight());
        const float insetX = inset * rect.size.width / w, insetY = inset * rect.size.height / h; // node units
        const Rect inside(rect.getMinX() + insetX, rect.getMinY() + insetY, rect.size.width - 2 * insetX,
                          rect.size.height - 2 * insetY);
        prepareBatch(texture->sdl(), BlendMode::Opaque, true);
        appendQuad(inside, transform, color, Rect(inset / w, inset / h, 1 - 2 * inset / w, 1 - 2 * inset / h), false);
        return;
    }
    const bool opaque = blendsAsOpaque && texture->isOpaque();
    const bool nearest = texture && exactSubPictures_ && texture->isSmooth() && !recording_ &&
                         landsPixelForPixel(*texture, rect, transform, uv);
    prepareBatch(texture ? texture->sdl() : nullptr, opaque ? BlendMode::Opaque : blend, nearest);
    // A whole picture with a tight mesh: only its cells that show something. A recording keeps
    // the whole rectangle, the plain way of drawing it.
    if (texture && texture->getMesh() && drawsTightMeshes() && uv == Rect(0, 0, 1, 1))
        appendMesh(*texture->getMesh(), *texture, rect, transform, color, flipX);
    else
        appendQuad(rect, transform, color, uv, flipX);
}

void Renderer::appendMesh(const PictureMesh& mesh, const Texture& texture, const Rect& rect, const Affine& transform,
                          Color4B color, bool flipX) {
    const auto w = static_cast<float>(texture.getWidth()), h = static_cast<float>(texture.getHeight());
    const int base = static_cast<int>(vertices_.size());
    for (const Vec2& corner : mesh.corners) {
        const float u = corner.x / w, v = corner.y / h; // picture rows run down, node y runs up
        const float across = flipX ? 1 - u : u;
        vertices_.push_back(vertex(transform, rect.getMinX() + across * rect.size.width,
                                   rect.getMinY() + (1 - v) * rect.size.height, color, u, v));
    }
    for (int i : mesh.indices)
        indices_.push_back(base + i);
}

void Renderer::appendQuad(const Rect& rect, const Affine& transform, Color4B color, Rect uv, bool flipX) {
    float u0 = uv.getMinX(), u1 = uv.getMaxX();
    if (flipX) std::swap(u0, u1);
    float vTop = uv.getMinY(), vBottom = uv.getMaxY(); // texture rows run down, node y runs up
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back(vertex(transform, rect.getMinX(), rect.getMinY(), color, u0, vBottom));
    vertices_.push_back(vertex(transform, rect.getMaxX(), rect.getMinY(), color, u1, vBottom));
    vertices_.push_back(vertex(transform, rect.getMaxX(), rect.getMaxY(), color, u1, vTop));
    vertices_.push_back(vertex(transform, rect.getMinX(), rect.getMaxY(), color, u0, vTop));
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
}

void Renderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount, const Affine& transform, BlendMode blend) {
    if (blend != BlendMode::Opaque && !recording_ &&
        std::all_of(vertices, vertices + vertexCount, [](const Vertex& v) { return v.color.a == 0; }))
        return;
    prepareBatch(texture ? texture->sdl() : nullptr, blend);
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        vertices_.push_back(vertex(transform, v.position.x, v.position.y, v.color, v.texCoord.x, v.texCoord.y));
    }
    for (int i = 0; i < indexCount; ++i)
        indices_.push_back(base + indices[i]);
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, toSdl(batchBlend_));
        // SDL reads a texture's filter when its queued commands run, not when they are queued.
        if (batchNearest_) {
            SDL_RenderFlush(renderer_);
            SDL_SetTextureScaleMode(batchTexture_, SDL_ScaleModeNearest);
        }
    } else
        SDL_SetRenderDrawBlendMode(renderer_, toSdl(batchBlend_));
    SDL_RenderGeometry(renderer_, batchTexture_, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                       static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    if (recording_)
        recording_->push_back({batchTexture_, batchBlend_ == BlendMode::Opaque ? BlendMode::Alpha : batchBlend_,
                               vertices_, indices_});
    // Back to filtering for the picture's other uses.
    if (batchNearest_) {
        SDL_RenderFlush(renderer_);
        SDL_SetTextureScaleMode(batchTexture_, SDL_ScaleModeLinear);
    }
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void Renderer::present() {
    flush();
    SDL_RenderPresent(renderer_);
}

void Renderer::finish() {
    flush();
    SDL_Rect pixel{0, 0, 1, 1};
    Uint32 value = 0;
    SDL_RenderReadPixels(renderer_, &pixel, SDL_PIXELFORMAT_RGBA32, &value, sizeof value);
}

} // namespace ze
