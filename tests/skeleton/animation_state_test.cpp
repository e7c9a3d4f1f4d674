/*
 * Plays small keyed animations on tracks and compares the arm bone's rotation with values worked
 * out by hand. The fixture loads one skeleton description, from which both the posed skeleton and
 * the animation state are built. update() moves the time on and apply() writes the pose into the
 * bones, so a rotation read before apply() is still the old one.
 */
#include "fixtures.h"

#include "skeleton/animation_state.h"
#include "skeleton/skeleton.h"

#include <gtest/gtest.h>

namespace skel {
namespace {

// "idle" turns the arm from 0 to 100 degrees over 2 s, "blink" from 200 to 300 over 1 s and
// "pose" holds 500, so the arm's rotation tells which animation plays and where.
class Tracks : public ::testing::Test {
protected:
    Tracks()
        : data(test::loadSkeleton(test::skeletonWithAnimations(R"({
            "idle": {"bones": {"arm": {"rotate": [{"angle": 0}, {"time": 2, "angle": 100}]}}},
            "blink": {"bones": {"arm": {"rotate": [{"angle": 200}, {"time": 1, "angle": 300}]}}},
            "pose": {"bones": {"arm": {"rotate": [{"angle": 500}]}}}
          })"))),
          skeleton(data), state(data) {}

    // Steps like the frame loop does, in 0.05 s frames.
    float step(float seconds) {
        // The half added before the cast rounds to the nearest number of frames: 0.45 s gives 9
        // even if the float division lands just under 9.
        for (int frame = 0; frame < static_cast<int>(seconds / 0.05f + 0.5f); ++frame)
            state.update(0.05f);
        state.apply(skeleton);
        // Bone 2 is the arm, the third in skeletonWithAnimations(). This is its own rotation,
        // without the 30 degrees of its parent.
        return skeleton.bones()[2].rotation;
    }
    std::string playing(int track = 0) const {
        const auto* entry = state.current(track);
        return entry ? entry->animation->name : "";
    }

    // Declared first because members are initialised in this order and the two below are built
    // from it.
    std::shared_ptr<const SkeletonData> data;
    Skeleton skeleton;
    AnimationState state;
};

TEST_F(Tracks, LoopingAnimationStartsOver) {
    ASSERT_TRUE(state.setAnimation(0, "idle", true));
    EXPECT_NEAR(step(0.5f), 25, 1e-3);
    // 2.5 s have passed, which is 0.5 s into the second loop of 2 s.
    EXPECT_NEAR(step(2.0f), 25, 1e-3);
}

TEST_F(Tracks, OneShotAnimationHoldsItsLastPose) {
    state.setAnimation(0, "blink", false);
    EXPECT_NEAR(step(3), 300, 1e-3);
    EXPECT_EQ(playing(), "blink");
}

TEST_F(Tracks, QueuedAfterALoopStartsWhenTheCurrentLoopEnds) {
    state.setAnimation(0, "idle", true);
    step(2.5f); // the second loop runs
    ASSERT_TRUE(state.addAnimation(0, "blink", false, 0));
    EXPECT_NEAR(step(1.0f), 75, 1e-3) << "idle finishes its loop first";
    EXPECT_NEAR(step(0.75f), 225, 1e-3) << "blink took over at 4 s";
    EXPECT_EQ(playing(), "blink");
}

TEST_F(Tracks, EyeBlinkOnceThenIdleLoopingAgain) {
    // The character's routine: idle looping, then a blink queued once with idle after it.
    state.addAnimation(0, "idle", true, 0);
    step(1);
    // With delay 0 on an empty track idle starts without waiting, so it no longer counts as
    // queued.
    EXPECT_EQ(state.queued(0), 0u);
    state.addAnimation(0, "blink", false, 0);
    state.addAnimation(0, "idle", true, 0);
    EXPECT_EQ(state.queued(0), 2u);
    EXPECT_NEAR(step(1.5f), 250, 1e-3) << "blink from 2 s";
    EXPECT_EQ(state.queued(0), 1u) << "idle waits behind the blink";
    EXPECT_NEAR(step(1.0f), 25, 1e-3) << "idle again from 3 s";
    EXPECT_NEAR(step(4.0f), 25, 1e-3) << "and it keeps looping";
    EXPECT_EQ(playing(), "idle");
    EXPECT_EQ(state.queued(0), 0u);
    EXPECT_EQ(state.queued(5), 0u) << "a track never used";
}

TEST_F(Tracks, PositiveDelayCountsFromTheStartOfThePreviousEntry) {
    state.setAnimation(0, "idle", true);
    state.addAnimation(0, "pose", false, 0.5f);
    EXPECT_NEAR(step(0.45f), 22.5f, 1e-3);
    // At 0.55 s the delay of 0.5 s is over; waiting for the end of idle's loop would take until 2
    // s.
    EXPECT_NEAR(step(0.1f), 500, 1e-3);
}

TEST_F(Tracks, DelayOnAnEmptyTrackWaitsBeforeStarting) {
    // A marker that no key of these animations produces, so any write to the arm would show.
    skeleton.bones()[2].rotation = -1;
    state.addAnimation(0, "idle", true, 1);
    EXPECT_FLOAT_EQ(step(0.5f), -1) << "nothing is applied while waiting";
    EXPECT_NEAR(step(1.0f), 25, 1e-3);
}

TEST_F(Tracks, OneLongStepPassesSeveralEntries) {
    state.setAnimation(0, "blink", false);
    state.addAnimation(0, "pose", false, 0);
    state.addAnimation(0, "idle", true, 0);
    // A single update, since step() would cut the time into frames. Blink uses up 1 s, pose has
    // one key at 0 and so lasts no time, and idle gets the remaining 0.5 s, hence 25.
    state.update(1.5f);
    state.apply(skeleton);
    EXPECT_NEAR(skeleton.bones()[2].rotation, 25, 1e-3);
}

TEST_F(Tracks, TimeScaleSlowsEveryTrack) {
    state.setTimeScale(0.8f);
    state.setAnimation(0, "idle", true);
    // 1 s at scale 0.8 is 0.8 s of idle, 40 of its 100 degrees.
    EXPECT_NEAR(step(1), 40, 1e-3);
}

TEST_F(Tracks, ClearTrackStopsItAndDropsItsQueue) {
    state.setAnimation(0, "idle", true);
    state.addAnimation(0, "pose", false, 0);
    step(1);
    state.clearTrack(0);
    EXPECT_EQ(state.current(0), nullptr);
    // A cleared track writes nothing more, so without this reset the arm would keep the 50 degrees
    // idle gave it.
    skeleton.setToSetupPose();
    EXPECT_FLOAT_EQ(step(3), 0) << "the setup pose stays";
    state.clearTrack(7); // a track never used is harmless
}

TEST_F(Tracks, HigherTracksApplyOverLowerOnes) {
    state.setAnimation(0, "idle", true);
    state.setAnimation(1, "pose", false);
    EXPECT_FLOAT_EQ(step(0.5f), 500);
    EXPECT_EQ(playing(1), "pose");
}

TEST_F(Tracks, UnknownNamesChangeNothing) {
    state.setAnimation(0, "idle", true);
    step(0.5f);
    EXPECT_FALSE(state.setAnimation(0, "dance", true));
    EXPECT_FALSE(state.addAnimation(0, "dance", false, 0));
    EXPECT_FALSE(state.setAnimation(-1, "idle", true));
    EXPECT_EQ(playing(), "idle");
    // Idle is now 1 s in, so the refused calls neither stopped nor restarted it.
    EXPECT_NEAR(step(0.5f), 50, 1e-3);
}

} // namespace
} // namespace skel
