// Durations, time carried over between steps, stop() calls and no drift.
#include "engine_fixture.h"

#include "engine/actions/actions.h"
#include "engine/core/node.h"

#include <cmath>

namespace {

// Runs actions on a node under a stepped clock and checks on which frame each one starts, ends or
// calls back. Time is turned into a whole frame number at 60 per second, rounded so that float
// error in the clock doesn't shift an event. Events are logged as "what@frame": mark() logs when a
// sequence reaches it, and Probe logs the start and stop calls it gets from the engine. The tests
// step a known number of frames and compare the logs with durations times 60.
int frameNow() {
    return static_cast<int>(std::lround(ze::director().getTotalTime() * 60));
}

// A custom action that records what the engine calls, like a sound cue would.
class Probe : public ze::IntervalAction {
public:
    // Keeps a reference to the log, so the vector must live until the probe's last call.
    Probe(float duration, std::vector<std::string>& log) : IntervalAction(duration), log_(log) {}
    void startWithTarget(ze::Node* target) override {
        IntervalAction::startWithTarget(target);
        log_.push_back("start@" + std::to_string(frameNow()));
    }
    void stop() override {
        IntervalAction::stop();
        log_.push_back("stop@" + std::to_string(frameNow()));
    }

private:
    std::vector<std::string>& log_;
};

class ActionTimingTest : public EngineTest {
protected:
    void SetUp() override {
        // Comes first because it provides layer_, which takes the node.
        EngineTest::SetUp();
        node_ = layer_->addChild(ze::Node::create());
    }
    // Copies the text into the callback, which runs long after this call has returned.
    ze::IntervalActionPtr mark(const std::string& what) {
        return ze::callFunc([this, what] { marks_.push_back(what + "@" + std::to_string(frameNow())); });
    }
    // Owned by layer_.
    ze::Node* node_ = nullptr;
    std::vector<std::string> marks_;
};

TEST_F(ActionTimingTest, SequenceOfPointOneAndPointTwoEndsAtExactlyPointThree) {
    node_->runAction(ze::sequence(ze::moveTo(0.1f, {100, 0}), mark("first"), ze::moveTo(0.2f, {100, 200}),
                                  mark("second")));
    ze::stepFrames(6);
    EXPECT_EQ(node_->getPositionX(), 100);
    EXPECT_NEAR(node_->getPositionY(), 0, 1e-3); // the next step already got the frame's rest
    ze::stepFrames(6);
    // Half of the second move: 6 of its 12 frames.
    EXPECT_NEAR(node_->getPositionY(), 100, 1e-3);
    ze::stepFrames(6);
    EXPECT_EQ(node_->getPosition(), ze::Vec2(100, 200));
    // 0.1 s is 6 frames and 0.2 s is 12 more, so the marks fall on 6 and 18.
    EXPECT_EQ(marks_, (std::vector<std::string>{"first@6", "second@18"}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, AStepEndingInsideAFrameHandsTheRestToTheNextStep) {
    node_->runAction(ze::sequence(ze::delay(0.1f), ze::moveTo(0.2f, {200, 0})));
    ze::stepFrames(1, 0.25f); // 0.1 s of delay, then 0.15 s of the move
    // 0.15 s of a 0.2 s move is three quarters of 200.
    EXPECT_NEAR(node_->getPositionX(), 150, 1e-3);
}

TEST_F(ActionTimingTest, SpawnLastsAsLongAsItsLongestStepAndStopsEachStepWhenItEnds) {
    std::vector<std::string> probe;
    node_->runAction(ze::spawn(std::make_unique<Probe>(0.1f, probe), ze::scaleTo(0.3f, 2)));
    // One frame short of 0.3 s, so the longer step is still running.
    ze::stepFrames(17);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    ze::stepFrames(1);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    EXPECT_EQ(node_->getScale(), 2);
    // The probe is stopped at its own end, frame 6, and not with the whole group at 18.
    EXPECT_EQ(probe, (std::vector<std::string>{"start@0", "stop@6"}));
}

TEST_F(ActionTimingTest, RepeatRunsItsActionTheGivenNumberOfTimesBackToBack) {
    node_->runAction(ze::repeat(ze::sequence(ze::delay(0.1f), mark("run")), 3));
    ze::stepFrames(30);
    EXPECT_EQ(marks_, (std::vector<std::string>{"run@6", "run@12", "run@18"}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatForeverDoesNotDriftOverTenThousandFrames) {
    std::vector<int> frames;
    node_->runAction(ze::repeatForever(ze::sequence(ze::delay(0.05f), ze::delay(0.05f),
                                                    ze::callFunc([&] { frames.push_back(frameNow()); }))));
    ze::stepFrames(10000);
    // Each round takes 6 frames: 10000 / 6 is 1666 with 4 frames left over.
    ASSERT_EQ(frames.size(), 1666u);
    // An error carried from round to round would grow until a call landed a frame off. The last
    // call is due at 6 * 1666 = 9996.
    for (std::size_t i = 0; i < frames.size(); ++i)
        ASSERT_EQ(frames[i], 6 * static_cast<int>(i + 1));
}

TEST_F(ActionTimingTest, DurationZeroCompletesOnItsFirstStep) {
    node_->runAction(ze::scaleTo(0, 2.5f));
    node_->runAction(ze::sequence(ze::hide(), ze::show(), ze::place({7, 8})));
    ze::stepFrames(1);
    EXPECT_EQ(node_->getScale(), 2.5f);
    EXPECT_EQ(node_->getPosition(), ze::Vec2(7, 8));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, SequencePassingAStepStopsIt) {
    std::vector<std::string> probe;
    // The probe starts after 6 frames and lasts 30. The closing delay keeps the sequence running
    // past frame 60, so the stop at 36 comes from moving on to the next step, not from the
    // sequence ending.
    node_->runAction(ze::sequence(ze::delay(0.1f), std::make_unique<Probe>(0.5f, probe), ze::delay(1)));
    ze::stepFrames(60);
    EXPECT_EQ(probe, (std::vector<std::string>{"start@6", "stop@36"}));
}

TEST_F(ActionTimingTest, StopAllActionsStopsTheRunningStepAtOnce) {
    std::vector<std::string> probe;
    node_->runAction(ze::sequence(std::make_unique<Probe>(2.6f, probe), mark("after")));
    ze::stepFrames(30);
    node_->stopAllActions();
    // Runs well past frame 156, where the 2.6 s probe would have ended, to show that neither a
    // second stop nor the mark follows.
    ze::stepFrames(200);
    EXPECT_EQ(probe, (std::vector<std::string>{"start@0", "stop@30"}));
    EXPECT_TRUE(marks_.empty());
}

TEST_F(ActionTimingTest, StoppingActionsFromACallbackEndsTheSequenceThere) {
    node_->runAction(ze::sequence(ze::callFunc([this] { node_->stopAllActions(); }), mark("never")));
    node_->runAction(ze::moveTo(1, {50, 0}));
    ze::stepFrames(5);
    EXPECT_TRUE(marks_.empty());
    // The callback runs on the first frame and also removes the move added after it, before that
    // has taken a step.
    EXPECT_EQ(node_->getPosition(), ze::Vec2(0, 0));
}

TEST_F(ActionTimingTest, ANodeMayRemoveItselfFromItsOwnSequence) {
    struct Watched : ze::Node {
        explicit Watched(bool& freed) : freed_(freed) {}
        ~Watched() override { freed_ = true; }
        // Refers to a flag outside the node, which can still be read once the node is gone.
        bool& freed_;
    };
    bool freed = false;
    // The layer owns the node; this pointer is used only until the node removes itself.
    auto* watched = layer_->addChild(std::make_unique<Watched>(freed));
    watched->runAction(ze::sequence(ze::delay(0.1f), ze::callFunc([&] {
                                        watched->removeFromParent();
                                        EXPECT_FALSE(freed); // still alive until the frame ends
                                    }),
                                    mark("never")));
    ze::stepFrames(10);
    EXPECT_TRUE(freed);
    EXPECT_TRUE(marks_.empty());
}

TEST_F(ActionTimingTest, ActionsOfANodeOffStageWaitUntilItEnters) {
    auto loose = ze::Node::create();
    loose->runAction(ze::moveTo(0.1f, {60, 0}));
    ze::stepFrames(10);
    EXPECT_EQ(loose->getPosition(), ze::Vec2(0, 0));
    auto* added = layer_->addChild(std::move(loose));
    // The full 6 frames are needed after entering: the 10 frames off stage didn't count towards
    // the move.
    ze::stepFrames(6);
    EXPECT_EQ(added->getPosition(), ze::Vec2(60, 0));
}

TEST_F(ActionTimingTest, RotateToTakesTheShorterWayAndEndsOnTheTarget) {
    node_->setRotation(350);
    node_->runAction(ze::rotateTo(0.1f, 10));
    ze::stepFrames(3);
    EXPECT_NEAR(node_->getRotation(), 360, 1e-3);
    ze::stepFrames(3);
    // From 350 the shorter way to 10 is 20 degrees forward, so the angle passes 360 and stays at
    // 370 without being wrapped back.
    EXPECT_NEAR(node_->getRotation(), 370, 1e-4);
}

TEST_F(ActionTimingTest, FadesEndOnTheirExactOpacity) {
    std::vector<int> seen;
    // Makes a new action on each call, since a sequence takes ownership of its steps.
    auto capture = [&] { return ze::callFunc([&] { seen.push_back(node_->getOpacity()); }); };
    node_->setOpacity(40);
    node_->runAction(
        ze::sequence(ze::fadeTo(0.2f, 200), capture(), ze::fadeOut(0.1f), capture(), ze::fadeIn(0.1f)));
    // 12 + 6 + 6 frames for the three fades.
    ze::stepFrames(24);
    EXPECT_EQ(seen, (std::vector<int>{200, 0}));
    EXPECT_EQ(node_->getOpacity(), 255);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

} // namespace
