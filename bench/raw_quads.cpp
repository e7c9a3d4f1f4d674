/*
 * Freezes a list of engine sprites into plain vertex and index arrays and replays them through
 * SDL. The constructor does the work that needs the engine: it uploads textures, transforms
 * corners and resolves opacity. draw() only submits the stored arrays, so sprites that move later
 * leave these quads where they were. The object owns its textures and has to be destroyed before
 * the renderer.
 */
#include "bench/raw_quads.h"

#include "engine/core/sprite.h"
#include "engine/render/texture.h"

#include <map>
#include <string>

namespace bench {
namespace {

// Multiplies the opacities from the node up to the root, then rounds to nearest: 128 under a
// parent of 128 gives 64.
Uint8 inheritedOpacity(const ze::Node* node) {
    float opacity = 1;
    for (; node; node = node->getParent())
        opacity *= node->getOpacity() / 255.0f;
    return static_cast<Uint8>(opacity * 255 + 0.5f);
}

SDL_Texture* upload(SDL_Renderer* renderer, SDL_Surface* surface, SDL_BlendMode blend) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace

RawQuads::RawQuads(SDL_Renderer* renderer, const Pictures& pictures,
                   const std::vector<ze::Sprite*>& drawOrder, const ze::Affine& projection)
    : renderer_(renderer) {
    // The keys must match the names buildScene gives its textures; at() below throws for an
    // unknown one.
    const std::map<std::string, SDL_Texture*> byName = {
        {"background", upload(renderer, pictures.background, SDL_BLENDMODE_BLEND)},
        {"sprite", upload(renderer, pictures.sprite, SDL_BLENDMODE_BLEND)},
        {"sparkle", upload(renderer, pictures.sparkle, SDL_BLENDMODE_ADD)},
    };
    for (const auto& entry : byName)
        textures_.push_back(entry.second);

    for (const ze::Sprite* sprite : drawOrder) {
        SDL_Texture* texture = byName.at(sprite->getTexture()->getName());
        // Only a change of texture opens a new run, which keeps the drawing order. Background,
        // sprites and sparkles thus make three runs.
        if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, {}, {}});
        Run& run = runs_.back();

        const ze::Affine toPixels = projection * sprite->nodeToWorldTransform();
        const ze::Size size = sprite->getContentSize();
        const ze::Color3B tint = sprite->getColor();
        const SDL_Color colour{tint.r, tint.g, tint.b, inheritedOpacity(sprite)};
        const ze::Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
        // v runs against y: the corner at y = 0 takes the picture's bottom row, v = 1.
        const SDL_FPoint uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        // Indices count within the run, so its second quad starts at 4 and uses 4, 5, 6, 4, 6, 7.
        const int first = static_cast<int>(run.vertices.size());
        for (int i = 0; i < 4; ++i) {
            ze::Vec2 p = toPixels.apply(corners[i]);
            run.vertices.push_back({{p.x, p.y}, colour, uvs[i]});
        }
        for (int i : {0, 1, 2, 0, 2, 3})
            run.indices.push_back(first + i);
    }
}

RawQuads::~RawQuads() {
    for (SDL_Texture* texture : textures_)
        SDL_DestroyTexture(texture);
}

void RawQuads::draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Run& run : runs_)
        SDL_RenderGeometry(renderer_, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                           run.indices.data(), static_cast<int>(run.indices.size()));
    SDL_RenderPresent(renderer_);
}

} // namespace bench
