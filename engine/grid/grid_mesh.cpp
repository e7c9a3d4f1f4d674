/*
 * Stores the displaced corners of a regular grid and works out where each is drawn and which
 * texture point it carries. Flat positions are not stored but computed from the area when asked
 * for.
 */
#include "engine/grid/grid_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ze {

// The clamped counts are declared before vertices_, so they are already set when the vector is
// sized. Half the height over tan(30 degrees) gives the eye distance: about 554 for a height of
// 640.
GridMesh::GridMesh(int columns, int rows, Rect area)
    : columns_(std::max(1, columns)), rows_(std::max(1, rows)), area_(area),
      eyeDistance_(area.size.height / 2 / std::tan(std::numbers::pi_v<float> / 6)),
      vertices_(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1))) {
    reset();
}

Vec2 GridMesh::original(int i, int j) const {
    return Vec2{area_.origin.x + area_.size.width * static_cast<float>(i) / static_cast<float>(columns_),
                area_.origin.y + area_.size.height * static_cast<float>(j) / static_cast<float>(rows_)};
}

void GridMesh::reset() {
    for (int j = 0; j <= rows_; ++j)
        for (int i = 0; i <= columns_; ++i) {
            const Vec2 p = original(i, j);
            vertex(i, j) = {p.x, p.y, 0};
        }
}

bool GridMesh::isFlat() const {
    for (int j = 0; j <= rows_; ++j)
        for (int i = 0; i <= columns_; ++i) {
            const Vec2 p = original(i, j);
            const GridVertex& v = vertex(i, j);
            // Exact comparison works because reset() stores the very values original() returns.
            if (v.x != p.x || v.y != p.y || v.z != 0) return false;
        }
    return true;
}

Vec2 GridMesh::projected(int i, int j) const {
    const GridVertex& v = vertex(i, j);
    const float cx = area_.origin.x + area_.size.width / 2;
    const float cy = area_.origin.y + area_.size.height / 2;
    // Nearer the eye looks bigger; a vertex at or behind the eye is left unscaled.
    const float depth = eyeDistance_ - v.z;
    // With the eye at 500, z = 250 doubles the distance from the centre and z = -500 halves it.
    const float scale = depth > 0 ? eyeDistance_ / depth : 1.0f;
    return Vec2{cx + (v.x - cx) * scale, cy + (v.y - cy) * scale};
}

// Row 0 is the bottom one, so it gets v = 1.
Vec2 GridMesh::texCoord(int i, int j) const {
    return Vec2{static_cast<float>(i) / static_cast<float>(columns_),
                1.0f - static_cast<float>(j) / static_cast<float>(rows_)};
}

} // namespace ze
