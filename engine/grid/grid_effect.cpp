/*
 * Renders a node into an off-screen canvas and then draws that canvas as a triangle mesh. The
 * index list is built once in the constructor, while visit() refills the corner vertices from the
 * shared mesh, so displacements made between frames show up in the next draw. If no canvas can be
 * made, the node is drawn without the effect.
 */
#include "engine/grid/grid_effect.h"

#include "engine/core/node.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <SDL.h>

#include <cmath>

namespace ze {

GridEffect::GridEffect(std::shared_ptr<const GridMesh> mesh) : mesh_(std::move(mesh)) {
    // Two triangles per cell; the corners are refreshed every frame.
    const int columns = mesh_->columns(), rows = mesh_->rows();
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            // Corners are numbered row by row, columns + 1 to a row, as in GridMesh. With 2
            // columns, cell (1, 0) has bottomLeft 1 and topLeft 4, giving the triangles 1, 2, 5
            // and 1, 5, 4.
            const int bottomLeft = j * (columns + 1) + i, topLeft = bottomLeft + columns + 1;
            for (const int k : {bottomLeft, bottomLeft + 1, topLeft + 1, bottomLeft, topLeft + 1, topLeft})
                indices_.push_back(k);
        }
    vertices_.resize(static_cast<std::size_t>((columns + 1) * (rows + 1)));
}

GridEffect::~GridEffect() = default;

bool GridEffect::prepareCanvas(Renderer& renderer) {
    const Size target = renderer.getTargetSize();
    const int width = static_cast<int>(target.width), height = static_cast<int>(target.height);
    if (canvas_ && canvas_->getWidth() == width && canvas_->getHeight() == height) return true;
    // Dropped before the new texture is created, so after a failure canvas_ is null and the next
    // visit tries again.
    canvas_.reset();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        log("grid: cannot create a %dx%d picture (%s), drawing the node flat", width, height, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    canvas_ = std::make_shared<Texture>(texture, width, height, "grid canvas");
    return true;
}

void GridEffect::visit(Node& node, Renderer& renderer, const Affine& parentTransform,
                       std::uint8_t parentOpacity) {
    if (!prepareCanvas(renderer)) {
        node.visitWithoutEffect(renderer, parentTransform, parentOpacity);
        return;
    }
    // The canvas has the target's size, so the transform that places the node on the target
    // places it on the canvas too.
    renderer.pushTarget(canvas_->sdl());
    // Transparent, so the last frame's picture is gone and places the node does not cover let the
    // background through.
    renderer.clear(Color4B{0, 0, 0, 0});
    node.visitWithoutEffect(renderer, parentTransform, parentOpacity);
    renderer.popTarget();

    const GridMesh& mesh = *mesh_;
    for (int j = 0; j <= mesh.rows(); ++j)
        for (int i = 0; i <= mesh.columns(); ++i) {
            const Vec2 p = mesh.projected(i, j);
            const Vec2 uv = mesh.texCoord(i, j);
            vertices_[static_cast<std::size_t>(j * (mesh.columns() + 1) + i)] = {
                {p.x, p.y}, {255, 255, 255, 255}, {uv.x, uv.y}};
        }
    // Takes the plain projection instead of parentTransform, which is already baked into the
    // canvas and would otherwise apply twice.
    renderer.drawTriangles(canvas_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()), renderer.projection(),
                           BlendMode::Alpha);
}

} // namespace ze
