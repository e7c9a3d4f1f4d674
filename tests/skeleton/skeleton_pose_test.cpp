/*
 * Checks the arithmetic of Skeleton without an engine: bone transforms, the placement, texture
 * coordinates and colours of quads, and the return to the setup pose. A Skeleton is built on
 * shared SkeletonData and has its world transforms ready from the start. After a change to a
 * bone's local values, updateWorldTransform has to run before world positions are read again. Many
 * expected numbers are written as sums, to show which part comes from where.
 */
#include "fixtures.h"

#include "skeleton/skeleton.h"

#include <gtest/gtest.h>

namespace skel {
namespace {

using test::loadSkeleton;

// Corners of a quad as (x, y) points, bottom-left first, going clockwise.
void expectCorners(const std::array<float, 8>& actual, const std::array<float, 8>& expected,
                   float tolerance = 1e-4f) {
    for (size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "value " << i;
}

// Builds a skeleton with one slot that shows one attachment. The bones text must define a bone
// called "b", because the slot hangs on it. The attachment is filed under the key "pic", and its
// own "name" may pick a different region.
std::shared_ptr<const SkeletonData> oneSlot(const std::string& bones, const std::string& attachment) {
    return loadSkeleton(R"({"bones": [)" + bones + R"(],
        "slots": [{"name": "s", "bone": "b", "attachment": "pic"}],
        "skins": {"default": {"s": {"pic": )" +
                        attachment + "}}}}");
}

TEST(SkeletonPose, ChildBonesFollowTheirParents) {
    const auto data = loadSkeleton(R"({"bones": [
        {"name": "root", "x": 10, "y": 20, "rotation": 90},
        {"name": "child", "parent": "root", "x": 5, "scaleX": 2, "scaleY": 3},
        {"name": "tip", "parent": "child", "x": 1, "y": 1}]})");
    Skeleton skeleton(data);
    // A reference into the skeleton, so it shows the new position after the update further down.
    const auto& tip = skeleton.bones()[2];
    // root turns the child's +x to +y; the child's scale stretches the tip's offset.
    EXPECT_NEAR(skeleton.bones()[1].worldX, 10, 1e-4);
    EXPECT_NEAR(skeleton.bones()[1].worldY, 25, 1e-4);
    // The child's scale turns the tip's offset (1, 1) into (2, 3), and the root's quarter turn
    // makes that (-3, 2), added to the child's place at (10, 25).
    EXPECT_NEAR(tip.worldX, 10 - 3, 1e-4);
    EXPECT_NEAR(tip.worldY, 25 + 2, 1e-4);
    skeleton.bones()[0].rotation = 0;
    // World positions are worked out anew here from the changed rotation. Without the turn the
    // child lies at (15, 20), and the tip's scaled offset (2, 3) is added as it is.
    skeleton.updateWorldTransform();
    EXPECT_NEAR(tip.worldX, 10 + 5 + 2, 1e-4);
    EXPECT_NEAR(tip.worldY, 20 + 3, 1e-4);
}

TEST(SkeletonPose, RegionQuadIsPlacedOnItsBone) {
    const auto data = oneSlot(R"({"name": "b", "x": 100, "y": 50, "scaleX": 2})",
                              R"({"name": "body", "x": 10, "rotation": 90, "width": 40, "height": 20})");
    Skeleton skeleton(data);
    std::vector<SkeletonQuad> quads;
    skeleton.collectQuads(quads);
    // Tracing the first corner: (-20, -10) from the box's centre turns to (10, -20), the
    // attachment's x moves it to (20, -20), and the bone makes it (140, 30). The turn must come
    // before the bone's scale, or the wrong side would be stretched.
    ASSERT_EQ(quads.size(), 1u);
    // Turned a quarter, the 40 x 20 box stands 20 wide and 40 tall around x 10 on the bone
    // (its bottom-left corner now at the bottom right); the bone doubles x and moves it to (100, 50).
    expectCorners(quads[0].corners, {100 + 2 * 20, 30, 100 + 2 * 0, 30, 100 + 2 * 0, 70, 100 + 2 * 20, 70});
    const auto bounds = skeleton.bounds();
    EXPECT_NEAR(bounds.x, 100, 1e-4);
    EXPECT_NEAR(bounds.y, 30, 1e-4);
    EXPECT_NEAR(bounds.width, 40, 1e-4);
    EXPECT_NEAR(bounds.height, 40, 1e-4);
}

TEST(SkeletonPose, TrimmedRegionKeepsItsPlaceInTheBox) {
    // "eye" is 10 x 10 of a 16 x 16 original, trimmed 2 at the left and 4 at the bottom.
    const auto data = oneSlot(R"({"name": "b"})", R"({"name": "eye", "width": 32, "height": 32})");
    Skeleton skeleton(data);
    std::vector<SkeletonQuad> quads;
    skeleton.collectQuads(quads);
    // The 32 x 32 box stands for the untrimmed 16 x 16 picture, so one pixel is 2 units. The
    // visible part runs from pixel 2 to 12 across and from 4 to 14 up, which gives 4 to 24 and 8
    // to 28.
    expectCorners(quads[0].corners,
                  {-16 + 4, -16 + 8, -16 + 4, -16 + 28, -16 + 24, -16 + 28, -16 + 24, -16 + 8});
}

TEST(SkeletonPose, UvsFollowTheRegionsTurn) {
    // Turns page pixels into texture coordinates on the 256 x 128 page. Page y counts downwards,
    // so an upright region 20 high has its bottom-left corner at y 20.
    const auto at = [](float x, float y) { return std::pair{x / 256, y / 128}; };
    struct Case {
        const char* atlas;
        std::pair<float, float> bottomLeft, topLeft;
    };
    // Page rectangle: upright 40 x 20 at (0, 0); turned, it covers 20 x 40 at (64, 0).
    const Case cases[] = {
        {"bounds: 0, 0, 40, 20", at(0, 20), at(0, 0)},
        {"bounds: 64, 0, 40, 20\nrotate: 90", at(64, 0), at(84, 0)},
        {"bounds: 0, 0, 40, 20\nrotate: 180", at(40, 0), at(40, 20)},
        {"bounds: 64, 0, 40, 20\nrotate: 270", at(84, 40), at(64, 40)},
    };
    for (const auto& c : cases) {
        const auto atlas = parseAtlas(std::string("page.png\nsize: 256, 128\npic\n") + c.atlas);
        ASSERT_TRUE(atlas.ok()) << atlas.error;
        const auto data = parseSkeletonJson(R"({"bones": [{"name": "b"}],
            "slots": [{"name": "s", "bone": "b", "attachment": "pic"}],
            "skins": {"default": {"s": {"pic": {"width": 40, "height": 20}}}}})",
                                            atlas.value);
        ASSERT_TRUE(data.ok()) << data.error;
        // Texture coordinates come in the order of the quad's corners, bottom left and then top
        // left. These two neighbours are enough to tell the four turns apart.
        const auto& uvs = data.value->attachments[0].uvs;
        EXPECT_FLOAT_EQ(uvs[0], c.bottomLeft.first) << c.atlas;
        EXPECT_FLOAT_EQ(uvs[1], c.bottomLeft.second) << c.atlas;
        EXPECT_FLOAT_EQ(uvs[2], c.topLeft.first) << c.atlas;
        EXPECT_FLOAT_EQ(uvs[3], c.topLeft.second) << c.atlas;
    }
}

TEST(SkeletonPose, QuadColourMultipliesSkeletonSlotAndAttachment) {
    const auto data = loadSkeleton(R"({"bones": [{"name": "b"}],
        "slots": [{"name": "s", "bone": "b", "attachment": "pic", "color": "FF808080"}],
        "skins": {"default": {"s": {"pic": {"name": "body", "width": 4, "height": 4, "color": "80FFFFFF"}}}}})");
    Skeleton skeleton(data);
    skeleton.color = {1, 1, 0.5f, 1};
    std::vector<SkeletonQuad> quads;
    skeleton.collectQuads(quads);
    // The channels separate the factors: red is halved by the attachment, green and alpha by the
    // slot, and blue by the slot and the skeleton together, which gives about 0.251.
    const float half = 128.0f / 255;
    EXPECT_FLOAT_EQ(quads[0].color.r, half);
    EXPECT_FLOAT_EQ(quads[0].color.g, half);
    EXPECT_FLOAT_EQ(quads[0].color.b, half * 0.5f);
    EXPECT_FLOAT_EQ(quads[0].color.a, half);
}

// Disturbs one bone and both slots before each test, so it shows whether a reset restores its own
// part and leaves the other alone.
class SetupPose : public ::testing::Test {
protected:
    SetupPose() : skeleton(loadSkeleton(test::skeletonWithAnimations("{}"))) {
        skeleton.bones()[1].rotation = 99;
        skeleton.bones()[1].x = -1;
        skeleton.slots()[0].color = {0, 0, 0, 0};
        skeleton.slots()[1].attachment = -1;
    }

    // The comparison is exact, since a reset must bring back the setup values 30 and 10 without
    // rounding.
    bool bonesAtSetup() const { return skeleton.bones()[1].rotation == 30 && skeleton.bones()[1].x == 10; }
    bool slotsAtSetup() const {
        return skeleton.slots()[0].color.r == 1 && skeleton.slots()[1].attachment >= 0;
    }

    Skeleton skeleton;
};

TEST_F(SetupPose, OfBonesLeavesSlots) {
    skeleton.setBonesToSetupPose();
    EXPECT_TRUE(bonesAtSetup());
    EXPECT_FALSE(slotsAtSetup());
}

TEST_F(SetupPose, OfSlotsLeavesBones) {
    skeleton.setSlotsToSetupPose();
    EXPECT_FALSE(bonesAtSetup());
    EXPECT_TRUE(slotsAtSetup());
}

TEST_F(SetupPose, OfBoth) {
    skeleton.setToSetupPose();
    EXPECT_TRUE(bonesAtSetup());
    EXPECT_TRUE(slotsAtSetup());
}

TEST(SkeletonPose, BoundsOfNothingShownAreEmpty) {
    Skeleton skeleton(loadSkeleton(test::skeletonWithAnimations("{}")));
    // An index of -1 hides a slot. With no quads left there is nothing to take a minimum or
    // maximum of, so the bounds must be plain zeros.
    for (auto& slot : skeleton.slots())
        slot.attachment = -1;
    const auto bounds = skeleton.bounds();
    EXPECT_EQ(std::tie(bounds.x, bounds.y, bounds.width, bounds.height), std::make_tuple(0.f, 0.f, 0.f, 0.f));
}

} // namespace
} // namespace skel
