#pragma once
// A grid of vertices laid over a rectangle, which grid effects displace.
//
// The flat grid maps the rectangle onto a texture holding what it covers; drawing the cells
// with their displaced corners deforms that picture. Depth (z) is shown as a perspective about
// the rectangle's centre, seen from `eyeDistance` in front of it.

#include "engine/core/geometry.h"

#include <vector>

namespace ze {

struct GridVertex {
    float x = 0, y = 0, z = 0;
};

class GridMesh {
public:
    // `columns` x `rows` cells (each at least 1) over `area`.
    GridMesh(int columns, int rows, Rect area);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    const Rect& area() const { return area_; }

    // Corner (i, j), i in 0..columns, j in 0..rows, from the bottom left.
    Vec2 original(int i, int j) const;
    GridVertex& vertex(int i, int j) { return vertices_[index(i, j)]; }
    const GridVertex& vertex(int i, int j) const { return vertices_[index(i, j)]; }

    // Back to the flat grid.
    void reset();
    bool isFlat() const;

    // Where corner (i, j) is drawn, with its depth applied.
    Vec2 projected(int i, int j) const;
    // The corner's place in the picture of the area: u to the right, v downwards, both 0..1.
    Vec2 texCoord(int i, int j) const;

    // Eye distance of a 60 degree vertical field of view over the area.
    float eyeDistance() const { return eyeDistance_; }

private:
    int index(int i, int j) const { return j * (columns_ + 1) + i; }

    int columns_, rows_;
    Rect area_;
    float eyeDistance_;
    std::vector<GridVertex> vertices_;
};

} // namespace ze
