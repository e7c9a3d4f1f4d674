// Transforms, bounding boxes, space conversion, z-order and ownership of the node tree.
#include "engine_fixture.h"

#include "engine/actions/actions.h"
#include "engine/core/node.h"

namespace {

// With the default anchor in the middle, setPosition places the node's centre; {0, 0} places its
// lower left corner instead.
std::unique_ptr<ze::Node> sizedNode(float w, float h, ze::Vec2 anchor = {0.5f, 0.5f}) {
    auto node = ze::Node::create();
    node->setContentSize({w, h});
    node->setAnchorPoint(anchor);
    return node;
}

// The expected values are rounded to five decimals, so an exact comparison would fail.
void expectNear(ze::Vec2 actual, ze::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
}

class NodeTest : public EngineTest {};

// Rotation applies first, then the parent's scale: (1, 0) turned 45 degrees clockwise is (0.70711,
// -0.70711), and doubling x gives (1.41421, -0.70711). The two mapped axes have a dot product of 2
// - 0.5 = 1.5, not 0.
TEST_F(NodeTest, RotatedChildOfANonUniformlyScaledParentIsSkewed) {
    auto* parent = layer_->addChild(ze::Node::create());
    parent->setScale(2, 1);
    auto* child = parent->addChild(ze::Node::create());
    child->setRotation(45);
    // The child's axes are no longer perpendicular in world space.
    expectNear(child->convertToWorldSpace({1, 0}), {1.41421f, -0.70711f});
    expectNear(child->convertToWorldSpace({0, 1}), {1.41421f, 0.70711f});
    expectNear(child->convertToNodeSpace({1.41421f, 0.70711f}), {0, 1});
}

TEST_F(NodeTest, PositiveRotationTurnsClockwiseAroundTheAnchor) {
    auto* node = layer_->addChild(sizedNode(100, 50));
    node->setPosition(200, 100);
    node->setRotation(90);
    // The right edge's middle (100, 25) goes below the anchor point.
    EXPECT_EQ(node->convertToWorldSpace({100, 25}), ze::Vec2(200, 50));
    // The 100 x 50 node now covers 50 x 100 around (200, 100), so its corner is (200 - 25, 100 -
    // 50).
    EXPECT_EQ(node->getBoundingBox(), ze::Rect(175, 50, 50, 100));
}

// The size becomes 40 * 2 by 20 * 3, centred on (10, 10), which puts the corner at (10 - 40, 10 -
// 30). The parent's 500 must not show up in it.
TEST_F(NodeTest, BoundingBoxIsInTheParentsSpace) {
    auto* parent = layer_->addChild(ze::Node::create());
    parent->setPosition(500, 500);
    auto* node = parent->addChild(sizedNode(40, 20));
    node->setPosition(10, 10);
    node->setScale(2, 3);
    EXPECT_EQ(node->getBoundingBox(), ze::Rect(-30, -20, 80, 60));
}

TEST_F(NodeTest, LayerScalesAboutTheScreenCentreWithItsCornerAtItsPosition) {
    layer_->setScaleX(0.8f);
    auto* child = layer_->addChild(ze::Node::create());
    // Scaling about the centre c moves x = 0 to c - 0.8c = 0.2c, while y keeps its scale of 1.
    expectNear(child->convertToWorldSpace({0, 0}), {test_support::kFixtureCentre.x * 0.2f, 0});
    expectNear(child->convertToWorldSpace(test_support::kFixtureCentre), test_support::kFixtureCentre);
}

// A zero scale has no inverse, so no true local point exists. Whatever the conversion returns must
// miss the rectangle, or an invisible node would count as hit.
TEST_F(NodeTest, ZeroScaleNodeContainsNoPoint) {
    auto* node = layer_->addChild(sizedNode(100, 100, {0, 0}));
    node->setScale(0);
    ze::Vec2 local = node->convertToNodeSpace({0, 0});
    EXPECT_FALSE(ze::Rect(0, 0, 100, 100).containsPoint(local));
}

TEST_F(NodeTest, ZOrderTiesKeepTheOrderOfAdding) {
    auto* a = layer_->addChild(ze::Node::create(), 1, 1);
    auto* b = layer_->addChild(ze::Node::create(), 0, 2);
    auto* c = layer_->addChild(ze::Node::create(), 1, 3);
    auto* d = layer_->addChild(ze::Node::create(), 0, 4);
    auto tags = [this] {
        std::vector<int> out;
        for (const auto& n : layer_->getChildren())
            out.push_back(n->getTag());
        return out;
    };
    EXPECT_EQ(tags(), (std::vector<int>{2, 4, 1, 3}));
    b->setZOrder(0); // unchanged z: nothing moves
    EXPECT_EQ(tags(), (std::vector<int>{2, 4, 1, 3}));
    // The list looks the same, but a has changed group: 2, 4, 1 now share z = 0 and only 3 is left
    // at z = 1.
    a->setZOrder(0); // as if added again among the z = 0 children
    EXPECT_EQ(tags(), (std::vector<int>{2, 4, 1, 3}));
    b->setZOrder(10);
    // d joins z = 1 behind c, which was there first, giving a at 0, c and d at 1, b at 10.
    d->setZOrder(1);
    EXPECT_EQ(tags(), (std::vector<int>{1, 3, 4, 2}));
    (void)c;
}

TEST_F(NodeTest, AddChildKeepsATagSetBeforehand) {
    auto node = ze::Node::create();
    node->setTag(601);
    layer_->addChild(std::move(node), 3);
    EXPECT_NE(layer_->getChildByTag(601), nullptr);
}

TEST_F(NodeTest, RemovingANodeStopsItsActionsAndCallbacksAndFreesItAtTheFrameEnd) {
    // The destructor reports through a flag owned by the test, so freeing can be checked without
    // touching a dead node.
    struct Watched : ze::Node {
        explicit Watched(bool& freed) : freed_(freed) {}
        ~Watched() override { freed_ = true; }
        bool& freed_;
    };
    bool parentFreed = false, childFreed = false;
    auto* parent = layer_->addChild(std::make_unique<Watched>(parentFreed));
    auto* child = parent->addChild(std::make_unique<Watched>(childFreed));
    child->runAction(ze::moveTo(1, {10, 10}));
    child->scheduleOnce(
        "Later", [] { FAIL() << "callback of a removed node ran"; }, 0.1f);
    layer_->removeChild(parent);
    // Both nodes are detached but still alive here, so child may be read until the next frame
    // ends.
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("Later"));
    EXPECT_FALSE(child->isRunning());
    ze::stepFrames(1);
    EXPECT_TRUE(parentFreed);
    EXPECT_TRUE(childFreed);
    // The callback was due after 0.1 s, or 6 frames; running past that would expose one that
    // survived.
    ze::stepFrames(10);
}

} // namespace
