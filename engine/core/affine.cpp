/*
 * Does the longer arithmetic of 2D affine transforms: building rotations, bounding a transformed
 * rectangle, inverting and composing. Rotations by whole quarter turns come from a table, and
 * other angles go through the maths library in double precision.
 */
#include "engine/core/affine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ze {

namespace {

// Exact sine and cosine for quarter turns, so axis-aligned sprites land on whole pixels.
void sinCosDegrees(float degrees, float& s, float& c) {
    float turns = degrees / 90.0f;
    if (turns == std::floor(turns)) {
        static constexpr float kSin[4] = {0, 1, 0, -1};
        static constexpr float kCos[4] = {1, 0, -1, 0};
        // fmod() keeps the sign, so -90 degrees gives -1; adding 4 before the last remainder makes
        // that index 3, sine -1 and cosine 0. Reducing before the cast also keeps large angles
        // within int range.
        int quarter = ((static_cast<int>(std::fmod(turns, 4.0f)) % 4) + 4) % 4;
        s = kSin[quarter];
        c = kCos[quarter];
        return;
    }
    double radians = static_cast<double>(degrees) * M_PI / 180.0;
    s = static_cast<float>(std::sin(radians));
    c = static_cast<float>(std::cos(radians));
}

} // namespace

Affine Affine::rotationDegrees(float degrees) {
    float s, c;
    sinCosDegrees(degrees, s, c);
    // Clockwise with y up.
    return {c, -s, s, c, 0, 0};
}

Rect Affine::apply(const Rect& r) const {
    // A rotation can bring any corner to an extreme, so all four are needed. A 2x1 rectangle at
    // the origin turned by 90 degrees gets origin (0, -2) and size 1x2.
    Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    // A node scaled to 0 has no inside: map every point to NaN, which no rectangle contains.
    if (det == 0) {
        float nan = std::numeric_limits<float>::quiet_NaN();
        return {0, 0, 0, 0, nan, nan};
    }
    // With scale 2 and tx 10, det is 4 and the inverse has scale 0.5 and tx -5, so 20 maps back to
    // 5.
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Affine operator*(const Affine& l, const Affine& r) {
    return {l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b,          l.a * r.c + l.c * r.d,
            l.b * r.c + l.d * r.d, l.a * r.tx + l.c * r.ty + l.tx, l.b * r.tx + l.d * r.ty + l.ty};
}

} // namespace ze
