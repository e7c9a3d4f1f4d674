// Scenes, transitions, the frame loop, exact-fit sizes and view/GL conversion.
#include "engine_fixture.h"

#include "engine/actions/actions.h"
#include "engine/input/input_queue.h"
#include "engine/platform/time_of_day.h"
#include "engine/platform/trace.h"
#include "engine/render/renderer.h"

namespace {

// Steps the director through scene changes and checks what runs, what is freed and what gets input
// on each frame. Test screens count touches and back keys and set a flag when destroyed; the flag
// is held by reference, so it must outlive the screen. DirectorTest records the engine's traces,
// and replaceWithPlayArea() starts most of the changes. In the timed changes the first step only
// begins the transition, and its duration is counted from the next one. Other tests cover the
// stopped frame loop, the clock and the mapping from window to design area.
struct Screen : ze::Layer {
    Screen(bool& freed) : freed_(freed) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    ~Screen() override { freed_ = true; }
    void onTouchesBegan(const ze::TouchSet&) override { ++touches; }
    void keyBackClicked() override { ++backKeys; }
    bool& freed_;
    int touches = 0;
    int backKeys = 0;
};

// Adds nothing but a type of its own, so that the scene trace shows a name other than Screen.
struct PlayArea : Screen {
    using Screen::Screen;
};

class DirectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Stores each trace as "frame kind details", with the time rounded to a whole frame at 60
        // per second.
        ze::setTraceSink([this](double t, std::string_view kind, std::string_view details) {
            traces_.push_back(std::to_string(static_cast<int>(std::lround(t * 60))) + " " +
                              std::string(kind) + " " + std::string(details));
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is removed before the fixture goes away,
        // and before the base teardown.
        ze::setTraceSink({});
        EngineTest::TearDown();
    }
    // The scene owns the screen, so the returned pointer is good only until that scene is freed.
    // The freed flag is a fixture member because the screen usually outlives the test body.
    PlayArea* replaceWithPlayArea(ze::Transition transition, float seconds) {
        auto scene = ze::Scene::create();
        auto* screen = scene->addChild(std::make_unique<PlayArea>(newFreed_));
        ze::director().replaceScene(std::move(scene), transition, seconds);
        return screen;
    }
    // Picks out scene changes by the word between spaces, as stored by the sink.
    std::vector<std::string> sceneTraces() const {
        std::vector<std::string> out;
        for (const auto& t : traces_)
            if (t.find(" scene ") != std::string::npos) out.push_back(t);
        return out;
    }
    std::vector<std::string> traces_;
    bool newFreed_ = false;
    bool otherFreed_ = false; // a second screen that outlives the test body
};

// A frame whose parts each leave a word: a touch, an action, a per-frame update, a timer that
// removes a node and asks for a new scene, the new scene entering, the node freed, the drawing.
using Words = std::vector<std::string>;

// Lasts 10 s, so it is still running in the frame under test.
struct WordAction : ze::IntervalAction {
    WordAction(Words& words) : IntervalAction(10), words_(words) {}
    void update(float) override { words_.push_back("action"); }
    Words& words_;
};

struct WordNode : ze::Layer {
    // A null word means that entering is not recorded, as for the old screen and its child.
    WordNode(Words& words, const char* entered) : words_(words), entered_(entered) {}
    ~WordNode() override { words_.push_back("freed"); }
    void onEnter() override {
        ze::Layer::onEnter();
        if (entered_) words_.push_back(entered_);
    }
    void onTouchesBegan(const ze::TouchSet&) override { words_.push_back("input"); }
    void update(float) override { words_.push_back("update"); }
    void draw(ze::Renderer& renderer, const ze::Affine& transform) override {
        // Logged before the base class draws.
        words_.push_back("draw");
        ze::Layer::draw(renderer, transform);
    }
    Words& words_;
    const char* entered_;
};

// The words outlive the nodes, which the engine frees at teardown.
class FrameOrderTest : public DirectorTest {
protected:
    Words words;
};

TEST_F(FrameOrderTest, AFrameRunsItsPartsInTheOrderTheDirectorGives) {
    auto scene = ze::Scene::create();
    WordNode* screen = scene->addChild(std::make_unique<WordNode>(words, nullptr));
    ze::Node* doomed = screen->addChild(std::make_unique<WordNode>(words, nullptr));
    screen->setTouchEnabled(true);
    ze::director().replaceScene(std::move(scene));
    // Puts the scene on stage, so that the frame under test starts with a running screen.
    ze::director().step(ze::kFrameStep);
    screen->runAction(std::make_unique<WordAction>(words));
    screen->scheduleUpdate();
    screen->scheduleOnce(
        "timer",
        [this, doomed] {
            words.push_back("timer");
            // Removed in the timer, but its "freed" is expected only after "switch": the node has
            // to survive the rest of the frame's updates.
            doomed->removeFromParent();
            auto next = ze::Scene::create();
            next->addChild(std::make_unique<WordNode>(words, "switch"));
            ze::director().replaceScene(std::move(next));
        },
        0);
    ze::queueTouchBegan(0, {100, 100});
    // Drops the words of the setup frame, leaving those of the next step.
    words.clear();
    ze::director().step(ze::kFrameStep);
    // After the switch, the old screen and the node removed during the frame are freed.
    EXPECT_EQ(words, (Words{"input", "action", "update", "timer", "switch", "freed", "freed", "draw"}));
}

TEST_F(DirectorTest, ReplaceAtOnceReleasesTheOldSceneWhenTheNewOneRuns) {
    bool oldFreed = false;
    auto scene = ze::Scene::create();
    scene->addChild(std::make_unique<Screen>(oldFreed));
    ze::director().replaceScene(std::move(scene));
    ze::stepFrames(1);
    auto* play = replaceWithPlayArea(ze::Transition::None, 0);
    ze::stepFrames(1);
    EXPECT_TRUE(oldFreed);
    EXPECT_TRUE(play->isRunning());
    // With no transition each change is complete within one step, so the two scenes are traced on
    // frames 1 and 2.
    EXPECT_EQ(sceneTraces(), (std::vector<std::string>{"1 scene Screen", "2 scene PlayArea"}));
}

TEST_F(DirectorTest, FadeKeepsTheOldSceneUntilItEndsAndIgnoresTouchesAndBackKeysMeanwhile) {
    bool oldFreed = false;
    auto first = ze::Scene::create();
    auto* old = first->addChild(std::make_unique<Screen>(oldFreed));
    ze::director().replaceScene(std::move(first));
    ze::stepFrames(1);
    auto* play = replaceWithPlayArea(ze::Transition::Fade, 1.0f);
    ze::stepFrames(1);
    EXPECT_TRUE(ze::director().isInTransition());
    // The new scene already counts as the running one while the old one is still on stage.
    EXPECT_EQ(ze::director().getRunningScene(), play->getParent());
    ze::tap({10, 10});
    ze::queueBackKey(); // both screens are on stage now: neither may act on it
    // 60 steps so far, the first of which began the fade, so 59 of its 60 frames have passed.
    ze::stepFrames(59);
    EXPECT_FALSE(oldFreed);
    // The sum is zero only if neither screen got the touch.
    EXPECT_EQ(old->touches + play->touches, 0);
    EXPECT_EQ(old->backKeys + play->backKeys, 0);
    ze::stepFrames(1);
    EXPECT_TRUE(oldFreed);
    EXPECT_FALSE(ze::director().isInTransition());
    // The same input again, now that the fade is over: it shows that the zeros above came from the
    // transition and not from a screen that can't receive input.
    ze::tap({10, 10});
    ze::queueBackKey();
    ze::stepFrames(1);
    EXPECT_EQ(play->touches, 1);
    EXPECT_EQ(play->backKeys, 1);
}

TEST_F(DirectorTest, FingerDownBeforeATransitionIsDroppedAfterIt) {
    auto* play = replaceWithPlayArea(ze::Transition::None, 0);
    ze::stepFrames(1);
    // This finger stays down through the whole change of scene.
    ze::touchDown({10, 10});
    ze::stepFrames(1);
    EXPECT_EQ(play->touches, 1);
    auto next = ze::Scene::create();
    auto* second = next->addChild(std::make_unique<Screen>(otherFreed_));
    ze::director().replaceScene(std::move(next), ze::Transition::ProgressInOut, 0.3f);
    // More than the 19 steps that the 0.3 s transition takes.
    ze::stepFrames(30);
    // The old finger lifts and a second one, with its own id, goes down in the same frame.
    ze::touchUp({10, 10});
    ze::touchDown({20, 20}, 1);
    ze::stepFrames(1);
    EXPECT_EQ(second->touches, 1); // only the new finger
}

TEST_F(DirectorTest, ProgressInOutDrawsTheNewSceneInsideAGrowingCentredRectangle) {
    auto* play = replaceWithPlayArea(ze::Transition::ProgressInOut, 0.3f);
    ze::stepFrames(1);
    EXPECT_TRUE(ze::director().isInTransition());
    // 0.3 s is 18 frames: after the starting step, 17 leave it unfinished and one more ends it.
    ze::stepFrames(17);
    EXPECT_TRUE(ze::director().isInTransition());
    ze::stepFrames(1);
    EXPECT_FALSE(ze::director().isInTransition());
    EXPECT_TRUE(play->isRunning());
}

// A scene being left stops where it stands: its timers, per-frame updates and
// actions wait from the start of the transition until it is freed; the scene
// coming in runs meanwhile.
struct Ticking : Screen {
    using Screen::Screen;
    // Called once the screen is running, so that the timer, updates and move begin together.
    void start() {
        scheduleUpdate();
        scheduleOnce(
            "Late", [this] { ++late; }, 0.2f);
        mover = addChild(ze::Node::create());
        mover->runAction(ze::moveTo(1.0f, {100, 0}));
    }
    void update(float) override { ++updates; }
    ze::Node* mover = nullptr;
    int updates = 0;
    int late = 0;
};

// Adds the transition as a parameter to the existing fixture, so both kinds go through the same
// steps.
class LeavingScene : public DirectorTest, public ::testing::WithParamInterface<ze::Transition> {};

TEST_P(LeavingScene, StopsWhereItStoodUntilItIsFreed) {
    bool oldFreed = false;
    auto first = ze::Scene::create();
    auto* old = first->addChild(std::make_unique<Ticking>(oldFreed));
    ze::director().replaceScene(std::move(first));
    ze::stepFrames(1);
    old->start();
    ze::stepFrames(6); // 0.1 s: the timer is half-way, the move a tenth of the way

    const float seconds = GetParam() == ze::Transition::Fade ? 1.0f : 0.3f;
    auto* next = replaceWithPlayArea(GetParam(), seconds);
    // Local to the test but counted by a timer on a screen that outlives it; the unschedule at the
    // end keeps the timer from touching it afterwards.
    int nextTicks = 0;
    next->schedule(
        "Tick", [&] { ++nextTicks; }, 0);
    ze::stepFrames(1);
    ASSERT_TRUE(ze::director().isInTransition());
    // Taken after the transition's first step; from here on the old screen must not change.
    const int updates = old->updates;
    const ze::Vec2 at = old->mover->getPosition();
    // Shows that the move was under way, so that finding it unchanged later means it was halted.
    EXPECT_GT(at.x, 0);
    // 59 steps for the fade or 17 for the other, which leaves one step before the end.
    ze::stepFrames(static_cast<int>(seconds * 60) - 1);
    ASSERT_TRUE(ze::director().isInTransition());
    EXPECT_EQ(old->updates, updates);
    EXPECT_EQ(old->mover->getPosition(), at);
    // The timer had 0.1 s to go, or 6 frames. Both waits are longer, so it would have fired had it
    // kept running.
    EXPECT_EQ(old->late, 0);
    EXPECT_FALSE(old->isRunning());
    EXPECT_GT(nextTicks, 0);
    ze::stepFrames(1);
    EXPECT_FALSE(ze::director().isInTransition());
    EXPECT_TRUE(oldFreed);
    next->unschedule("Tick");
}

INSTANTIATE_TEST_SUITE_P(Transitions, LeavingScene,
                         ::testing::Values(ze::Transition::Fade, ze::Transition::ProgressInOut),
                         [](const auto& info) {
                             return info.param == ze::Transition::Fade ? "Fade" : "ProgressInOut";
                         });

TEST_F(DirectorTest, SceneNameIsTheScreenLayersClassOrName) {
    auto scene = ze::Scene::create();
    auto* named = scene->addChild(ze::Layer::create());
    // The layer's own name is traced in place of its class.
    named->setName("Level_Selection");
    ze::director().replaceScene(std::move(scene));
    ze::stepFrames(1);
    EXPECT_EQ(sceneTraces(), (std::vector<std::string>{"1 scene Level_Selection"}));
}

TEST_F(DirectorTest, StoppedFrameLoopAdvancesOnlyTheClock) {
    auto* node = layer_->addChild(ze::Node::create());
    int fired = 0;
    node->scheduleOnce(
        "T", [&] { ++fired; }, 0.1f);
    node->runAction(ze::moveTo(0.5f, {100, 0}));
    ze::director().stopAnimation();
    // A full second: longer than both the 0.1 s timer and the 0.5 s move.
    ze::stepFrames(60);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node->getPosition(), ze::Vec2(0, 0));
    EXPECT_NEAR(ze::director().getTotalTime(), 1.0, 1e-5);
    ze::director().startAnimation();
    // The timer still needs its whole 0.1 s, 6 frames, because the stopped second didn't count
    // towards it.
    ze::stepFrames(6);
    EXPECT_EQ(fired, 1);
}

TEST_F(DirectorTest, TimeOfDayFollowsSimulatedTimeWithMicroseconds) {
    ze::TimeOfDay start = ze::timeOfDay();
    ze::stepFrames(1, 0.2505f);
    ze::TimeOfDay later = ze::timeOfDay();
    // Joins both fields before comparing, so a change of second in between does no harm: from 5 s
    // 900000 to 6 s 150500 is 1000000 + 150500 - 900000 = 250500.
    EXPECT_EQ((later.seconds - start.seconds) * 1000000 + later.microseconds - start.microseconds, 250500);
}

class ExactFitTest : public EngineTest {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp().
    ExactFitTest() {
        frameWidth_ = 1920;
        frameHeight_ = 1080;
    }
};

// The fixture's design area, test_support::kFixtureSize, on a window of another shape.
TEST_F(ExactFitTest, DesignAreaStretchesOnEachAxisOverA1920x1080Window) {
    using test_support::kFixtureCentre, test_support::kFixtureHeight, test_support::kFixtureWidth;
    ze::Director& d = ze::director();
    EXPECT_EQ(d.getFrameSize(), ze::Size(1920, 1080));
    EXPECT_EQ(d.getWinSize(), test_support::kFixtureSize);
    // Window y runs down from the top and design y runs up from the bottom, so the window's top
    // left is the design area's upper left corner at full height.
    EXPECT_EQ(d.convertToGL({0, 0}), ze::Vec2(0, kFixtureHeight));
    EXPECT_EQ(d.convertToGL({1920, 1080}), ze::Vec2(kFixtureWidth, 0));
    EXPECT_EQ(d.convertToGL({960, 540}), kFixtureCentre);
    EXPECT_EQ(d.convertToUI(kFixtureCentre), ze::Vec2(960, 540));
    // Drawing uses the same mapping: the design centre lands on the window centre.
    EXPECT_EQ(d.renderer()->projection().apply(kFixtureCentre), ze::Vec2(960, 540));
    // The upper right design corner maps to y 0, so drawing flips the axis just as the touch
    // conversion does.
    EXPECT_EQ(d.renderer()->projection().apply({kFixtureWidth, kFixtureHeight}), ze::Vec2(1920, 0));
}

} // namespace
