// Every fruit level, easy and hard, played from the split to the spoken name
// on the generated content: its pictures, character and catalogue numbers must
// fit together so that each part can be picked where it lies, snaps onto its
// home, and the finished character answers a tap at the hint point.
#include "game_fixture.h"

#include "game/app/game_state.h"
#include "game/play/play_area.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace game_test {
namespace {

struct LevelCase {
    int level;
    bool hard;
};

std::string caseName(const testing::TestParamInfo<LevelCase>& info) {
    return "level_" + std::to_string(info.param.level) + (info.param.hard ? "_hard" : "_easy");
}

std::vector<LevelCase> everyFruitLevel() {
    std::vector<LevelCase> cases;
    for (int level = 1; level <= 61; ++level)
        for (bool hard : {false, true})
            cases.push_back({level, hard});
    return cases;
}

class EveryFruitLevel : public PlayAreaTest, public testing::WithParamInterface<LevelCase> {
protected:
    void SetUp() override {
        PlayAreaTest::SetUp();
        contentDir_ = ZANTHOREL_CONTENT_DIR;
    }
    // Log lines other than the touch points and the language index: a file
    // that failed to load says so here.
    std::vector<std::string> unexpectedLogs() const {
        std::vector<std::string> found;
        for (const std::string& line : logs_)
            if (line.rfind("ccp(", 0) != 0 && line.rfind("Lan : ", 0) != 0) found.push_back(line);
        return found;
    }
};

TEST_P(EveryFruitLevel, PlaysFromTheSplitToTheSpokenName) {
    const LevelCase c = GetParam();
    zanthorel::PlayArea* play = open(c.level, c.hard);
    ASSERT_NE(play, nullptr);
    stepTo(4.2); // the instruction is over and the voice gate open
    completePuzzle();
    ASSERT_TRUE(play->isLevelComplete);

    char name[64];
    std::snprintf(name, sizeof name, "Fruits_English_%d.mp3", c.level);
    stepFor(1.6);
    const std::vector<std::string> afterCompletion = soundsSince(0);
    EXPECT_EQ(std::count(afterCompletion.begin(), afterCompletion.end(), std::string(name)), 1);

    // Once the gate has reopened, a tap at the hint point lands on the character.
    stepFor(1.6);
    tapAt(play->Hint_Position);
    const std::vector<std::string> sounds = soundsSince(0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string(name)), 2);
    EXPECT_EQ(unexpectedLogs(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Content, EveryFruitLevel, testing::ValuesIn(everyFruitLevel()), caseName);

} // namespace
} // namespace game_test
