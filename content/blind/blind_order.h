#pragma once
// The order of a blind naming check: every fruit and vegetable level once,
// shuffled, numbered from 1, and the key that tells what each number shows.

#include "catalogue/category.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content::blind {

struct BlindEntry {
    int number = 0; // 1-based cell number on the sheets
    zanthorel::Category category = zanthorel::Category::Fruit;
    int level = 0;
    std::string name; // the display name, for the key only
};

// All levels of both catalogues in an order shuffled by `seed`; the same seed
// gives the same order.
std::vector<BlindEntry> blindOrder(uint64_t seed);

// The key file: a comment line with the seed, then one line per cell,
// "<number>\t<fruit|vegetable>\t<level>\t<name>".
std::string keyText(const std::vector<BlindEntry>& order, uint64_t seed);

} // namespace content::blind
