// What tells the vegetable play screen from the fruit one, one row per
// category: the same screen code over each category's pictures, sounds,
// counter, skeleton reset, eye blink and way back; and the easy variant that
// the vegetable screen imposes on the rest of the run.
#include "game_fixture.h"

#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "catalogue/voice_lines.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/input/input_queue.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item.h"
#include "engine/render/texture.h"
#include "game/core/game_state.h"
#include "game/core/navigation.h"
#include "game/play/play_area.h"
#include "game/play/settings_panel.h"
#include "skeleton/skeleton_node.h"

#include <algorithm>
#include <string>

namespace game_test {
namespace {

using zanthorel::Category;
using zanthorel::PlayArea;

constexpr ze::Color3B kUntinted{255, 255, 255};

// The differences the two screens are given, with the numbers they are given.
struct CategoryCase {
    const char* label;
    Category category;
    int level;
    const char* screen;       // the class name in the trace
    int* counter;             // raised by a finished puzzle
    int* otherCounter;        // left alone
    const char* tapSound;     // a loose part is touched
    double instructionLength; // the instruction is cut after this long
    const char* poseReset;    // how the character is reset on completion
    bool blinksEveryTime;
};

void PrintTo(const CategoryCase& c, std::ostream* out) {
    *out << c.label;
}

const CategoryCase kCases[] = {
    {"fruit", Category::Fruit, 1, "PlayArea", &zanthorel::level_count, &zanthorel::level_count_veggie,
     "fruit tap.mp3", 2.6, "setup all", false},
    {"vegetable", Category::Vegetable, 1, "PlayArea_Vegetables", &zanthorel::level_count_veggie,
     &zanthorel::level_count, "Vegetable tap.mp3", 3.5, "setup slots", true},
};

constexpr double kInstructionStarts = 1.5;
constexpr double kPlayStarts = 2.3;
constexpr double kGateOpen = 5.1; // the longer instruction is over

class EachCategory : public PlayAreaTest, public testing::WithParamInterface<CategoryCase> {
protected:
    PlayArea* openLevel(bool hard = false) { return open(GetParam().category, GetParam().level, hard); }

    const zanthorel::LevelEntry& level() const {
        return *zanthorel::findLevel(zanthorel::categoryLevels(GetParam().category), GetParam().level);
    }

    std::string file(const char* pattern, int part = 0) const {
        return part ? zanthorel::resourceName(pattern, GetParam().level, part)
                    : zanthorel::resourceName(pattern, GetParam().level);
    }

    // Trace name of the selection screen its play screen should leave for, built the same way.
    static std::string selectionScreen(Category category) {
        return zanthorel::levelSelectionScene(category)->traceName();
    }
};

TEST_P(EachCategory, BuildsItsOwnLevelFromItsCatalogueAndPictures) {
    const CategoryCase& c = GetParam();
    PlayArea* play = openLevel();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(traced("scene", c.screen));
    EXPECT_EQ(zanthorel::Current_Level_Part, level().parts);
    EXPECT_STREQ(zanthorel::Current_Name, level().name);
    EXPECT_STREQ(zanthorel::Current_Animation, level().animation);

    const zanthorel::LevelResources& names = zanthorel::levelResources(c.category);
    EXPECT_EQ(play->Whole_Sedow->getTexture()->getName(), file(names.wholeShadow));
    EXPECT_EQ(play->Whole_Fruit->getTexture()->getName(), file(names.wholePicture));
    for (int i = 0; i < level().parts; ++i) {
        EXPECT_EQ(play->Fruit_Part[i]->getTexture()->getName(), file(names.partPicture, i + 1));
        EXPECT_EQ(play->Part_Sedow[i]->getTexture()->getName(), file(names.partShadow, i + 1));
        EXPECT_EQ(play->Fruit_Part[i]->getPosition(), play->Part_Position[i]);
    }

    stepTo(kPlayStarts);
    const double touched = now();
    fingerDown(play->Fruit_Part[0]->getPosition());
    EXPECT_EQ(play->Selected_Part, 0);
    EXPECT_EQ(soundsSince(touched), std::vector<std::string>{c.tapSound});
}

TEST_P(EachCategory, TheInstructionIsCutAtItsGivenLength) {
    const CategoryCase& c = GetParam();
    PlayArea* play = openLevel();
    stepTo(kInstructionStarts + 0.02);
    const zanthorel::InstructionLines& lines = zanthorel::instructionLines(c.category);
    const std::vector<std::string> sounds = soundsSince(buildTime_);
    ASSERT_EQ(sounds.size(), 2u); // the break sparkle, then the instruction
    const std::string line = sounds[1];
    EXPECT_TRUE(line == lines.even.file || line == lines.odd.file) << line;

    // Whatever the recording's length, the line stops and the gate opens when the action ends.
    stepTo(kInstructionStarts + c.instructionLength - 0.03);
    EXPECT_TRUE(tracedSince("stop", buildTime_).empty());
    EXPECT_FALSE(play->isAppritiationSound);
    stepTo(kInstructionStarts + c.instructionLength + 0.03);
    EXPECT_EQ(tracedSince("stop", buildTime_), std::vector<std::string>{soundId(line)});
    EXPECT_TRUE(play->isAppritiationSound);
}

TEST_P(EachCategory, CompletingRaisesOnlyItsCounterAndSpeaksItsName) {
    const CategoryCase& c = GetParam();
    PlayArea* play = openLevel();
    stepTo(kGateOpen);
    play->Whole_Fruit->setTexture("help_button.png"); // shows whether completion sets it anew
    completePuzzle();
    ASSERT_TRUE(play->isLevelComplete);
    EXPECT_EQ(*c.counter, 1);
    EXPECT_EQ(*c.otherCounter, 0);
    // Only the vegetable screen sets its (hidden) whole picture again.
    EXPECT_EQ(play->Whole_Fruit->getTexture()->getName(),
              c.category == Category::Vegetable ? file(zanthorel::levelResources(c.category).wholePicture)
                                                : std::string("help_button.png"));
    EXPECT_FALSE(play->Whole_Fruit->isVisible());

    stepFor(1.6);
    const std::string name = file(zanthorel::levelResources(c.category).spokenName);
    const std::vector<std::string> sounds = soundsSince(buildTime_);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), name), 1) << name;

    const std::string character = std::string(level().animation) + ".json ";
    const std::vector<std::string> calls = tracedSince("skeleton", buildTime_ + kGateOpen);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], character + "clear 0");
    EXPECT_EQ(calls[1], character + c.poseReset);
}

TEST_P(EachCategory, TheCharacterBlinksOnEveryTickOnlyWhereGiven) {
    const CategoryCase& c = GetParam();
    openLevel();
    stepTo(kPlayStarts);
    completePuzzle();
    const double done = now();
    stepFor(20.1);
    const std::string blink = std::string(level().animation) + ".json add 0 idle_eyeblink once";
    std::size_t blinks = 0;
    for (const TraceRecord& r : traces_)
        blinks += r.time > done && r.kind == "skeleton" && r.details.rfind(blink, 0) == 0;
    // Ten ticks of 2 s; without the every-time rule a fresh rand() skips some.
    if (c.blinksEveryTime) {
        EXPECT_EQ(blinks, 10u);
    } else {
        EXPECT_GT(blinks, 0u);
        EXPECT_LT(blinks, 10u);
    }
}

TEST_P(EachCategory, TheBackKeyStopsTheVoiceAndFadesToItsLevelSelection) {
    const CategoryCase& c = GetParam();
    PlayArea* play = openLevel();
    stepTo(1.6); // the instruction is playing
    const double pressed = now();
    ze::queueBackKey();
    ze::stepFrames(1);
    EXPECT_EQ(tracedSince("stopall", pressed).size(), 1u);
    stepFor(0.9);
    EXPECT_TRUE(ze::director().isInTransition());
    stepFor(0.2);
    EXPECT_FALSE(ze::director().isInTransition());
    EXPECT_NE(screen(), play);
    EXPECT_EQ(tracedSince("scene", pressed), std::vector<std::string>{selectionScreen(c.category)});
}

TEST_P(EachCategory, TheMenuButtonLeavesForItsLevelSelection) {
    const CategoryCase& c = GetParam();
    PlayArea* play = openLevel();
    stepTo(kPlayStarts);
    completePuzzle();
    stepFor(3.2);
    tapAt(play->Fruit_Animation->getPosition() + ze::Vec2(0, 100)); // folds the panel out
    stepFor(0.6);
    ASSERT_TRUE(play->Setting_Panel->Menu_Button->isEnabled());

    const double pressed = now();
    tapAt(play->Setting_Panel->getPosition() + play->Setting_Panel->Menu_Button->getPosition());
    EXPECT_EQ(tracedSince("stopall", pressed).size(), 1u);
    stepFor(0.35);
    EXPECT_NE(screen(), play);
    EXPECT_EQ(tracedSince("scene", pressed), std::vector<std::string>{selectionScreen(c.category)});
}

INSTANTIATE_TEST_SUITE_P(PlayArea, EachCategory, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CategoryCase>& info) { return info.param.label; });

// The difficulty a child chose does not reach the vegetables, and the easy
// variant they impose stays for the fruit screens that follow.
TEST_F(PlayAreaTest, VegetablesArePlayedEasyAfterHardAndTheNextFruitIsHardAgain) {
    PlayArea* vegetable = open(Category::Vegetable, 17, true);
    EXPECT_FALSE(zanthorel::isEasy) << "the child's choice is kept";
    const zanthorel::LevelResources& names = zanthorel::levelResources(Category::Vegetable);
    EXPECT_EQ(vegetable->Whole_Fruit->getTexture()->getName(),
              zanthorel::resourceName(names.wholePicture, 17));
    EXPECT_EQ(vegetable->Whole_Fruit->getColor(), kUntinted);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(vegetable->Fruit_Part[i]->getTexture()->getName(),
                  zanthorel::resourceName(names.partPicture, 17, i + 1));
        EXPECT_EQ(vegetable->Fruit_Part[i]->getColor(), kUntinted);
    }
    stepTo(1.55);
    EXPECT_EQ(vegetable->Help_Button->getPosition(), ze::Vec2(44, 714));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(vegetable->Part_Sedow[i]->getZOrder(), 2) << "easy: the part outlines come up";

    // A fruit level opened later in the run, without the difficulty screen.
    zanthorel::Current_Level = 1;
    ze::director().replaceScene(zanthorel::playScene(Category::Fruit));
    ze::stepFrames(1);
    PlayArea* fruit = screen();
    ASSERT_NE(fruit, vegetable);
    EXPECT_FALSE(zanthorel::isEasy);
    const zanthorel::LevelResources& fruitNames = zanthorel::levelResources(Category::Fruit);
    EXPECT_EQ(fruit->Whole_Fruit->getTexture()->getName(),
              zanthorel::resourceName(fruitNames.hardWholePicture, 1));
    EXPECT_NE(fruit->Whole_Fruit->getColor(), kUntinted);
    EXPECT_EQ(fruit->Fruit_Part[0]->getTexture()->getName(),
              zanthorel::resourceName(fruitNames.hardPartPicture, 1, 1));
    stepFor(1.55);
    EXPECT_EQ(fruit->Help_Button->getPosition(), ze::Vec2(-74, 842)) << "hard: no help button";
}

} // namespace
} // namespace game_test
