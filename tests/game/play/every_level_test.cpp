// Every level of both categories, each in the variants it is played in,
// played from the split to the spoken name on the generated content: its
// pictures, character and catalogue numbers must fit together so that each
// part can be picked where it lies, snaps onto its home, and the finished
// character answers a tap at the hint point. Each level plays on the content
// the browser has before any level's part arrives plus its own part alone
// (catalogue/content_parts.h): a file it reads from another level's part
// would be missing there.
#include "game_fixture.h"

#include "catalogue/content_parts.h"
#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "game/core/game_state.h"
#include "game/play/play_area.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

namespace game_test {
namespace {

using zanthorel::Category;

struct LevelCase {
    Category category;
    int level;
    bool hard;
};

std::string caseName(const LevelCase& c) {
    return std::string(c.category == Category::Fruit ? "fruit_" : "vegetable_") + std::to_string(c.level) +
           (c.hard ? "_hard" : "_easy");
}

void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << caseName(c);
}

// Both variants where the category has a hard one; vegetables are always easy.
std::vector<LevelCase> everyLevel() {
    std::vector<LevelCase> cases;
    for (Category category : zanthorel::kCategories) {
        const bool hasHard = zanthorel::levelResources(category).hardWholePicture != nullptr;
        for (const zanthorel::LevelEntry& level : zanthorel::categoryLevels(category)) {
            cases.push_back({category, level.number, false});
            if (hasHard) cases.push_back({category, level.number, true});
        }
    }
    return cases;
}

namespace fs = std::filesystem;

// A content folder of links to the generated files that no level's part holds and to those of
// `own`'s part.
class PartedContent {
public:
    explicit PartedContent(const std::string& own) {
        static int made = 0;
        dir_ = fs::temp_directory_path() /
               ("zanthorel-parted-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        fs::create_directories(dir_);
        std::set<std::string> others;
        std::set<std::string> mine;
        for (const zanthorel::ContentPart& part : zanthorel::levelParts())
            (part.name == own ? mine : others).insert(part.stems.begin(), part.stems.end());
        EXPECT_FALSE(mine.empty()) << own << " has a part";
        for (const fs::directory_entry& entry : fs::directory_iterator(ZANTHOREL_CONTENT_DIR)) {
            const std::string stem = entry.path().stem().string();
            if (others.count(stem) && !mine.count(stem)) continue;
            fs::create_symlink(entry.path(), dir_ / entry.path().filename());
        }
    }
    ~PartedContent() { fs::remove_all(dir_); }
    std::string dir() const { return dir_.string(); }

private:
    fs::path dir_;
};

class EveryLevel : public PlayAreaTest, public testing::WithParamInterface<LevelCase> {
protected:
    void SetUp() override {
        PlayAreaTest::SetUp();
        content_ =
            std::make_unique<PartedContent>(zanthorel::levelPartName(GetParam().category, GetParam().level));
        contentDir_ = content_->dir();
    }
    std::unique_ptr<PartedContent> content_;
    // Log lines other than the touch points and the language index: a file
    // that failed to load says so here.
    std::vector<std::string> unexpectedLogs() const {
        std::vector<std::string> found;
        for (const std::string& line : logs_)
            if (line.rfind("ccp(", 0) != 0 && line.rfind("Lan : ", 0) != 0) found.push_back(line);
        return found;
    }
};

TEST_P(EveryLevel, PlaysFromTheSplitToTheSpokenName) {
    const LevelCase c = GetParam();
    zanthorel::PlayArea* play = open(c.category, c.level, c.hard);
    ASSERT_NE(play, nullptr);
    stepTo(5.1); // the longest instruction is over and the voice gate open
    completePuzzle();
    ASSERT_TRUE(play->isLevelComplete);

    const std::string name =
        zanthorel::resourceName(zanthorel::levelResources(c.category).spokenName, c.level);
    stepFor(1.6);
    const std::vector<std::string> afterCompletion = soundsSince(0);
    EXPECT_EQ(std::count(afterCompletion.begin(), afterCompletion.end(), name), 1);

    // Once the gate has reopened, a tap at the hint point lands on the character.
    stepFor(1.6);
    tapAt(play->Hint_Position);
    const std::vector<std::string> sounds = soundsSince(0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), name), 2);
    EXPECT_EQ(unexpectedLogs(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Content, EveryLevel, testing::ValuesIn(everyLevel()),
                         [](const testing::TestParamInfo<LevelCase>& info) { return caseName(info.param); });

} // namespace
} // namespace game_test
