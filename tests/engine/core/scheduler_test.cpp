// Timed callbacks: the re-arm rule, same-frame order, safe unscheduling, repeat counts, drift.
#include "engine_fixture.h"

#include "engine/core/node.h"

#include <cmath>

namespace {

int frameNow() {
    return static_cast<int>(std::lround(ze::director().getTotalTime() * 60));
}

class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        // The base must run first, as it creates the layer the two nodes are added to.
        EngineTest::SetUp();
        a_ = layer_->addChild(ze::Node::create());
        b_ = layer_->addChild(ze::Node::create());
    }
    // The label is copied into the callback because the argument may be gone by the time it fires;
    // the frame number is read at firing, not here.
    std::function<void()> record(const std::string& what) {
        return [this, what] { fired_.push_back(what + "@" + std::to_string(frameNow())); };
    }
    ze::Node* a_ = nullptr;
    ze::Node* b_ = nullptr;
    std::vector<std::string> fired_;
};

// 0.3 s from frame 0 is frame 18. Had the second call restarted the delay, the entry would read
// 24.
TEST_F(SchedulerTest, RearmingAPendingOneShotKeepsItsDelayAndCallback) {
    a_->scheduleOnce("ResetTimer", record("first"), 0.3f);
    ze::stepFrames(6);
    a_->scheduleOnce("ResetTimer", record("second"), 0.3f);
    ze::stepFrames(30);
    EXPECT_EQ(fired_, (std::vector<std::string>{"first@18"}));
}

// The first firing keeps its original delay of 60 frames; after that the new interval of 0.2 s
// adds 12 each time. The next would be 96, past the 90 frames run.
TEST_F(SchedulerTest, RearmingARepeatingCallbackChangesOnlyItsInterval) {
    a_->schedule("Blink", record("blink"), 0.5f, ze::kRepeatForever, 1.0f);
    ze::stepFrames(30);
    a_->schedule("Blink", record("other"), 0.2f, ze::kRepeatForever, 0.1f); // delay 0.1 is ignored
    ze::stepFrames(60);
    EXPECT_EQ(fired_, (std::vector<std::string>{"blink@60", "blink@72", "blink@84"}));
}

// All three fall due at frame 30: 0.5 s from frame 0, and 0.4 s (24 frames) from frame 6. Neither
// the order of the nodes in the layer nor grouping by node may decide, as c would then come before
// a.
TEST_F(SchedulerTest, CallbacksDueInTheSameFrameRunInSchedulingOrder) {
    b_->scheduleOnce("B", record("b"), 0.5f);
    ze::stepFrames(6);
    a_->scheduleOnce("A", record("a"), 0.4f);
    b_->scheduleOnce("C", record("c"), 0.4f);
    ze::stepFrames(30);
    EXPECT_EQ(fired_, (std::vector<std::string>{"b@30", "a@30", "c@30"}));
}

TEST_F(SchedulerTest, DelayZeroFiresOnTheNextTickNotWithinTheCall) {
    a_->scheduleOnce("Now", record("now"), 0);
    EXPECT_TRUE(fired_.empty());
    ze::stepFrames(1);
    EXPECT_EQ(fired_, (std::vector<std::string>{"now@1"}));
}

// Without this rule a zero-delay callback that schedules another could keep a single tick going
// without end.
TEST_F(SchedulerTest, CallbackScheduledInsideATickWaitsForTheNextTick) {
    a_->scheduleOnce(
        "Outer", [this] { a_->scheduleOnce("Inner", record("inner"), 0); }, 0);
    ze::stepFrames(1);
    EXPECT_TRUE(fired_.empty());
    ze::stepFrames(1);
    EXPECT_EQ(fired_, (std::vector<std::string>{"inner@2"}));
}

TEST_F(SchedulerTest, RepeatCountMeansRepeatPlusOneFirings) {
    // An explicit first delay of 0 still waits one interval, so the first firing is at frame 6,
    // not 1.
    a_->schedule("Tick", record("t"), 0.1f, 2, 0);
    ze::stepFrames(60);
    EXPECT_EQ(fired_, (std::vector<std::string>{"t@6", "t@12", "t@18"}));
    EXPECT_FALSE(a_->isScheduled("Tick"));
}

TEST_F(SchedulerTest, EveryFrameCallbackWithAFirstDelayFiresOncePerFrame) {
    a_->schedule("EveryFrame", record("tick"), 0, 2, 0.5f);
    ze::stepFrames(40);
    EXPECT_EQ(fired_, (std::vector<std::string>{"tick@30", "tick@31", "tick@32"}));
}

// 60 frames leave room for ten firings, so a count of 3 shows that the removal took effect.
TEST_F(SchedulerTest, UnschedulingItselfInsideTheCallbackIsSafe) {
    int count = 0;
    a_->schedule(
        "Self",
        [&] {
            if (++count == 3) a_->unschedule("Self");
        },
        0.1f);
    ze::stepFrames(60);
    EXPECT_EQ(count, 3);
}

// "First" was scheduled earlier and so runs earlier in frame 30, when "Second" is already due. The
// scheduler has to notice the removal between the two calls.
TEST_F(SchedulerTest, UnschedulingAnotherDueInTheSameFrameStopsIt) {
    a_->scheduleOnce(
        "First", [this] { b_->unschedule("Second"); }, 0.5f);
    b_->scheduleOnce("Second", record("second"), 0.5f);
    ze::stepFrames(40);
    EXPECT_TRUE(fired_.empty());
}

// Both callbacks are due in the same frame, and the first detaches their node. Only b_ is left in
// the layer, and a_ must not be used afterwards.
TEST_F(SchedulerTest, RemovingTheNodeInsideItsCallbackDropsItsOtherCallbacks) {
    a_->scheduleOnce(
        "Remove", [this] { a_->removeFromParent(); }, 0.5f);
    a_->scheduleOnce("Later", record("later"), 0.5f);
    ze::stepFrames(40);
    EXPECT_TRUE(fired_.empty());
    EXPECT_EQ(layer_->getChildren().size(), 1u);
}

TEST_F(SchedulerTest, RepeatingCallbackDoesNotDriftOverTenThousandFrames) {
    std::vector<int> frames;
    a_->schedule(
        "Tick", [&] { frames.push_back(frameNow()); }, 0.1f);
    ze::stepFrames(10000);
    // 10000 / 6 leaves 1666 whole intervals, the last ending at frame 9996. Timing error that
    // built up would move some firing off its multiple of 6.
    ASSERT_EQ(frames.size(), 1666u);
    for (std::size_t i = 0; i < frames.size(); ++i)
        ASSERT_EQ(frames[i], 6 * static_cast<int>(i + 1));
}

// The 12 frames off stage do not count towards the delay: 0.1 s is 6 frames from entering at frame
// 12, hence 18.
TEST_F(SchedulerTest, CallbacksOfANodeOffStageWaitUntilItEnters) {
    auto loose = ze::Node::create();
    loose->scheduleOnce("Wait", record("wait"), 0.1f);
    ze::stepFrames(12);
    EXPECT_TRUE(fired_.empty());
    layer_->addChild(std::move(loose));
    ze::stepFrames(6);
    EXPECT_EQ(fired_, (std::vector<std::string>{"wait@18"}));
}

TEST_F(SchedulerTest, PerFrameUpdateRunsEveryFrameWithTheStep) {
    struct Counter : ze::Node {
        void update(float dt) override {
            total += dt;
            ++calls;
        }
        float total = 0;
        int calls = 0;
    };
    auto* counter = layer_->addChild(std::make_unique<Counter>());
    counter->scheduleUpdate();
    ze::stepFrames(30);
    counter->unscheduleUpdate();
    // The node stays on stage for these frames, so only unscheduleUpdate can keep the count at 30.
    ze::stepFrames(30);
    EXPECT_EQ(counter->calls, 30);
    EXPECT_NEAR(counter->total, 0.5f, 1e-5f);
}

} // namespace
