// The benchmark scene's quads drawn with plain SDL_RenderGeometry calls: what the engine's
// renderer is measured against.
#pragma once

#include "bench/bench_scene.h"

#include "engine/core/affine.h"

#include <SDL_render.h>

#include <vector>

namespace bench {

class RawQuads {
public:
    // Takes the quads of `drawOrder` as they stand (world transform through `projection`,
    // tint, opacity, blend mode) and uploads its own copy of each picture.
    RawQuads(SDL_Renderer* renderer, const Pictures& pictures, const std::vector<ze::Sprite*>& drawOrder,
             const ze::Affine& projection);
    ~RawQuads();
    RawQuads(const RawQuads&) = delete;
    RawQuads& operator=(const RawQuads&) = delete;

    // Clears, draws every quad (one SDL_RenderGeometry call per run of quads that share a
    // texture, as a hand-written renderer would) and presents, like the engine's frame.
    void draw();

private:
    struct Run {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
    std::vector<Run> runs_;
};

} // namespace bench
