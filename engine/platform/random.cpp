/*
 * Runs three generators seeded from one number, so a seed replays each sequence and draws from one
 * do not shift the others. Until seedRandom is called they run from seed 1.
 */
#include "engine/platform/random.h"

namespace ze {

namespace {

// A small PCG generator (32-bit output, 64-bit state).
struct Pcg32 {
    std::uint64_t state = 0;
    std::uint64_t increment = 1;
    std::uint32_t next() {
        std::uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        // Rotates right by 0 to 31. The mask turns the left shift into 0 when `rot` is 0, since
        // shifting by 32 is undefined.
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }
    void seed(std::uint64_t initState, std::uint64_t stream) {
        state = 0;
        // The increment must be odd for the full period: streams 1, 2 and 3 give 3, 5 and 7.
        increment = (stream << 1u) | 1u;
        next();
        state += initState;
        next();
    }
};

struct Streams {
    Pcg32 game, arc4, effects;
    Streams() { seedAll(1); }
    void seedAll(std::uint32_t seed) {
        game.seed(seed, 1);
        arc4.seed(seed, 2);
        effects.seed(seed, 3);
    }
};

Streams& streams() {
    static Streams s;
    return s;
}

} // namespace

void seedRandom(std::uint32_t seed) {
    streams().seedAll(seed);
}

int rand() {
    // Dropping one bit leaves 0 to 0x7fffffff, so the result is not negative.
    return static_cast<int>(streams().game.next() >> 1);
}

std::uint32_t arc4random() {
    return streams().arc4.next();
}

float randomUnit() {
    // 24 bits fit a float exactly, so the largest result is 16777215/16777216. Using all 32 could
    // round up to 1.
    return static_cast<float>(streams().effects.next() >> 8) * (1.0f / 16777216.0f);
}

} // namespace ze
