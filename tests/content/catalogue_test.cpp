// The level catalogues: names, part counts and the layout numbers that came
// with the game are exactly as published, and lookups behave at the edges.

#include "catalogue/level_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using zanthorel::DesignPoint;
using zanthorel::LevelEntry;

void expectPoint(DesignPoint actual, DesignPoint expected) {
    EXPECT_DOUBLE_EQ(actual.x, expected.x);
    EXPECT_DOUBLE_EQ(actual.y, expected.y);
}

TEST(LevelCatalogue, EntriesAreInLevelOrderWithValidPartCounts) {
    struct Case {
        std::span<const LevelEntry> levels;
        size_t count;
        int minParts, maxParts;
    };
    for (const Case& c :
         {Case{zanthorel::fruitLevels(), 61, 5, 7}, Case{zanthorel::vegetableLevels(), 39, 4, 8}}) {
        ASSERT_EQ(c.levels.size(), c.count);
        std::set<std::string> animations;
        for (size_t i = 0; i < c.levels.size(); ++i) {
            const LevelEntry& e = c.levels[i];
            EXPECT_EQ(e.number, static_cast<int>(i + 1));
            EXPECT_GE(e.parts, c.minParts);
            EXPECT_LE(e.parts, c.maxParts);
            EXPECT_GT(e.scale, 0);
            EXPECT_TRUE(animations.insert(e.animation).second)
                << "animation name used twice: " << e.animation;
        }
    }
}

TEST(LevelCatalogue, NamesAndCountsAsPublished) {
    struct Case {
        bool fruit;
        int level;
        const char* name;
        const char* animation;
        int parts;
        double scale;
    };
    const Case cases[] = {
        {true, 2, "Apricot", "Arricot", 5, 2.6},
        {true, 7, "Custerd Apple", "Custard Apple", 5, 1.2},
        {true, 9, "Egg Fruit", "egg fruit copy", 5, 2.1},
        {true, 14, "Goumi", "Goumi", 7, 1.55},
        {true, 48, "Rose Hips", "Rose Hips", 5, 0.7},
        {true, 56, "Uniqfruit", "Ugli Fruts", 5, 1.3},
        {true, 61, "Yangmei", "Yangmei", 5, 1.2},
        {false, 7, "Bok Choi", "Bok  Choi", 6, 1.5},
        {false, 14, "Chill", "Chill", 5, 1.1},
        {false, 17, "Drumstick", "Drumstick", 8, 0.5},
        {false, 28, "Okra", "Okra1", 5, 1.1},
        {false, 39, "Zucchini", "Zucchini", 5, 1.0},
    };
    for (const Case& c : cases) {
        const LevelEntry* e =
            zanthorel::findLevel(c.fruit ? zanthorel::fruitLevels() : zanthorel::vegetableLevels(), c.level);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->name, c.name);
        EXPECT_STREQ(e->animation, c.animation);
        EXPECT_EQ(e->parts, c.parts);
        EXPECT_DOUBLE_EQ(e->scale, c.scale);
    }
}

TEST(LevelCatalogue, RotationsOnlyWhereLevelsSetThem) {
    const std::set<int> fruitRotated = {11, 18, 21, 32};
    for (const LevelEntry& e : zanthorel::fruitLevels()) {
        EXPECT_EQ(e.rotation.has_value(), fruitRotated.count(e.number) == 1) << "fruit " << e.number;
        EXPECT_EQ(e.hint.has_value(), e.number != 61) << "fruit " << e.number;
    }
    const std::set<int> vegetableRotated = {6, 8, 12, 15, 16, 17, 18, 22, 30, 35};
    for (const LevelEntry& e : zanthorel::vegetableLevels()) {
        EXPECT_EQ(e.rotation.has_value(), vegetableRotated.count(e.number) == 1) << "vegetable " << e.number;
        EXPECT_TRUE(e.hint.has_value()) << "vegetable " << e.number;
    }
    EXPECT_DOUBLE_EQ(*zanthorel::findLevel(zanthorel::fruitLevels(), 18)->rotation, -90);
    EXPECT_DOUBLE_EQ(*zanthorel::findLevel(zanthorel::vegetableLevels(), 12)->rotation, 0);
    EXPECT_DOUBLE_EQ(*zanthorel::findLevel(zanthorel::vegetableLevels(), 15)->rotation, -60);
}

TEST(LevelCatalogue, GivenLayoutsKeepTheirNumbers) {
    const LevelEntry& apple = zanthorel::fruitLevels()[0];
    expectPoint(apple.homes[0], {610, 417});
    expectPoint(apple.starts[4], {903, 423});
    expectPoint(apple.character, {580.9, 187.29});
    expectPoint(*apple.hint, {321, 250});

    const LevelEntry& goumi = zanthorel::fruitLevels()[13];
    expectPoint(goumi.homes[6], {607, 532});
    expectPoint(goumi.starts[6], {270, 578});
    expectPoint(goumi.homes[7], {0, 0}); // slots past the part count stay empty

    const LevelEntry& yangmei = zanthorel::fruitLevels()[60];
    expectPoint(yangmei.homes[0], {621.832, 446.5273});
    expectPoint(yangmei.starts[4], {332.7499, 558.9609});
    EXPECT_FALSE(yangmei.hint.has_value());

    const LevelEntry& drumstick = zanthorel::vegetableLevels()[16];
    expectPoint(drumstick.homes[7], {507, 339});
    expectPoint(drumstick.starts[7], {864, 133});
    expectPoint(drumstick.character, {289, 194});
    expectPoint(*drumstick.hint, {395, 192});

    const LevelEntry& gourd = zanthorel::vegetableLevels()[30];
    expectPoint(gourd.starts[0], {167.9961, 220.0508});
    expectPoint(gourd.character, {396.240662, 81.469284});
}

TEST(LevelCatalogue, FindLevelReturnsNothingOutsideTheCatalogue) {
    for (int number : {0, -1, 62, 1000})
        EXPECT_EQ(zanthorel::findLevel(zanthorel::fruitLevels(), number), nullptr);
    for (int number : {0, 40})
        EXPECT_EQ(zanthorel::findLevel(zanthorel::vegetableLevels(), number), nullptr);
    EXPECT_EQ(zanthorel::findLevel(zanthorel::fruitLevels(), 61)->number, 61);
    EXPECT_EQ(zanthorel::findLevel(zanthorel::vegetableLevels(), 39)->number, 39);
    EXPECT_EQ(zanthorel::findLevel({}, 1), nullptr);
}

} // namespace
