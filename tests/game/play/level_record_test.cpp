// Looking a level up: the record members and the three globals it fills.
#include "catalogue/level_catalogue.h"
#include "game/core/game_state.h"
#include "game/play/level_record.h"
#include "game_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game_test {
namespace {

using zanthorel::LevelRecord;

class LevelLookup : public ::testing::Test {
protected:
    void SetUp() override {
        zanthorel::resetGameState();
        zanthorel::My_ScreenSize = {1024, 768};
        record_.Hint_Position = {512, 384}; // the play screen's default
    }
    bool lookUp(int level, zanthorel::Category category = zanthorel::Category::Fruit) {
        return zanthorel::lookUpLevel(zanthorel::categoryLevels(category), level, record_);
    }
    LevelRecord record_;
};

TEST_F(LevelLookup, PublishesTheDisplayNameAndTheAnimationFileName) {
    ASSERT_TRUE(lookUp(2));
    EXPECT_EQ(std::string(zanthorel::Current_Name), "Apricot");
    EXPECT_EQ(std::string(zanthorel::Current_Animation), "Arricot");
    EXPECT_EQ(zanthorel::Current_Level_Part, 5);
    EXPECT_FLOAT_EQ(record_.Animation_ScaleX, 2.6f);
    EXPECT_FLOAT_EQ(record_.Animation_ScaleY, 2.6f);
}

TEST_F(LevelLookup, FillsOnlyThePartsTheLevelHas) {
    struct Case {
        zanthorel::Category category;
        int level;
        int parts;
        ze::Vec2 lastHome, lastStart, character;
    };
    for (const Case& c : {Case{zanthorel::Category::Fruit, 14, 7, {607, 532}, {270, 578}, {500, 102}},
                          Case{zanthorel::Category::Vegetable, 17, 8, {507, 339}, {864, 133}, {289, 194}}}) {
        record_ = {};
        ASSERT_TRUE(lookUp(c.level, c.category));
        EXPECT_EQ(zanthorel::Current_Level_Part, c.parts);
        EXPECT_EQ(record_.Part_Position[c.parts - 1], c.lastHome);
        EXPECT_EQ(record_.Part_Start_Position[c.parts - 1], c.lastStart);
        for (int i = c.parts; i < 12; ++i) {
            EXPECT_EQ(record_.Part_Position[i], ze::Vec2(0, 0)) << c.level;
            EXPECT_EQ(record_.Part_Start_Position[i], ze::Vec2(0, 0)) << c.level;
        }
        EXPECT_EQ(record_.Animation_Position, c.character);
    }
    EXPECT_EQ(record_.Part_Position[0], ze::Vec2(571, 515));
    EXPECT_FLOAT_EQ(record_.Animation_Rotation, 0); // set explicitly to 0: no rotation
}

TEST_F(LevelLookup, SetsRotationAndHintOnlyWhereTheLevelHasThem) {
    ASSERT_TRUE(lookUp(1));
    EXPECT_EQ(record_.Hint_Position, ze::Vec2(321, 250));
    EXPECT_FLOAT_EQ(record_.Animation_Rotation, 0);
    EXPECT_EQ(record_.Animation_Position, ze::Vec2(580.9f, 187.29f));

    LevelRecord fresh;
    fresh.Hint_Position = {512, 384};
    ASSERT_TRUE(zanthorel::lookUpLevel(zanthorel::fruitLevels(), 61, fresh));
    EXPECT_EQ(fresh.Hint_Position, ze::Vec2(512, 384));
    EXPECT_EQ(fresh.Part_Position[0], ze::Vec2(621.832f, 446.5273f));

    ASSERT_TRUE(lookUp(18));
    EXPECT_FLOAT_EQ(record_.Animation_Rotation, -90);
    EXPECT_EQ(record_.Animation_Position, ze::Vec2(628, 273));
}

TEST_F(LevelLookup, ANumberWithoutEntryWritesNothing) {
    struct Case {
        zanthorel::Category category;
        int known;
        const char* name;
        int parts;
        std::vector<int> unknown;
    };
    for (const Case& c : {Case{zanthorel::Category::Fruit, 5, "Cloudberry", 5, {62, 0, -3}},
                          Case{zanthorel::Category::Vegetable, 39, "Zucchini", 5, {40, 0}}}) {
        ASSERT_TRUE(lookUp(c.known, c.category));
        const LevelRecord before = record_;
        for (int level : c.unknown) {
            EXPECT_FALSE(lookUp(level, c.category));
            EXPECT_EQ(zanthorel::Current_Level_Part, c.parts);
            EXPECT_EQ(std::string(zanthorel::Current_Name), c.name);
            EXPECT_EQ(record_.Part_Position, before.Part_Position);
            EXPECT_EQ(record_.Hint_Position, before.Hint_Position);
        }
    }
}

TEST_F(LevelLookup, PlacesDesignNumbersWithTheLayoutUnits) {
    zanthorel::My_ScreenSize = {1536, 960}; // POSX 1.5, POSY 1.25
    ASSERT_TRUE(lookUp(1));
    EXPECT_EQ(record_.Part_Position[0], ze::Vec2(915, 521.25f));
    EXPECT_EQ(record_.Animation_Position,
              ze::Vec2(static_cast<float>(580.9 * 1.5), static_cast<float>(187.29 * 1.25)));
}

} // namespace
} // namespace game_test
