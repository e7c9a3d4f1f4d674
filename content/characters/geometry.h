#pragma once
// Small plane geometry for the character rig. Unless a name says otherwise,
// points are design units in the character's frame: origin at the root (the
// node's position), upright, y down like the pictures.

#include <algorithm>
#include <cmath>

namespace content {

struct Vec {
    double x = 0, y = 0;
};

inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, double s) {
    return {a.x * s, a.y * s};
}
inline double length(Vec a) {
    return std::hypot(a.x, a.y);
}

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Vec centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool contains(Vec p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    Box& add(const Box& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
        return *this;
    }
};

inline Box circleBox(Vec centre, double radius) {
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

} // namespace content
