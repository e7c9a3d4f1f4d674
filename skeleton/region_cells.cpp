#include "skeleton/region_cells.h"

#include "engine/render/picture_mesh.h"

#include <algorithm>
#include <cmath>

namespace skel {

namespace {

// A texture coordinate in page pixels; regions lie on whole pixels, so a value a rounding
// error away from one is that pixel.
float pagePixel(float uv, int pageSize) {
    const float pixel = uv * static_cast<float>(pageSize);
    const float whole = std::round(pixel);
    return std::abs(pixel - whole) < 1e-3f ? whole : pixel;
}

// Where the grid lines cut one axis of the region's page rectangle [low, high] (texture
// coordinates): the rectangle's own edges and the cell lines between them. `first` is the
// grid index of the first cell; empty when the rectangle lies beyond the grid.
std::vector<float> cuts(float low, float high, int pageSize, int cell, int cells, int& first) {
    const float lowPixel = pagePixel(low, pageSize), highPixel = pagePixel(high, pageSize);
    first = std::max(0, static_cast<int>(std::floor(lowPixel / static_cast<float>(cell))));
    const int last = std::min(cells, static_cast<int>(std::ceil(highPixel / static_cast<float>(cell))));
    std::vector<float> lines;
    if (last <= first) return lines;
    lines.push_back(low);
    for (int line = first + 1; line < last; ++line)
        lines.push_back(static_cast<float>(line * cell) / static_cast<float>(pageSize));
    lines.push_back(high);
    return lines;
}

} // namespace

bool appendRegionCells(const ze::PictureMesh& mesh, const std::array<float, 8>& corners,
                       const std::array<float, 8>& uvs, ze::Color4B color, std::vector<ze::Vertex>& vertices,
                       std::vector<int>& indices) {
    // The affine map from page to quad, fixed by the corners bottom-left (0), top-left (1) and
    // bottom-right (3): uv = uv0 + a (uv1 - uv0) + b (uv3 - uv0) lands on the same mix of the
    // quad's corners.
    const ze::Vec2 origin{corners[0], corners[1]};
    const ze::Vec2 side1 = ze::Vec2{corners[2], corners[3]} - origin;
    const ze::Vec2 side3 = ze::Vec2{corners[6], corners[7]} - origin;
    const ze::Vec2 uvOrigin{uvs[0], uvs[1]};
    const ze::Vec2 uvSide1 = ze::Vec2{uvs[2], uvs[3]} - uvOrigin;
    const ze::Vec2 uvSide3 = ze::Vec2{uvs[6], uvs[7]} - uvOrigin;
    const float determinant = uvSide1.x * uvSide3.y - uvSide1.y * uvSide3.x;
    if (!(std::abs(determinant) > 0)) return false;
    auto place = [&](float u, float v) {
        const ze::Vec2 d{u - uvOrigin.x, v - uvOrigin.y};
        const float a = (d.x * uvSide3.y - d.y * uvSide3.x) / determinant;
        const float b = (uvSide1.x * d.y - uvSide1.y * d.x) / determinant;
        return ze::Vertex{origin + side1 * a + side3 * b, color, {u, v}};
    };

    const float uLow = std::min({uvs[0], uvs[2], uvs[4], uvs[6]});
    const float uHigh = std::max({uvs[0], uvs[2], uvs[4], uvs[6]});
    const float vLow = std::min({uvs[1], uvs[3], uvs[5], uvs[7]});
    const float vHigh = std::max({uvs[1], uvs[3], uvs[5], uvs[7]});
    int firstColumn = 0, firstRow = 0;
    const std::vector<float> us = cuts(uLow, uHigh, mesh.width, mesh.cell, mesh.columns, firstColumn);
    const std::vector<float> vs = cuts(vLow, vHigh, mesh.height, mesh.cell, mesh.rows, firstRow);
    if (us.empty() || vs.empty()) return true;

    // Corner (i, j) of the cut grid gets a vertex when a drawn cell first uses it, so
    // neighbouring cells share their corners.
    const std::size_t across = us.size();
    std::vector<int> cornerIndex(across * vs.size(), -1);
    auto corner = [&](std::size_t i, std::size_t j) {
        int& index = cornerIndex[j * across + i];
        if (index < 0) {
            index = static_cast<int>(vertices.size());
            vertices.push_back(place(us[i], vs[j]));
        }
        return index;
    };
    for (std::size_t j = 0; j + 1 < vs.size(); ++j)
        for (std::size_t i = 0; i + 1 < across; ++i) {
            if (!mesh.isDrawn(firstColumn + static_cast<int>(i), firstRow + static_cast<int>(j))) continue;
            const int topLeft = corner(i, j), topRight = corner(i + 1, j);
            const int bottomRight = corner(i + 1, j + 1), bottomLeft = corner(i, j + 1);
            for (const int index : {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft})
                indices.push_back(index);
        }
    return true;
}

} // namespace skel
