#pragma once
// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include "engine/core/geometry.h"

namespace ze {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Positive degrees turn clockwise (y up). Multiples of 90 are exact.
    static Affine rotationDegrees(float degrees);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Axis-aligned bounds of the transformed rectangle.
    Rect apply(const Rect& r) const;
    Affine inverse() const;

    // (l * r).apply(p) == l.apply(r.apply(p))
    friend Affine operator*(const Affine& l, const Affine& r);
};

} // namespace ze
