#pragma once
// The silhouette of an item at its natural board size, measured once: where a
// face fits, how wide the body is at a height, where its lower edge runs.
// Board frame: origin at the board centre, y down, 1 unit = 1 design unit.
// Clusters count as one body: gaps between their members are filled.

#include "content/characters/geometry.h"
#include "content/items/item_painter.h"

#include <optional>
#include <vector>

namespace content {

struct Span {
    double left = 0, right = 0;
};

class BodyShape {
public:
    BodyShape(Category category, int level);

    const ItemExtents& extents() const { return extents_; }
    double width() const { return extents_.right - extents_.left; }
    double height() const { return extents_.bottom - extents_.top; }

    // Distance from p to the outline when p is inside, 0 outside.
    double depth(Vec p) const;
    // Leftmost and rightmost inside points of the row at y.
    std::optional<Span> row(double y) const;
    // Lowest inside point (largest y) of the column at x.
    std::optional<double> columnBottom(double x) const;
    // y of the lowest inside point.
    double lowest() const { return lowest_; }
    // x of the silhouette's centre of area.
    double middle() const { return middle_; }

    // The roomiest spot for a face (near the middle, a little high) and how
    // far the outline is from it.
    Vec faceCentre() const { return face_; }
    double faceRoom() const { return faceRoom_; }

private:
    int index(int x, int y) const { return y * width_ + x; }
    // Pixel coordinates of a board point; pixel (i, j) covers [i, i + 1) x [j, j + 1).
    int pixelX(double x) const;
    int pixelY(double y) const;
    double boardX(int i) const { return originX_ + i + 0.5; }
    double boardY(int j) const { return originY_ + j + 0.5; }

    ItemExtents extents_;
    int width_ = 0, height_ = 0;
    double originX_ = 0, originY_ = 0;
    std::vector<float> depth_; // per pixel, 0 outside
    double lowest_ = 0;
    double middle_ = 0;
    Vec face_;
    double faceRoom_ = 0;
};

} // namespace content
