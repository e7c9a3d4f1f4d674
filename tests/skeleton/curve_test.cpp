#include "skeleton/curve.h"

#include <gtest/gtest.h>

namespace skel {
namespace {

TEST(Curve, LinearAndStepped) {
    for (const float t : {0.0f, 0.3f, 0.99f}) {
        EXPECT_FLOAT_EQ(Curve::linear().apply(t), t);
        EXPECT_FLOAT_EQ(Curve::stepped().apply(t), 0);
    }
    EXPECT_FLOAT_EQ(Curve::stepped().apply(1), 1);
}

TEST(Curve, BezierFollowsItsControlPoints) {
    // The common "ease" curve: at half the time it has done about 80 % of the change.
    const auto ease = Curve::bezier(0.25f, 0.1f, 0.25f, 1);
    EXPECT_NEAR(ease.apply(0.5f), 0.8024f, 1e-3);
    EXPECT_NEAR(ease.apply(0), 0, 1e-5);
    EXPECT_NEAR(ease.apply(1), 1, 1e-5);
    // Control points on the diagonal give a straight line.
    const auto straight = Curve::bezier(1.0f / 3, 1.0f / 3, 2.0f / 3, 2.0f / 3);
    EXPECT_NEAR(straight.apply(0.7f), 0.7f, 1e-4);
}

TEST(Curve, BezierWithControlPointsOutsideTheIntervalStaysAFunctionOfTime) {
    // Unclamped, x would run backwards and one time would have several values.
    const auto wild = Curve::bezier(-2, 0, 3, 1);
    float previous = wild.apply(0);
    for (int i = 1; i <= 100; ++i) {
        const float value = wild.apply(static_cast<float>(i) / 100);
        EXPECT_GE(value, previous - 1e-4f) << i;
        previous = value;
    }
}

} // namespace
} // namespace skel
