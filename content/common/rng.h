#pragma once
// A small deterministic random generator (splitmix64). Seed it from a name so
// that every item gets its own stream, independent of the order of work.

#include <cstdint>
#include <string_view>

namespace content {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    explicit Rng(std::string_view name) : state_(hash(name)) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

    // FNV-1a: a stable seed from a name.
    static uint64_t hash(std::string_view name) {
        uint64_t h = 0xcbf29ce484222325ull;
        for (unsigned char c : name)
            h = (h ^ c) * 0x100000001b3ull;
        return h;
    }

private:
    uint64_t state_;
};

} // namespace content
