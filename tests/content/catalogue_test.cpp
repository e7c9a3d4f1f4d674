// The catalogue: level names, part counts and the layout numbers that came
// with the game are exactly as published, lookups behave at the edges, and
// the resource names and voice lines are the given ones. Everything else
// reads these tables; this is the one place that spells their values out.

#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "catalogue/voice_lines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

using zanthorel::DesignPoint;
using zanthorel::LevelEntry;

// EXPECT_DOUBLE_EQ allows a few units in the last place, which suits values such as 580.9 that
// have no exact double form. Both coordinates are reported when both differ, because EXPECT does
// not stop the test.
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
        // Stops the test on a wrong count, so a level added or dropped shows up as one clear
        // failure instead of many that follow from it.
        ASSERT_EQ(c.levels.size(), c.count);
        // The set is new for each category, so two fruits may not share an animation name, but a
        // fruit and a vegetable may.
        std::set<std::string> animations;
        for (size_t i = 0; i < c.levels.size(); ++i) {
            const LevelEntry& e = c.levels[i];
            // Numbers run from 1 without gaps. The layout test below relies on this when it
            // reaches level 14 as index 13.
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
        // Kept apart from the name because the two may differ: fruit 9 is shown as Egg Fruit but
        // animated as "egg fruit copy". The characters test builds the atlas and skeleton file
        // names from this field, so even the double space in "Bok  Choi" has to stay.
        const char* animation;
        int parts;
        double scale;
    };
    const Case cases[] = {
        {true, 2, "Apricot", "Arricot", 5, 2.6},
        {true, 7, "Custard Apple", "Custard Apple", 5, 1.2},
        {true, 9, "Egg Fruit", "egg fruit copy", 5, 2.1},
        {true, 14, "Goumi", "Goumi", 7, 1.55},
        {true, 48, "Rose Hips", "Rose Hips", 5, 0.7},
        {true, 56, "Uniq Fruit", "Ugli Fruts", 5, 1.3},
        {true, 61, "Yangmei", "Yangmei", 5, 1.2},
        {false, 7, "Bok Choy", "Bok  Choi", 6, 1.5},
        {false, 14, "Chilli", "Chill", 5, 1.1},
        {false, 17, "Drumstick", "Drumstick", 8, 0.5},
        {false, 28, "Okra", "Okra1", 5, 1.1},
        {false, 39, "Zucchini", "Zucchini", 5, 1.0},
    };
    for (const Case& c : cases) {
        // The lookup takes a level number counted from 1, not an index into the span.
        const LevelEntry* e =
            zanthorel::findLevel(c.fruit ? zanthorel::fruitLevels() : zanthorel::vegetableLevels(), c.level);
        // Ends the test at the first level not found, since the lines below read through the
        // pointer.
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->name, c.name);
        EXPECT_STREQ(e->animation, c.animation);
        EXPECT_EQ(e->parts, c.parts);
        EXPECT_DOUBLE_EQ(e->scale, c.scale);
    }
}

// The label a child reads and the name spoken: names that came misspelt are
// spelled right, while their file and animation names stay as they were.
TEST(LevelCatalogue, DisplayNamesAreSpelledRight) {
    struct Case {
        bool fruit;
        int level;
        const char* name;
        const char* animation;
    };
    // Rows where both strings agree, such as Custard Apple, pin the name just as firmly as rows
    // where they differ, such as Longan with the animation Longen.
    const Case corrected[] = {
        {true, 7, "Custard Apple", "Custard Apple"},
        {true, 11, "Gac Fruit", "Grc Fruits"},
        {true, 12, "Galia Melon", "Galia Melon"},
        {true, 18, "Ita Palm", "Itaplam"},
        {true, 25, "Longan", "Longen"},
        {true, 56, "Uniq Fruit", "Ugli Fruts"},
        {true, 58, "Wolfberry", "Wolfberry"},
        {false, 6, "Bitter Gourd", "Bitter Gourd"},
        {false, 7, "Bok Choy", "Bok  Choi"},
        {false, 14, "Chilli", "Chill"},
    };
    for (const Case& c : corrected) {
        const LevelEntry* e =
            zanthorel::findLevel(c.fruit ? zanthorel::fruitLevels() : zanthorel::vegetableLevels(), c.level);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->name, c.name);
        EXPECT_STREQ(e->animation, c.animation);
    }
    // Every name: words of letters, each capitalised, one space between them.
    for (zanthorel::Category category : zanthorel::kCategories)
        for (const LevelEntry& e : zanthorel::categoryLevels(category)) {
            const std::string name = e.name;
            // True while the next character has to open a word. Starting at true makes a leading
            // space fail inside the loop and an empty name fail after it. In "Bok Choy" the B
            // clears it, the space sets it and the C clears it again, so the name ends on false
            // and passes.
            bool wordStart = true;
            for (char ch : name) {
                if (ch == ' ') {
                    EXPECT_FALSE(wordStart) << '"' << name << "\" has a leading or doubled space";
                    wordStart = true;
                    continue;
                }
                // The cast is needed because isalpha and isupper are undefined for negative
                // values, which a plain char can hold for bytes above 127. Digits, hyphens and
                // apostrophes fail here too.
                EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch))) << '"' << name << '"';
                if (wordStart) {
                    // Only the first letter of a word has to be a capital; a capital further on is
                    // not rejected.
                    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(ch))) << '"' << name << '"';
                }
                wordStart = false;
            }
            EXPECT_FALSE(wordStart) << '"' << name << "\" is empty or ends in a space";
        }
}

TEST(LevelCatalogue, RotationsOnlyWhereLevelsSetThem) {
    const std::set<int> fruitRotated = {11, 18, 21, 32};
    for (const LevelEntry& e : zanthorel::fruitLevels()) {
        // Compares presence in both directions: a listed level that loses its rotation fails, and
        // so does an unlisted level that gains one.
        EXPECT_EQ(e.rotation.has_value(), fruitRotated.count(e.number) == 1) << "fruit " << e.number;
        // Fruit 61 is the one fruit without a hint. The characters test uses the design centre for
        // a level like that.
        EXPECT_EQ(e.hint.has_value(), e.number != 61) << "fruit " << e.number;
    }
    const std::set<int> vegetableRotated = {6, 8, 12, 15, 16, 17, 18, 22, 30, 35};
    for (const LevelEntry& e : zanthorel::vegetableLevels()) {
        EXPECT_EQ(e.rotation.has_value(), vegetableRotated.count(e.number) == 1) << "vegetable " << e.number;
        EXPECT_TRUE(e.hint.has_value()) << "vegetable " << e.number;
    }
    EXPECT_DOUBLE_EQ(*zanthorel::findLevel(zanthorel::fruitLevels(), 18)->rotation, -90);
    // A rotation of 0 is still a set value: vegetable 12 is in the list above, so its optional
    // must hold 0 and not be empty. Placement in the characters test reads it with value_or(0) and
    // treats both alike.
    EXPECT_DOUBLE_EQ(*zanthorel::findLevel(zanthorel::vegetableLevels(), 12)->rotation, 0);
    EXPECT_DOUBLE_EQ(*zanthorel::findLevel(zanthorel::vegetableLevels(), 15)->rotation, -60);
}

TEST(LevelCatalogue, GivenLayoutsKeepTheirNumbers) {
    // Indices are the level number less one, so [13] below is fruit 14 and [16] is vegetable 17.
    // Part slots count from 0 as well: Goumi with 7 parts ends at slot 6, Drumstick with 8 at slot
    // 7.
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

    const LevelEntry& artichoke = zanthorel::vegetableLevels()[0];
    expectPoint(artichoke.homes[4], {520, 382});
    expectPoint(artichoke.starts[4], {762, 415});
    expectPoint(artichoke.character, {506, 125.41});
    expectPoint(*artichoke.hint, {426, 208});
}

TEST(LevelResources, PatternsAreTheGivenFileNames) {
    // The patterns are printf style, so "Fruits_%d_Part_%d.png" filled with 3 and 2 gives
    // Fruits_3_Part_2.png. Spellings such as Sedow and Vagitable are compared letter by letter,
    // because they have to match the files.
    const zanthorel::LevelResources& fruit = zanthorel::levelResources(zanthorel::Category::Fruit);
    EXPECT_STREQ(fruit.wholePicture, "Fruits_%d.png");
    EXPECT_STREQ(fruit.partPicture, "Fruits_%d_Part_%d.png");
    EXPECT_STREQ(fruit.wholeShadow, "Fruits_Sedow_%d.png");
    EXPECT_STREQ(fruit.partShadow, "Fruits_Sedow_%d_Part_%d.png");
    EXPECT_STREQ(fruit.hardWholePicture, "Fruits_Color_%d.png");
    EXPECT_STREQ(fruit.hardPartPicture, "Fruits_Color_%d_Part_%d.png");
    EXPECT_STREQ(fruit.spokenName, "Fruits_English_%d.mp3");
    EXPECT_STREQ(fruit.levelButton, "Fruits_Level_%d.png");

    const zanthorel::LevelResources& vegetable = zanthorel::levelResources(zanthorel::Category::Vegetable);
    EXPECT_STREQ(vegetable.wholePicture, "Vagitable_%d.png");
    EXPECT_STREQ(vegetable.partPicture, "Vagitable_%d_Part_%d.png");
    EXPECT_STREQ(vegetable.wholeShadow, "Vagitable_Sedow_%d.png");
    EXPECT_STREQ(vegetable.partShadow, "Vagitable_Sedow_%d_Part_%d.png");
    // Absence is a null pointer and not an empty string, so code that formats a hard pattern has
    // to test for null first.
    EXPECT_EQ(vegetable.hardWholePicture, nullptr) << "vegetables have no hard variant";
    EXPECT_EQ(vegetable.hardPartPicture, nullptr);
    // The spoken names start with Vegetables_, unlike the pictures and buttons of the same
    // category, so one shared prefix cannot serve them all.
    EXPECT_STREQ(vegetable.spokenName, "Vegetables_English_%d.mp3");
    EXPECT_STREQ(vegetable.levelButton, "Vagitable_Level_%d.png");
}

TEST(VoiceLines, PraiseLinesAndGatesAreTheGivenOnesInTheirOrder) {
    struct Given {
        // Compared byte by byte: the space before the extension in "wonderful .mp3" is part of the
        // file name.
        const char* file;
        double gate;
    };
    // k = arc4random() & 7 picks the line: the order matters.
    const Given given[] = {{"awesome.mp3", 1.5},   {"excellent .mp3", 1.2},      {"good job.mp3", 1.2},
                           {"so smart.mp3", 1.4},  {"that's perfect .mp3", 1.5}, {"very good .mp3", 1.3},
                           {"well done.mp3", 1.3}, {"wonderful .mp3", 1.3}};
    const auto lines = zanthorel::praiseLines();
    // The mask 7 gives indices 0 to 7, so exactly eight lines are needed for each draw to land on
    // one. Stopping here also keeps given[k] in range below.
    ASSERT_EQ(lines.size(), std::size(given));
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_STREQ(lines[k].file, given[k].file) << k;
        EXPECT_DOUBLE_EQ(lines[k].seconds, given[k].gate) << k;
        // The words only have to be there; their text is not fixed by this test.
        EXPECT_GT(std::string(lines[k].words).size(), 0u) << k;
    }
}

TEST(VoiceLines, InstructionsAreTheGivenLinesAndLengths) {
    struct Given {
        zanthorel::Category category;
        const char* even; // rand() even
        const char* odd;
        double seconds;
    };
    for (const Given& c : {Given{zanthorel::Category::Fruit, "attach the part of the fruit.mp3",
                                 "join the part of the fruit.mp3", 2.6},
                           Given{zanthorel::Category::Vegetable, "attach the part of the vegetable.mp3",
                                 "join the part of the vegetables.mp3", 3.5}}) {
        const zanthorel::InstructionLines& lines = zanthorel::instructionLines(c.category);
        EXPECT_STREQ(lines.even.file, c.even);
        EXPECT_STREQ(lines.odd.file, c.odd);
        // One expected length serves both lines of a category, 2.6 for fruit and 3.5 for
        // vegetables, so replacing one recording with a longer one breaks the test.
        EXPECT_DOUBLE_EQ(lines.even.seconds, c.seconds);
        EXPECT_DOUBLE_EQ(lines.odd.seconds, c.seconds);
    }
    EXPECT_DOUBLE_EQ(zanthorel::kNameGateSeconds, 1.5);
}

TEST(LevelCatalogue, FindLevelReturnsNothingOutsideTheCatalogue) {
    // Zero would be valid if numbers were taken for indices, and 62 is the first number past the
    // 61 fruits.
    for (int number : {0, -1, 62, 1000})
        EXPECT_EQ(zanthorel::findLevel(zanthorel::fruitLevels(), number), nullptr);
    for (int number : {0, 40})
        EXPECT_EQ(zanthorel::findLevel(zanthorel::vegetableLevels(), number), nullptr);
    // The last level of each category must still be found. Together with the misses at 62 and 40
    // this pins the upper edge from both sides.
    EXPECT_EQ(zanthorel::findLevel(zanthorel::fruitLevels(), 61)->number, 61);
    EXPECT_EQ(zanthorel::findLevel(zanthorel::vegetableLevels(), 39)->number, 39);
    // An empty span has no level 1, so the lookup must cope with a list that has no first entry.
    EXPECT_EQ(zanthorel::findLevel({}, 1), nullptr);
}

} // namespace
