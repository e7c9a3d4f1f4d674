#pragma once
// The geometry of one shape element in its own frame: centred on (0, 0),
// w x h pixels, axis vertical from top (t = 0) to bottom (t = 1).

#include "content/items/item_description.h"

#include <cstdint>
#include <vector>

namespace content {

struct Point {
    double x = 0, y = 0;
};

class ShapeGeometry {
public:
    ShapeGeometry(const Element& element, double w, double h, uint64_t seed);

    // Closed outline, positive orientation (clockwise on screen).
    const std::vector<Point>& outline() const { return outline_; }
    double width() const { return w_; }
    double height() const { return h_; }

    // A point of the body: t along the axis (0 top, 1 bottom), f across it
    // (-1 left edge, 0 axis, 1 right edge). Patterns use it to follow the body.
    Point at(double t, double f) const;
    // Half-width of the body at t.
    double radius(double t) const;

    // Appends the outline as a closed sub-path.
    void appendPath(cairo_t* cr) const;

private:
    struct Sample {
        Point axis, normal;
        double radius;
    };
    Sample sample(double t) const;

    double w_, h_;
    std::vector<Sample> samples_; // evenly spaced in t
    std::vector<Point> outline_;
};

} // namespace content
