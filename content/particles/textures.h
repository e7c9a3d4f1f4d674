#pragma once
// The particle pictures. Sparkles, stars and puffs are white so the emitters'
// colours tint them; the leaf keeps its own greens.

#include <cstdint>
#include <string>
#include <vector>

namespace content::particles {

struct Texture {
    std::string file;
    std::vector<std::uint8_t> png;
};

// Every particle texture, drawn at 64 x 64 pixels.
std::vector<Texture> paintTextures();

} // namespace content::particles
