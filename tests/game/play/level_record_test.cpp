// Looking a level up: the record members and the three globals it fills, held against the
// catalogue entry of every level.
#include "catalogue/level_catalogue.h"
#include "game/core/game_state.h"
#include "game/play/level_record.h"
#include "game_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game_test {
namespace {

using zanthorel::Category;
using zanthorel::DesignPoint;
using zanthorel::LevelEntry;
using zanthorel::LevelRecord;

// Each fresh record carries this hint before the lookup, so a level without its own hint can be
// recognised by finding it unchanged afterwards.
constexpr ze::Vec2 kDefaultHint = kDesignCentre; // the play screen's default

// A design point in node coordinates with these layout units, as the play screen places it.
ze::Vec2 placed(DesignPoint p, double posX = 1, double posY = 1) {
    // The product is formed in double and narrowed to float once, so with posX 1.5 a design x of
    // 100 becomes 150.
    return {static_cast<float>(p.x * posX), static_cast<float>(p.y * posY)};
}

class LevelLookup : public ::testing::Test {
protected:
    // The lookup writes globals, which outlive a test, so each test starts from reset ones. At the
    // design size both layout units are 1, matching the defaults of placed().
    void SetUp() override {
        zanthorel::resetGameState();
        zanthorel::My_ScreenSize = kDesignSize;
    }
    static LevelRecord freshRecord() {
        LevelRecord record;
        record.Hint_Position = kDefaultHint;
        return record;
    }
};

// Walks both catalogues and compares every looked-up value with the entry it came from. The two
// counters prove at the end that the optional rotation and hint were really exercised.
TEST_F(LevelLookup, EveryLevelFillsTheRecordAndTheGlobalsFromItsEntry) {
    int rotated = 0, hinted = 0;
    for (Category category : {Category::Fruit, Category::Vegetable}) {
        for (const LevelEntry& entry : zanthorel::categoryLevels(category)) {
            SCOPED_TRACE(entry.name);
            // A new record for each entry keeps the part slots of a longer level from showing up
            // in a shorter one after it.
            LevelRecord record = freshRecord();
            ASSERT_TRUE(zanthorel::lookUpLevel(zanthorel::categoryLevels(category), entry.number, record));
            EXPECT_EQ(zanthorel::Current_Level_Part, entry.parts);
            EXPECT_EQ(std::string(zanthorel::Current_Name), entry.name);
            EXPECT_EQ(std::string(zanthorel::Current_Animation), entry.animation);
            for (int i = 0; i < zanthorel::kMaxLevelParts; ++i) {
                // Slots past the level's part count must stay zero: with 5 parts, indices 0 to 4
                // hold placed points and index 5 onwards holds an empty vector.
                const bool used = i < entry.parts;
                EXPECT_EQ(record.Part_Position[i], used ? placed(entry.homes[i]) : ze::Vec2()) << i;
                EXPECT_EQ(record.Part_Start_Position[i], used ? placed(entry.starts[i]) : ze::Vec2()) << i;
            }
            EXPECT_EQ(record.Animation_Position, placed(entry.character));
            EXPECT_FLOAT_EQ(record.Animation_ScaleX, static_cast<float>(entry.scale));
            EXPECT_FLOAT_EQ(record.Animation_ScaleY, static_cast<float>(entry.scale));
            // Rotation and hint only where the level sets them; else the record keeps its own.
            EXPECT_FLOAT_EQ(record.Animation_Rotation, static_cast<float>(entry.rotation.value_or(0)));
            EXPECT_EQ(record.Hint_Position, entry.hint ? placed(*entry.hint) : kDefaultHint);
            // A rotation set to 0 is not counted, because the record would look the same as with
            // no rotation.
            rotated += entry.rotation && *entry.rotation != 0;
            hinted += entry.hint.has_value();
        }
    }
    // Both ways of each optional value are met.
    EXPECT_GT(rotated, 0);
    EXPECT_GT(hinted, 0);
}

// A failed lookup must return false and leave the values of the last successful one in place, both
// in the record and in the globals.
TEST_F(LevelLookup, ANumberWithoutEntryWritesNothing) {
    struct Case {
        Category category;
        // The first number must be the level count plus one, since the size check below uses it:
        // 62 stands for 61 fruit levels, 40 for 39 vegetables.
        std::vector<int> unknown;
    };
    for (const Case& c : {Case{Category::Fruit, {62, 0, -3}}, Case{Category::Vegetable, {40, 0}}}) {
        const std::span<const LevelEntry> levels = zanthorel::categoryLevels(c.category);
        ASSERT_EQ(static_cast<int>(levels.size()),
                  c.unknown.front() - 1); // the first unknown is one past the last
        const LevelEntry& known = levels.back();
        LevelRecord record = freshRecord();
        // Looking up a real level first gives the record and globals known contents, so a write by
        // a failing lookup would show.
        ASSERT_TRUE(zanthorel::lookUpLevel(levels, known.number, record));
        const LevelRecord before = record;
        for (int level : c.unknown) {
            EXPECT_FALSE(zanthorel::lookUpLevel(levels, level, record));
            EXPECT_EQ(zanthorel::Current_Level_Part, known.parts);
            EXPECT_EQ(std::string(zanthorel::Current_Name), known.name);
            EXPECT_EQ(record.Part_Position, before.Part_Position);
            EXPECT_EQ(record.Hint_Position, before.Hint_Position);
        }
    }
}

// The two units differ on purpose: 1536 / 1024 is 1.5 and 960 / 768 is 1.25, so swapped axes or a
// single shared factor would fail.
TEST_F(LevelLookup, PlacesDesignNumbersWithTheLayoutUnits) {
    zanthorel::My_ScreenSize = {1536, 960}; // POSX 1.5, POSY 1.25
    const LevelEntry& first = zanthorel::fruitLevels().front();
    LevelRecord record = freshRecord();
    ASSERT_TRUE(zanthorel::lookUpLevel(zanthorel::fruitLevels(), first.number, record));
    EXPECT_EQ(record.Part_Position[0], placed(first.homes[0], 1.5, 1.25));
    EXPECT_EQ(record.Animation_Position, placed(first.character, 1.5, 1.25));
}

} // namespace
} // namespace game_test
