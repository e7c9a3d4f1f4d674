// The seeded monkey: random touches with up to four fingers at once, drags aimed at the parts
// and their homes, back keys, and trips to the background, over every screen a run can open
// first, on the generated content. After every frame it checks what must hold whatever the
// input: the screens follow the flow table, touch handling comes back after every transition,
// no part of a puzzle leaves the screen, a placed part never moves, and lifting every finger
// lets go of whatever was held.
//
// ZANTHOREL_MONKEY_EVENTS sets the events per screen (CI runs the default; 100000 by hand),
// ZANTHOREL_MONKEY_SEED the first seed.
#include "game_fixture.h"

#include "engine/actions/action_manager.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/input/input_queue.h"
#include "engine/input/touch_dispatcher.h"
#include "game/core/game_state.h"
#include "game/flow/launch.h"
#include "game/flow/screen_directory.h"
#include "game/play/play_area.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace game_test {
namespace {

constexpr int kDefaultEvents = 1500;
constexpr int kFingers = 4;
// The window the fixture opens: an eighth of the design size.
constexpr float kViewWidth = 128, kViewHeight = 96, kViewScale = 8;
// A held part sits 100 units above the finger, and the finger may be at the top edge.
constexpr float kOffScreenMargin = 120;

int envNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// The flow between screens, by the names of the screen directory: where a screen may lead (a
// choice, its back key or back button, the play screen's menu button).
const std::map<std::string, std::set<std::string>>& flowTable() {
    static const std::map<std::string, std::set<std::string>> table = {
        {"MainScreen", {"Level_Type"}},
        {"Level_Type", {"Level_Category", "MainScreen"}},
        {"Level_Category", {"Level_Selection", "Level_Selection_Vegetables", "Level_Type"}},
        {"Level_Selection", {"PlayArea", "Level_Category"}},
        {"Level_Selection_Vegetables", {"PlayArea_Vegetables", "Level_Category"}},
        {"PlayArea", {"Level_Selection"}},
        {"PlayArea_Vegetables", {"Level_Selection_Vegetables"}},
    };
    return table;
}

ze::Vec2 toView(ze::Vec2 design) {
    return {design.x / kViewScale, (kDesignSize.height - design.y) / kViewScale};
}

zanthorel::PlayArea* runningPlayArea() {
    ze::Scene* scene = ze::director().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* play = dynamic_cast<zanthorel::PlayArea*>(child.get())) return play;
    return nullptr;
}

class Monkey : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // The class each directory name opens, so that the flow table is checked on the trace's
    // scene names.
    void learnScreenClasses() {
        startEngine(static_cast<int>(kViewWidth), static_cast<int>(kViewHeight));
        for (const std::string& name : zanthorel::screenNames()) {
            zanthorel::LaunchOptions options;
            options.scene = name;
            classOf_[name] = zanthorel::firstScene(options)->traceName();
        }
        for (const auto& [from, targets] : flowTable())
            for (const std::string& to : targets)
                allowed_.insert({classOf_[from], classOf_[to]});
        zanthorel::resetGameState();
        traces_.clear();
        logs_.clear();
    }

    void checkScenes() {
        for (; checkedTraces_ < traces_.size(); ++checkedTraces_) {
            const TraceRecord& record = traces_[checkedTraces_];
            if (record.kind != "scene") continue;
            if (!current_.empty()) {
                EXPECT_TRUE(allowed_.count({current_, record.details}))
                    << "at " << record.time << " s: " << current_ << " -> " << record.details;
            }
            current_ = record.details;
            placedAt_.clear();
        }
    }

    void checkFrame() {
        checkScenes();
        if (!ze::director().isInTransition()) {
            ASSERT_TRUE(ze::director().touchDispatcher().isDispatchingEvents())
                << "touches stay off after the transition, at " << now() << " s";
        }
        zanthorel::PlayArea* play = runningPlayArea();
        if (!play) return;
        if (play != play_) placedAt_.clear();
        play_ = play;
        for (int i = 0; i < zanthorel::Current_Level_Part; ++i) {
            ze::Sprite* part = play->Fruit_Part[static_cast<size_t>(i)];
            if (!part) continue;
            const ze::Vec2 p = part->getPosition();
            ASSERT_TRUE(p.x >= -kOffScreenMargin && p.x <= kDesignSize.width + kOffScreenMargin &&
                        p.y >= -kOffScreenMargin && p.y <= kDesignSize.height + kOffScreenMargin)
                << "part " << i << " lost at (" << p.x << ", " << p.y << "), " << now() << " s";
            const bool settled = play->Part_Placed[static_cast<size_t>(i)] &&
                                 ze::director().actionManager().numberOfRunningActionsInTarget(part) == 0;
            if (!settled) continue;
            auto [at, first] = placedAt_.emplace(i, p);
            placements_ += first;
            if (!first) {
                ASSERT_EQ(at->second, p) << "placed part " << i << " moved, " << now() << " s";
            }
        }
        if (fingersDown_ == 0 && !ze::director().isInTransition()) {
            ASSERT_EQ(play->Selected_Part, -1) << "still held with every finger up, " << now() << " s";
        }
    }

    void step(int frames) {
        for (int i = 0; i < frames && !HasFatalFailure(); ++i) {
            ze::stepFrames(1);
            checkFrame();
        }
    }

    ze::Vec2 randomPoint() {
        return {std::uniform_real_distribution<float>(0, kViewWidth)(random_),
                std::uniform_real_distribution<float>(0, kViewHeight)(random_)};
    }

    // A loose part's place, or a held part's home with the drag offset, now and then; else anywhere.
    ze::Vec2 aimedPoint(bool forDown) {
        zanthorel::PlayArea* play = runningPlayArea();
        if (!play || zanthorel::Current_Level_Part <= 0 || random_() % 2) return randomPoint();
        if (!forDown && play->Selected_Part >= 0 && play->Selected_Part < zanthorel::Current_Level_Part)
            return toView(play->Part_Position[static_cast<size_t>(play->Selected_Part)] - ze::Vec2(0, 100));
        const int part = static_cast<int>(random_() % static_cast<unsigned>(zanthorel::Current_Level_Part));
        ze::Sprite* sprite = play->Fruit_Part[static_cast<size_t>(part)];
        return sprite ? toView(sprite->getPosition()) : randomPoint();
    }

    // `leaving`: back keys and trips to the background are among the events.
    void oneEvent(bool leaving) {
        const unsigned roll = random_() % (leaving ? 100 : 92);
        const int finger = static_cast<int>(random_() % kFingers);
        if (roll < 30) {
            if (!down_[static_cast<size_t>(finger)]) {
                down_[static_cast<size_t>(finger)] = true;
                ++fingersDown_;
                ze::touchDown(aimedPoint(true), finger);
            }
        } else if (roll < 65) {
            if (down_[static_cast<size_t>(finger)]) ze::touchMove(aimedPoint(false), finger);
        } else if (roll < 92) {
            if (down_[static_cast<size_t>(finger)]) {
                down_[static_cast<size_t>(finger)] = false;
                --fingersDown_;
                ze::touchUp(aimedPoint(false), finger);
            }
        } else if (roll < 96) {
            ze::queueBackKey();
        } else {
            app_->applicationDidEnterBackground();
            step(static_cast<int>(random_() % 30));
            app_->applicationWillEnterForeground();
        }
        step(1 + static_cast<int>(random_() % 6));
    }

    std::map<std::string, std::string> classOf_;
    std::set<std::pair<std::string, std::string>> allowed_;
    std::size_t checkedTraces_ = 0;
    std::string current_;
    std::mt19937 random_;
    std::array<bool, kFingers> down_{};
    int fingersDown_ = 0;
    zanthorel::PlayArea* play_ = nullptr;
    std::map<int, ze::Vec2> placedAt_;
    int placements_ = 0; // parts seen settled on their homes
};

TEST_P(Monkey, RandomInputKeepsTheGameSane) {
    contentDir_ = ZANTHOREL_CONTENT_DIR;
    learnScreenClasses();
    const auto names = zanthorel::screenNames();
    const auto index = std::find(names.begin(), names.end(), GetParam()) - names.begin();
    const int seed = envNumber("ZANTHOREL_MONKEY_SEED", 1) + static_cast<int>(index);
    random_.seed(static_cast<std::mt19937::result_type>(seed));
    SCOPED_TRACE("seed " + std::to_string(seed));

    zanthorel::LaunchOptions options;
    options.scene = GetParam();
    options.level = 1 + seed % 30;
    options.hard = seed % 2;
    launch(options);
    checkFrame();
    const int events = envNumber("ZANTHOREL_MONKEY_EVENTS", kDefaultEvents);
    // A play screen keeps the child for the first half, so that parts do get placed; the back
    // key then leads on through the other screens.
    const bool playScreen = runningPlayArea() != nullptr;
    for (int i = 0; i < events && !HasFatalFailure(); ++i)
        oneEvent(!playScreen || i >= events / 2);
    // Every finger lifted, the game settles and answers again.
    for (int finger = 0; finger < kFingers; ++finger)
        if (down_[static_cast<size_t>(finger)]) ze::touchUp(randomPoint(), finger);
    fingersDown_ = 0;
    step(120);
    // The aimed drags do place parts: the invariants about placed parts were put to work. Only
    // a run that starts on a play screen stays long enough for that; one that comes to a play
    // screen by chance is soon sent on by its back keys, mostly before it has placed a part.
    if (playScreen) {
        EXPECT_GT(placements_, 0);
    }
    std::printf("monkey %s: %d events, %d parts placed, %.0f simulated s\n", GetParam().c_str(), events,
                placements_, now());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Monkey, testing::ValuesIn(zanthorel::screenNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace game_test
