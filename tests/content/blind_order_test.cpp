// The blind naming check's order and key: every level exactly once, shuffled
// reproducibly by its seed, and a key that names each numbered cell.

#include "catalogue/level_catalogue.h"
#include "content/blind/blind_order.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

using content::blind::BlindEntry;
using content::blind::blindOrder;

// The total size and the absence of repeats are tested in place of a search for each level: insert
// gives false in second when a pair is already in the set.
TEST(BlindCheck, EveryLevelAppearsOnceNumberedFromOne) {
    const std::vector<BlindEntry> order = blindOrder(7);
    const size_t total = zanthorel::fruitLevels().size() + zanthorel::vegetableLevels().size();
    ASSERT_EQ(order.size(), total);
    // The category belongs in the pair because both categories number from 1, so fruit 3 and
    // vegetable 3 are different entries.
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i].number, static_cast<int>(i + 1));
        EXPECT_TRUE(seen.insert({static_cast<int>(order[i].category), order[i].level}).second)
            << "level " << order[i].level << " twice";
    }
}

TEST(BlindCheck, TheSeedDecidesTheOrderAndTheOrderIsShuffled) {
    // Leaves out number, which follows the position in any order, so the comparisons see only the
    // sequence of levels.
    auto levels = [](const std::vector<BlindEntry>& order) {
        std::vector<std::pair<int, int>> out;
        for (const BlindEntry& e : order)
            out.push_back({static_cast<int>(e.category), e.level});
        return out;
    };
    EXPECT_EQ(levels(blindOrder(42)), levels(blindOrder(42)));
    EXPECT_NE(levels(blindOrder(42)), levels(blindOrder(43)));
    // Neighbours in the catalogue (often look-alikes, or fruits then vegetables) end up apart.
    const std::vector<BlindEntry> order = blindOrder(42);
    // Counts neighbours still in catalogue order: fruit 4 then fruit 5 counts, fruit 5 then fruit
    // 4 does not. Unshuffled, 61 fruits and 39 vegetables would give 60 + 38 = 98.
    int inPlace = 0;
    for (size_t i = 0; i + 1 < order.size(); ++i)
        inPlace += order[i].category == order[i + 1].category && order[i + 1].level == order[i].level + 1;
    EXPECT_LT(inPlace, 10);
}

TEST(BlindCheck, TheKeyNamesEveryCellAndRecordsTheSeed) {
    const std::vector<BlindEntry> order = blindOrder(5);
    std::istringstream key(content::blind::keyText(order, 5));
    std::string line;
    ASSERT_TRUE(std::getline(key, line));
    EXPECT_EQ(line, "# blind check key, seed 5");
    for (const BlindEntry& e : order) {
        ASSERT_TRUE(std::getline(key, line));
        // Tabs separate the four fields, so fruit 2 in cell 5 reads 5, fruit, 2, Apricot.
        const std::string expected = std::to_string(e.number) + "\t" +
                                     (e.category == zanthorel::Category::Fruit ? "fruit" : "vegetable") +
                                     "\t" + std::to_string(e.level) + "\t" + e.name;
        EXPECT_EQ(line, expected);
        EXPECT_FALSE(e.name.empty());
    }
    // Nothing may follow the last cell. A final newline is still accepted, as getline finds no
    // further line after it.
    EXPECT_FALSE(std::getline(key, line));
}

} // namespace
