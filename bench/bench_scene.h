// The benchmark scene: a full-screen background, 30 rotated, scaled, tinted 200 x 200 sprites
// (ten of them children of a non-uniformly scaled parent) and 300 small additive quads.
#pragma once

#include "engine/core/geometry.h"
#include "engine/render/blend_mode.h"

#include <memory>
#include <vector>

struct SDL_Surface;

namespace ze {
class Scene;
class Sprite;
} // namespace ze

namespace bench {

inline constexpr int kSprites = 30;
inline constexpr int kSpritesInScaledParent = 10;
inline constexpr int kSparkles = 300;

// The three pictures, made in memory.
struct Pictures {
    SDL_Surface* background; // 1024 x 768
    SDL_Surface* sprite;     // 200 x 200
    SDL_Surface* sparkle;    // 12 x 12
};
Pictures makePictures();
void freePictures(Pictures& pictures);

// Builds the scene on the engine and lists its drawn sprites in drawing order.
std::unique_ptr<ze::Scene> buildScene(const Pictures& pictures, std::vector<ze::Sprite*>& drawOrder);

} // namespace bench
