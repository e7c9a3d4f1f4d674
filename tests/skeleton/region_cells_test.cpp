// A region quad cut into the cells of its page's tight mesh: which cells, clipped how, and that
// every corner lands where the whole quad shows that point of the page.
#include "skeleton/region_attachment.h"
#include "skeleton/region_cells.h"

#include "engine/render/picture_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace skel {
namespace {

// A 128 x 96 page in cells of 32: four columns, three rows.
constexpr int kPageWidth = 128, kPageHeight = 96;
// One character per cell, top row first: the drawn cells are columns 0 and 1 of row 0, columns 0
// and 2 of row 1, and column 3 of row 2.
const char* const kPageMesh = "zmesh 1\n128 96 32\n##..\n#.#.\n...#\n";

// A rectangle in whole page pixels with y counted downwards, so that cells can be compared exactly
// instead of through float texture coordinates.
struct PageRect {
    int x, y, width, height;
    // Gives both the ordering that std::sort needs and the equality that EXPECT_EQ needs.
    auto operator<=>(const PageRect&) const = default;
};
// GoogleTest finds this by its name and argument type, and then prints readable rectangles instead
// of raw bytes when a comparison fails.
void PrintTo(const PageRect& r, std::ostream* out) {
    *out << r.width << " x " << r.height << " at (" << r.x << ", " << r.y << ")";
}

// The texture coordinate the whole quad (triangles bottom-left, top-left, top-right and
// top-right, bottom-right, bottom-left) shows at a point, by barycentric weights in the
// triangle that holds it.
ze::Vec2 wholeQuadUvAt(const RegionAttachment& quad, ze::Vec2 point) {
    // Corners and texture coordinates are flat x, y pairs, so corner 2 is at elements 4 and 5.
    auto corner = [&](int i) { return ze::Vec2{quad.corners[i * 2], quad.corners[i * 2 + 1]}; };
    auto uv = [&](int i) { return ze::Vec2{quad.uvs[i * 2], quad.uvs[i * 2 + 1]}; };
    for (const auto& [a, b, c] : {std::tuple{0, 1, 2}, std::tuple{2, 3, 0}}) {
        const ze::Vec2 pa = corner(a), pb = corner(b), pc = corner(c);
        // Twice the triangle's signed area. The weights below are divided by it with its sign, so
        // they come out right for a mirrored quad too, whose corners run the other way round.
        const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
        const float wb = ((point.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (point.y - pa.y)) / area;
        const float wc = ((pb.x - pa.x) * (point.y - pa.y) - (point.x - pa.x) * (pb.y - pa.y)) / area;
        // The small tolerance accepts points on an edge despite rounding. A point on the shared
        // diagonal is taken by the first triangle, and the second would give the same coordinate
        // there.
        if (wb >= -1e-4f && wc >= -1e-4f && wb + wc <= 1 + 1e-4f)
            return uv(a) * (1 - wb - wc) + uv(b) * wb + uv(c) * wc;
    }
    // A non-fatal failure, because the fatal macros can only be used in functions that return
    // void. The zero coordinate returned after it merely lets the test go on.
    ADD_FAILURE() << "corner (" << point.x << ", " << point.y << ") lies outside the quad";
    return {};
}

// One region and its placement on the bone, with the result expected from kPageMesh. For a region
// turned by 90 or 270 degrees the width and height are those of the upright picture: 96 x 64
// covers 64 x 96 pixels of the page.
struct CellCase {
    const char* what;
    AtlasRegion region; // on the page above
    AttachmentPlacement placement;
    std::vector<PageRect> cells; // the drawn cells cut to the region, in page pixels
};

TEST(RegionCells, CellsOfTheRegionAreCutToItAndMappedIntoTheQuad) {
    std::string error;
    const auto mesh = ze::parsePictureMesh(kPageMesh, kPageWidth, kPageHeight, error);
    ASSERT_TRUE(mesh) << error;
    // The same size as the mesh was parsed for, since texture coordinates are turned back into
    // page pixels with it below.
    const AtlasPage page{"page.png", kPageWidth, kPageHeight};
    const CellCase cases[] = {
        {"on the grid, turned and stretched on its bone",
         {"a", 0, 0, 0, 64, 64, 0, 0, 64, 64, 0},
         {10, -5, 30, 1.5f, 0.75f, 64, 64},
         {{0, 0, 32, 32}, {32, 0, 32, 32}, {0, 32, 32, 32}}},
        {"turned 90 in the page",
         {"b", 0, 32, 0, 96, 64, 0, 0, 96, 64, 90},
         {0, 0, 0, 1, 1, 96, 64},
         {{32, 0, 32, 32}, {64, 32, 32, 32}}},
        {"turned 270 in the page, trimmed, placed mirrored",
         {"c", 0, 32, 0, 96, 64, 3, 5, 100, 70, 270},
         {-7, 12, -45, -1, 2, 100, 70},
         {{32, 0, 32, 32}, {64, 32, 32, 32}}},
        {"off the grid",
         {"d", 0, 20, 10, 60, 50, 0, 0, 60, 50, 0},
         {0, 0, 0, 1, 1, 60, 50},
         {{20, 10, 12, 22}, {32, 10, 32, 22}, {20, 32, 12, 28}, {64, 32, 16, 28}}},
        {"over no drawn cell", {"e", 0, 64, 0, 64, 32, 0, 0, 64, 32, 0}, {0, 0, 0, 1, 1, 64, 32}, {}},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RegionAttachment quad = makeRegionAttachment(c.what, c.placement, {}, c.region, page);
        std::vector<ze::Vertex> vertices(3); // cells go after what the batch holds
        std::vector<int> indices;
        // True is expected even for the region over no drawn cell: having nothing to draw is a
        // valid result, unlike a quad that cannot be cut.
        ASSERT_TRUE(appendRegionCells(*mesh, quad.corners, quad.uvs, {1, 2, 3, 4}, vertices, indices));
        ASSERT_EQ(indices.size(), c.cells.size() * 6);
        if (c.cells.empty()) {
            EXPECT_EQ(vertices.size(), 3u);
        }
        std::vector<PageRect> cells;
        // Each cell is two triangles, so every run of six indices describes one cell, and the
        // extremes of its texture coordinates give its rectangle.
        for (size_t first = 0; first < indices.size(); first += 6) {
            float minU = 1, maxU = 0, minV = 1, maxV = 0;
            for (size_t k = first; k < first + 6; ++k) {
                ASSERT_GE(indices[k], 3);
                ASSERT_LT(indices[k], static_cast<int>(vertices.size()));
                const ze::Vertex& v = vertices[static_cast<size_t>(indices[k])];
                // The cut must not shift the picture: at the place where the vertex ended up, the
                // uncut quad has to show the same point of the page.
                const ze::Vec2 shown = wholeQuadUvAt(quad, v.position);
                EXPECT_NEAR(shown.x, v.texCoord.x, 1e-5f);
                EXPECT_NEAR(shown.y, v.texCoord.y, 1e-5f);
                EXPECT_EQ(v.color.a, 4);
                minU = std::min(minU, v.texCoord.x);
                maxU = std::max(maxU, v.texCoord.x);
                minV = std::min(minV, v.texCoord.y);
                maxV = std::max(maxV, v.texCoord.y);
            }
            // Rounded because of float error: a left edge at u 0.15625 on the 128 wide page is
            // pixel 20.
            const auto x = static_cast<int>(std::lround(minU * kPageWidth));
            const auto y = static_cast<int>(std::lround(minV * kPageHeight));
            cells.push_back({x, y, static_cast<int>(std::lround(maxU * kPageWidth)) - x,
                             static_cast<int>(std::lround(maxV * kPageHeight)) - y});
        }
        std::vector<PageRect> expected = c.cells;
        // The order in which cells are appended does not matter here, so both lists are sorted
        // first.
        std::sort(cells.begin(), cells.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(cells, expected);
    }
}

TEST(RegionCells, QuadWithoutAPageRectangleIsLeftToTheCaller) {
    std::string error;
    const auto mesh = ze::parsePictureMesh(kPageMesh, kPageWidth, kPageHeight, error);
    ASSERT_TRUE(mesh) << error;
    const std::array<float, 8> corners{0, 0, 0, 10, 10, 10, 10, 0};
    const std::array<float, 8> uvs{0.25f, 0.5f, 0.25f, 0.5f,
                                   0.25f, 0.5f, 0.25f, 0.5f}; // one point of the page
    std::vector<ze::Vertex> vertices;
    std::vector<int> indices;
    // All four corners show the same point, so the quad covers no area of the page that could be
    // divided into cells. The function then reports false and must leave both lists as they were,
    // so that the caller can still draw the quad whole.
    EXPECT_FALSE(appendRegionCells(*mesh, corners, uvs, {}, vertices, indices));
    EXPECT_TRUE(vertices.empty());
    EXPECT_TRUE(indices.empty());
}

} // namespace
} // namespace skel
