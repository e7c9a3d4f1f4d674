#pragma once
// A per-system random source, seeded from the engine's random numbers so runs repeat exactly.

#include <cstdint>
#include <random>

namespace ze {

class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t seed) : engine_(seed) {}

    // Uniform in [-1, 1], built from the raw bits so every platform gives the same numbers.
    float minusOneToOne() { return static_cast<float>(engine_() >> 8) * (2.0f / 16777215.0f) - 1.0f; }

    // value +- variance.
    float vary(float value, float variance) { return value + variance * minusOneToOne(); }

private:
    std::mt19937 engine_;
};

} // namespace ze
