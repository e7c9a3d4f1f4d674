// Easing curves at their ends and overshoots, and eased actions landing on their targets.
#include "engine_fixture.h"

#include "engine/actions/actions.h"
#include "engine/actions/easing.h"
#include "engine/core/node.h"

#include <algorithm>
#include <functional>

namespace {

// Samples each easing curve over 0 to 1, checks exact ends and known extremes, then checks that
// moves driven by such curves overshoot and still land. A table row gives a curve and its expected
// range, and one parameterised test runs once for each row. The action tests step frame by frame
// and keep the furthest position, because the final position alone wouldn't show the overshoot.
struct Curve {
    const char* name;
    std::function<float(float)> f;
    float lowest;  // minimum over 0..1
    float highest; // maximum over 0..1
};

// The in-out curves that overshoot do so equally at both ends, so their highest value is 1 minus
// the lowest: 1 + 0.1865 = 1.1865. A lambda fixes the second argument of elasticInOut to fit the
// common signature.
const Curve kCurves[] = {
    {"backIn", ze::ease::backIn, -0.1000f, 1},
    {"backOut", ze::ease::backOut, 0, 1.1000f},
    {"backInOut", ze::ease::backInOut, -0.1002f, 1.1002f},
    {"bounceOut", ze::ease::bounceOut, 0, 1},
    {"bounceInOut", ze::ease::bounceInOut, 0, 1},
    {"elasticInOut", [](float t) { return ze::ease::elasticInOut(t, 0.3f); }, -0.1865f, 1.1865f},
};

// GoogleTest finds this by argument type and prints the name in place of the object's raw bytes.
void PrintTo(const Curve& c, std::ostream* os) {
    *os << c.name;
}

class EasingCurve : public ::testing::TestWithParam<Curve> {};

TEST_P(EasingCurve, StartsAtZeroEndsAtOneAndOvershootsByItsKnownAmount) {
    const Curve& c = GetParam();
    // Exact, not near: an eased action can land on its target only if the curve ends at exactly 1.
    EXPECT_EQ(c.f(0), 0);
    EXPECT_EQ(c.f(1), 1);
    float lo = 1, hi = 0;
    for (int i = 0; i <= 10000; ++i) {
        float v = c.f(static_cast<float>(i) / 10000);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_NEAR(lo, c.lowest, 5e-4);
    EXPECT_NEAR(hi, c.highest, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(Curves, EasingCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EasingValues, KnownPoints) {
    EXPECT_NEAR(ze::ease::bounceOut(0.5f), 0.765625f, 1e-6);
    EXPECT_NEAR(ze::ease::bounceOut(1 / 2.75f), 1.0f, 1e-6);
    EXPECT_NEAR(ze::ease::bounceInOut(0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(ze::ease::backInOut(0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(ze::ease::elasticInOut(0.5f, 0.3f), 0.5f, 1e-6);
    EXPECT_NEAR(ze::ease::backOut(0.5f), 1.0877f, 1e-4);
}

class EasedActionTest : public EngineTest {};

TEST_F(EasedActionTest, BackOutMovePassesItsTargetAndLandsOnIt) {
    auto* node = layer_->addChild(ze::Node::create());
    node->runAction(ze::easeBackOut(ze::moveTo(0.3f, {100, 0})));
    float furthest = 0;
    for (int i = 0; i < 18; ++i) {
        ze::stepFrames(1);
        furthest = std::max(furthest, node->getPositionX());
    }
    // The curve peaks at 1.1, or x 110, but 18 frames may step over the very top, so the limit is
    // a little lower.
    EXPECT_GT(furthest, 109);
    EXPECT_EQ(node->getPosition(), ze::Vec2(100, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(EasedActionTest, EasedSequenceOvershootsWithItsLastStepAndLandsOnIt) {
    auto* node = layer_->addChild(ze::Node::create());
    node->setPositionX(-180);
    // The move fills the second half of the sequence, so eased progress p gives it (p - 0.5) /
    // 0.5. At 1.1 that is 1.2, which puts x at -180 + 1.2 * 180 = 36.
    node->runAction(ze::easeBackInOut(ze::sequence(ze::delay(0.5f), ze::moveTo(0.5f, {0, 0}))));
    float furthest = -180;
    for (int i = 0; i < 60; ++i) {
        ze::stepFrames(1);
        furthest = std::max(furthest, node->getPositionX());
    }
    // The eased progress peaks near 1.1, which drives the move about 20 % past its end.
    EXPECT_GT(furthest, 30);
    EXPECT_EQ(node->getPosition(), ze::Vec2(0, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

} // namespace
