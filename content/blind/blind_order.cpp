/*
 * Lists the levels of both catalogues, shuffles them by seed and numbers them, then writes that
 * same order out as the key, so sheets and key agree as long as both use one blindOrder result.
 */
#include "content/blind/blind_order.h"

#include "catalogue/level_catalogue.h"

#include <algorithm>
#include <random>

namespace content::blind {

std::vector<BlindEntry> blindOrder(uint64_t seed) {
    std::vector<BlindEntry> order;
    for (const auto& level : zanthorel::fruitLevels())
        order.push_back({0, zanthorel::Category::Fruit, level.number, level.name});
    for (const auto& level : zanthorel::vegetableLevels())
        order.push_back({0, zanthorel::Category::Vegetable, level.number, level.name});
    // A fixed engine, not std::shuffle's unspecified use of it alone: the same
    // seed must give the same sheets on every machine.
    std::mt19937_64 random(seed);
    // Fisher-Yates from the back: position i - 1 swaps with one of the first i entries, possibly
    // itself, and is then settled.
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<size_t>(random() % i)]);
    // Numbered only after the shuffle, so a number reveals nothing about the catalogue position.
    for (size_t i = 0; i < order.size(); ++i)
        order[i].number = static_cast<int>(i + 1);
    return order;
}

std::string keyText(const std::vector<BlindEntry>& order, uint64_t seed) {
    std::string text = "# blind check key, seed " + std::to_string(seed) + "\n";
    for (const BlindEntry& e : order)
        text += std::to_string(e.number) + "\t" +
                (e.category == zanthorel::Category::Fruit ? "fruit" : "vegetable") + "\t" +
                std::to_string(e.level) + "\t" + e.name + "\n";
    return text;
}

} // namespace content::blind
