/*
 * Defines the points, sizes, rectangles and colours that the engine passes around by value. Rect
 * stores an origin and a size and derives its edges when asked. Equality compares every member
 * exactly, floats included, so results that differ by rounding are not equal.
 */
#pragma once
// Plain value types of the 2D engine. Design/GL space: y grows upwards, origin bottom-left.

#include <cstdint>

namespace ze {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

// Nothing normalises a negative size: getMaxX() would then lie left of getMinX(), and
// containsPoint() would be false for every point.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr float getMinX() const { return origin.x; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    // Edges included, like a hit test on a picture's bounding box expects.
    constexpr bool containsPoint(Vec2 p) const {
        // Two rectangles that share an edge both contain the points on it. A NaN coordinate fails
        // every comparison and so is never inside.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& o) const {
        // Looks for a gap on either axis. Touching counts as meeting: spans 0..10 and 10..20
        // intersect, 0..10 and 11..20 do not.
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

// The default is opaque black, whereas a default Color3B is white.
struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

} // namespace ze
