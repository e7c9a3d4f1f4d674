/*
 * Applies one animation directly to a skeleton at chosen times and checks the bone or slot fields
 * it writes. load parses the JSON and builds a fresh skeleton, so it must run before the other
 * helpers. Time is passed in and nothing advances by itself, which lets a test pick moments
 * before, on, between and after the keys.
 */
#include "fixtures.h"

#include "skeleton/skeleton.h"

#include <gtest/gtest.h>

namespace skel {
namespace {

// The arm bone (setup: x 5, rotation 0) and the body slot (setup: attachment "body",
// colour FF000080) under one animation "a".
class AnimationApply : public ::testing::Test {
protected:
    void load(const std::string& animation) {
        data = test::loadSkeleton(test::skeletonWithAnimations(R"({"a": )" + animation + "}"));
        ASSERT_TRUE(data);
        skeleton = std::make_unique<Skeleton>(data);
    }
    void applyAt(float time) { data->findAnimation("a")->apply(*skeleton, time); }
    Bone& arm() { return skeleton->bones()[2]; }
    Slot& body() { return skeleton->slots()[0]; }
    std::string bodyAttachment() {
        // A negative index stands for an empty slot, which reads here as an empty name.
        return body().attachment < 0 ? "" : data->attachments[static_cast<size_t>(body().attachment)].name;
    }

    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
};

TEST_F(AnimationApply, RotateInterpolatesBetweenKeysAndHoldsTheEnds) {
    load(R"({"bones": {"arm": {"rotate": [{"time": 0.5, "angle": 10}, {"time": 1.5, "angle": 350}]}}})");
    // 77 is neither the setup rotation nor a key's angle, so an unwanted write would show.
    arm().rotation = 77;
    applyAt(0.25f);
    EXPECT_FLOAT_EQ(arm().rotation, 77) << "before the first key the bone is left alone";
    applyAt(0.5f);
    EXPECT_FLOAT_EQ(arm().rotation, 10);
    // Half way between the keys: 10 + 340 / 2 = 180. Turning the shorter way round would pass
    // through 0 instead.
    applyAt(1.0f);
    EXPECT_FLOAT_EQ(arm().rotation, 180) << "angles change as plain numbers, no wrapping";
    applyAt(9.0f);
    EXPECT_FLOAT_EQ(arm().rotation, 350);
}

TEST_F(AnimationApply, TranslateAddsToAndScaleMultipliesTheSetupPose) {
    load(R"({"bones": {"arm": {
        "translate": [{"x": 0, "y": 0}, {"time": 1, "x": 10, "y": -4}],
        "scale": [{"x": 1, "y": 1, "curve": "stepped"}, {"time": 1, "x": 3, "y": 0.5}]}}})");
    // Half of 10 is added to the setup x of 5, and half of -4 to a setup y of 0.
    applyAt(0.5f);
    EXPECT_FLOAT_EQ(arm().x, 5 + 5);
    EXPECT_FLOAT_EQ(arm().y, -2);
    EXPECT_FLOAT_EQ(arm().scaleX, 1) << "stepped holds until the next key";
    applyAt(1);
    EXPECT_FLOAT_EQ(arm().scaleX, 3);
    EXPECT_FLOAT_EQ(arm().scaleY, 0.5f);
}

TEST_F(AnimationApply, BezierShapesTheChange) {
    load(
        R"({"bones": {"arm": {"rotate": [{"angle": 0, "curve": [0.25, 0.1, 0.25, 1]}, {"time": 2, "angle": 100}]}}})");
    // Time 1 is half of the 2 s between the keys. The curve turns 0.5 into about 0.8024, and that
    // share of 100 degrees is 80.24.
    applyAt(1);
    EXPECT_NEAR(arm().rotation, 80.24f, 0.1f);
}

TEST_F(AnimationApply, SlotTimelinesReplaceColourAndAttachment) {
    load(R"({"slots": {"body": {
        "color": [{"color": "FFFFFF00"}, {"time": 1, "color": "00000000"}],
        "attachment": [{"time": 0.5, "name": "body_closed"}, {"time": 0.75, "name": null}, {"time": 1, "name": "body"}]}}})");
    // A quarter of the way, red has gone from 1 to 0.75, while alpha is 0 in both keys.
    // Attachments are not blended: a key holds until the next one, and a null name empties the
    // slot.
    applyAt(0.25f);
    EXPECT_FLOAT_EQ(body().color.r, 0.75f);
    EXPECT_FLOAT_EQ(body().color.a, 0) << "the key's colour replaces the slot's";
    EXPECT_EQ(bodyAttachment(), "body") << "before the first attachment key";
    applyAt(0.6f);
    EXPECT_EQ(bodyAttachment(), "body_closed");
    applyAt(0.8f);
    EXPECT_EQ(bodyAttachment(), "");
    applyAt(1);
    EXPECT_EQ(bodyAttachment(), "body");
}

} // namespace
} // namespace skel
