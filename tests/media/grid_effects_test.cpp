/*
 * Checks the grid arithmetic directly on GridMesh objects, with no engine or window. A mesh keeps
 * the original corners beside the movable vertices, and twirlMesh and shakeMesh write displaced
 * vertices that are judged against those originals. The projection turns depth into a shift on the
 * screen, and reset makes the mesh flat again.
 */
#include "engine/grid/grid_effects.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const ze::Rect kScreen(0, 0, 1024, 768);
const ze::Vec2 kScreenTopRight(kScreen.getMaxX(), kScreen.getMaxY());

TEST(GridMesh, CornersSpanTheAreaAndMapOntoTheTexture) {
    const ze::GridMesh mesh(20, 10, kScreen);
    EXPECT_EQ(mesh.original(0, 0), ze::Vec2(0, 0));
    EXPECT_EQ(mesh.original(20, 10), kScreenTopRight);
    // Corner indexes run from 0 to the cell count inclusive, so (10, 5) is the middle of a 20 by
    // 10 grid, at (512, 384).
    EXPECT_EQ(mesh.original(10, 5), kScreenTopRight * 0.5f);
    // Pictures run top-down: the bottom-left corner is at v = 1.
    EXPECT_EQ(mesh.texCoord(0, 0), ze::Vec2(0, 1));
    EXPECT_EQ(mesh.texCoord(20, 10), ze::Vec2(1, 0));
    EXPECT_EQ(mesh.projected(3, 4), mesh.original(3, 4));
    EXPECT_TRUE(mesh.isFlat());
}

TEST(GridMesh, DepthMovesCornersAwayFromTheCentre) {
    ze::GridMesh mesh(2, 2, kScreen);
    mesh.vertex(2, 2).z = 10; // towards the eye
    const ze::Vec2 p = mesh.projected(2, 2);
    EXPECT_GT(p.x, kScreenTopRight.x);
    EXPECT_GT(p.y, kScreenTopRight.y);
    mesh.vertex(2, 2).z = mesh.eyeDistance() + 1; // behind the eye: left as it is
    EXPECT_EQ(mesh.projected(2, 2), kScreenTopRight);
}

TEST(Twirl, FlatAtBothEndsAndTurnedInBetween) {
    ze::GridMesh mesh(20, 10, kScreen);
    const ze::Vec2 centre(512, 550);
    for (const float t : {0.0f, 1.0f}) {
        ze::twirlMesh(mesh, centre, 1, 0.5f, t);
        for (int j = 0; j <= 10; ++j)
            for (int i = 0; i <= 20; ++i) {
                EXPECT_NEAR(mesh.vertex(i, j).x, mesh.original(i, j).x, 1e-2f);
                EXPECT_NEAR(mesh.vertex(i, j).y, mesh.original(i, j).y, 1e-2f);
            }
    }
    ze::twirlMesh(mesh, centre, 1, 0.5f, 0.25f);
    // Every corner keeps its distance from the centre; far corners turn further than near ones.
    const auto turned = [&](int i, int j) {
        // Both arms are measured from the twirl's centre: equal lengths show a pure rotation, and
        // atan2 of their cross and dot products gives the angle, returned without its sign.
        const ze::Vec2 o = mesh.original(i, j) - centre;
        const ze::Vec2 v{mesh.vertex(i, j).x - centre.x, mesh.vertex(i, j).y - centre.y};
        EXPECT_NEAR(std::hypot(o.x, o.y), std::hypot(v.x, v.y), 1e-2f);
        return std::abs(std::atan2(o.x * v.y - o.y * v.x, o.x * v.x + o.y * v.y));
    };
    // The angle grows with the distance in cells from the middle of the grid, not from the point
    // turned about. Corner (10, 5) is that middle, so it stays put although it lies 166 units
    // below the centre at y = 550.
    EXPECT_NEAR(turned(10, 5), 0.0f, 1e-6f);
    EXPECT_GT(turned(0, 0), turned(8, 4));
    // Corner (0, 0) is hypot(10, 5) = 11.18 cells from the middle, which at 0.05 per cell gives
    // about 0.559 radians.
    EXPECT_NEAR(turned(0, 0), std::hypot(10.0f, 5.0f) * 0.05f, 1e-3f);
}

TEST(Shaky3D, OffsetsStayWithinTheRangeAndDepthOnlyWhenAsked) {
    ze::GridMesh mesh(10, 10, kScreen);
    // A fixed seed keeps the run repeatable.
    std::mt19937 random(3);
    bool moved = false;
    for (const bool shakeZ : {false, true}) {
        bool depth = false;
        for (int round = 0; round < 5; ++round) {
            ze::shakeMesh(mesh, 2, shakeZ, random);
            for (int j = 0; j <= 10; ++j)
                for (int i = 0; i <= 10; ++i) {
                    const ze::GridVertex& v = mesh.vertex(i, j);
                    const ze::Vec2 o = mesh.original(i, j);
                    // Measured from the original corner after each of five rounds, so offsets that
                    // piled up from round to round could leave the range.
                    EXPECT_LE(std::abs(v.x - o.x), 2.0f);
                    EXPECT_LE(std::abs(v.y - o.y), 2.0f);
                    EXPECT_LE(std::abs(v.z), 2.0f);
                    moved = moved || v.x != o.x;
                    depth = depth || v.z != 0;
                }
        }
        // Works both ways: without shakeZ no vertex may gain depth, and with it at least one must.
        EXPECT_EQ(depth, shakeZ);
    }
    EXPECT_TRUE(moved);
    mesh.reset();
    EXPECT_TRUE(mesh.isFlat());
}

} // namespace
