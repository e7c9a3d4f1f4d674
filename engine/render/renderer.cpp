#include "engine/render/renderer.h"

#include "engine/render/picture_mesh.h"
#include "engine/render/texture.h"
#include "engine/render/visible_bands.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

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
           covered.getMinX() == std::round(covered.getMinX()) &&
           covered.getMinY() == std::round(covered.getMinY());
}

// A background: it lands pixel for pixel and its opaque inside (within its transparent border)
// covers the whole target. The border lands outside the target, so drawing only the inside,
// without blending or filtering, gives exactly the same pixels for far less work.
bool isPixelForPixelBackground(const Texture& texture, const Rect& rect, const Affine& m, Rect uv,
                               Size target) {
    const int inset = texture.getOpaqueInset();
    if (inset < 0 || !landsPixelForPixel(texture, rect, m, uv)) return false;
    const Rect covered = m.apply(rect);
    const auto border = static_cast<float>(inset);
    return covered.getMinX() + border <= 0 && covered.getMinY() + border <= 0 &&
           covered.getMaxX() - border >= target.width && covered.getMaxY() - border >= target.height;
}

// Banding pays for its extra draw calls on large pictures that it cuts down by a tenth or more.
constexpr float kMinBandedArea = 128 * 128;
constexpr float kMaxBandedShare = 0.9f;

// Batches go to SDL as they are: our vertex has SDL's layout.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, position) == offsetof(SDL_Vertex, position) &&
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
    // An empty stack means drawing goes to the renderer's own output.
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
    // With a 1024x768 design area and a 2048x1536 target, (100, 100) maps to (200, 1336): both
    // axes scale by 2 and y is measured from the bottom.
    return {sx, 0, 0, -sy, 0, target.height};
}

void Renderer::pushTarget(SDL_Texture* texture) {
    flush();
    targets_.push_back(texture);
    Command command{.kind = Command::Kind::Target};
    command.texture = texture;
    issue(command);
}

void Renderer::popTarget() {
    flush();
    if (!targets_.empty()) targets_.pop_back();
    Command command{.kind = Command::Kind::Target};
    command.texture = targets_.empty() ? nullptr : targets_.back();
    issue(command);
}

void Renderer::clear(Color4B color) {
    flush();
    Command command{.kind = Command::Kind::Clear};
    command.color = color;
    issue(command);
}

void Renderer::setClipRect(const SDL_Rect* rect) {
    flush();
    clipped_ = rect != nullptr;
    Command command{.kind = Command::Kind::Clip};
    if (rect) {
        command.clipped = true;
        command.clip[0] = rect->x, command.clip[1] = rect->y, command.clip[2] = rect->w,
        command.clip[3] = rect->h;
    }
    issue(command);
}

void Renderer::beginFrame() {
    flush();
    inFrame_ = true;
    frame_.clear();
}

void Renderer::issue(const Command& command) {
    if (!inFrame_) {
        // Drawn into a picture outside a frame: the screen's next frame may show it changed.
        if (command.kind == Command::Kind::Target) shownValid_ = false;
        run(command, vertices_.data(), indices_.data());
        return;
    }
    if (command.kind == Command::Kind::Target) frame_.drawsOffscreen = true;
    frame_.commands.push_back(command);
}

void Renderer::run(const Command& command, const Vertex* vertices, const int* indices) {
    switch (command.kind) {
    case Command::Kind::Clear:
        SDL_SetRenderDrawColor(renderer_, command.color.r, command.color.g, command.color.b, command.color.a);
        SDL_RenderClear(renderer_);
        return;
    case Command::Kind::Clip: {
        const SDL_Rect rect{command.clip[0], command.clip[1], command.clip[2], command.clip[3]};
        SDL_RenderSetClipRect(renderer_, command.clipped ? &rect : nullptr);
        return;
    }
    case Command::Kind::Target:
        SDL_SetRenderTarget(renderer_, command.texture);
        return;
    case Command::Kind::Geometry:
        break;
    }
    SDL_Texture* texture = command.texture;
    if (texture) {
        SDL_SetTextureBlendMode(texture, toSdl(command.blend));
        // SDL reads a texture's filter when its queued commands run, not when they are queued.
        if (command.nearest) {
            SDL_RenderFlush(renderer_);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        }
    } else
        SDL_SetRenderDrawBlendMode(renderer_, toSdl(command.blend));
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices),
                       static_cast<int>(command.vertexCount), indices, static_cast<int>(command.indexCount));
    if (recording_)
        recording_->push_back({texture, command.blend == BlendMode::Opaque ? BlendMode::Alpha : command.blend,
                               std::vector<Vertex>(vertices, vertices + command.vertexCount),
                               std::vector<int>(indices, indices + command.indexCount)});
    // Back to filtering for the picture's other uses.
    if (command.nearest) {
        SDL_RenderFlush(renderer_);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    ++drawCalls_;
}

void Renderer::Frame::clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    drawsOffscreen = false;
}

bool Renderer::Frame::operator==(const Frame& other) const {
    // Vertices compare as bytes: the same bytes draw the same pixels (and a NaN equals itself).
    return commands == other.commands && indices == other.indices &&
           vertices.size() == other.vertices.size() &&
           (vertices.empty() ||
            std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0);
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
        appendQuad(inside, transform, color, Rect(inset / w, inset / h, 1 - 2 * inset / w, 1 - 2 * inset / h),
                   false);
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
    else if (!texture || uv != Rect(0, 0, 1, 1) ||
             !drawInVisibleBands(*texture, rect, transform, color, flipX))
        appendQuad(rect, transform, color, uv, flipX);
}

bool Renderer::drawInVisibleBands(const Texture& texture, const Rect& rect, const Affine& transform,
                                  Color4B color, bool flipX) {
    // Too small to gain, the plain way of drawing, inside a clip of its own (a transition), or on
    // SDL's software renderer, whose clipped triangles are not checked to keep their pixels.
    const float area =
        std::abs(transform.a * transform.d - transform.b * transform.c) * rect.size.width * rect.size.height;
    if (texture.getVisibleRuns().empty() || area < kMinBandedArea || recording_ || clipped_ ||
        !exactSubPictures_)
        return false;
    const auto w = static_cast<float>(texture.getWidth()), h = static_cast<float>(texture.getHeight());
    const float across = (flipX ? -1 : 1) * rect.size.width / w;
    const Affine texelToNode{
        across, 0, 0, -rect.size.height / h, flipX ? rect.getMaxX() : rect.getMinX(), rect.getMaxY()};
    const Size target = getTargetSize();
    const std::vector<PixelRect> bands = clipBands(texture.getVisibleRuns(), transform * texelToNode, target);
    const Vec2 quad[4] = {transform.apply(Vec2(rect.getMinX(), rect.getMinY())),
                          transform.apply(Vec2(rect.getMaxX(), rect.getMinY())),
                          transform.apply(Vec2(rect.getMaxX(), rect.getMaxY())),
                          transform.apply(Vec2(rect.getMinX(), rect.getMaxY()))};
    // Only what lands on the target is shaded either way.
    const float onTarget =
        areaWithin(quad, PixelRect{0, 0, static_cast<int>(target.width), static_cast<int>(target.height)});
    float shaded = 0;
    for (const PixelRect& band : bands)
        shaded += areaWithin(quad, band);
    if (shaded > kMaxBandedShare * onTarget) return false;
    // The same two triangles once per band: each pixel is shaded by one band at most.
    flush();
    for (const PixelRect& band : bands) {
        const SDL_Rect clip{band.x, band.y, band.w, band.h};
        setClipRect(&clip);
        appendQuad(rect, transform, color, Rect(0, 0, 1, 1), flipX);
    }
    setClipRect(nullptr);
    return true;
}

void Renderer::appendMesh(const PictureMesh& mesh, const Texture& texture, const Rect& rect,
                          const Affine& transform, Color4B color, bool flipX) {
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
        vertices_.push_back(
            vertex(transform, v.position.x, v.position.y, v.color, v.texCoord.x, v.texCoord.y));
    }
    for (int i = 0; i < indexCount; ++i)
        indices_.push_back(base + indices[i]);
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    Command command{.kind = Command::Kind::Geometry};
    command.texture = batchTexture_;
    command.blend = batchBlend_;
    command.nearest = batchNearest_;
    command.vertexCount = vertices_.size();
    command.indexCount = indices_.size();
    if (inFrame_) {
        command.firstVertex = frame_.vertices.size();
        command.firstIndex = frame_.indices.size();
        frame_.vertices.insert(frame_.vertices.end(), vertices_.begin(), vertices_.end());
        frame_.indices.insert(frame_.indices.end(), indices_.begin(), indices_.end());
        frame_.commands.push_back(command);
    } else
        run(command, vertices_.data(), indices_.data());
    vertices_.clear();
    indices_.clear();
}

bool Renderer::present() {
    flush();
    if (!inFrame_) {
        SDL_RenderPresent(renderer_);
        shownValid_ = false;
        return true;
    }
    inFrame_ = false;
    // Nothing drawn into a picture, no picture made, freed or changed, and the same commands:
    // the screen already shows this frame.
    if (skipsUnchanged_ && shownValid_ && !frame_.drawsOffscreen &&
        shownPictureChanges_ == Texture::changes() && frame_ == shown_) {
        frame_.clear();
        return false;
    }
    for (const Command& command : frame_.commands)
        run(command, frame_.vertices.data() + command.firstVertex,
            frame_.indices.data() + command.firstIndex);
    SDL_RenderPresent(renderer_);
    std::swap(frame_, shown_);
    frame_.clear();
    shownValid_ = true;
    shownPictureChanges_ = Texture::changes();
    return true;
}

void Renderer::finish() {
    flush();
    SDL_Rect pixel{0, 0, 1, 1};
    Uint32 value = 0;
    SDL_RenderReadPixels(renderer_, &pixel, SDL_PIXELFORMAT_RGBA32, &value, sizeof value);
}

} // namespace ze
