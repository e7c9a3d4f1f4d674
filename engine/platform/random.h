#pragma once
// The game's random numbers: a rand()-style source (0 .. kRandMax, its parity is used) and a
// 32-bit arc4random()-style source. Both are seeded from one seed, so a run can be replayed.
// Other engine parts (particles) draw from their own stream, seeded from the same seed, so they
// do not disturb the game's sequence.

#include <cstdint>

namespace ze {

inline constexpr int kRandMax = 0x7fffffff;

void seedRandom(std::uint32_t seed);
int rand();
std::uint32_t arc4random();
// Uniform in [0, 1), for engine effects.
float randomUnit();

} // namespace ze
