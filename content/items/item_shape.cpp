/*
 * Turns a shape's description into sampled geometry: an axis that may bend, with a half-width at
 * each step, and a closed polygon. The constructor does the work in a fixed order, because the
 * body outline is traced with at(), which reads the axis samples through sample(). Dents, lumps
 * and frills then move outline points only, so at() and radius() keep describing the smooth body.
 */
#include "content/items/item_shape.h"

#include "content/common/rng.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr int kAxisSamples = 97;

// Catmull-Rom through evenly spaced values.
double profileAt(const std::vector<double>& values, double t) {
    if (values.size() == 1) return values[0];
    const double pos = std::clamp(t, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    // The cap makes t = 1 the end of the last segment, not the start of a missing one: with 4
    // values, pos = 3, i = 2 and u = 1, which yields values[3].
    const int i = std::min(static_cast<int>(pos), static_cast<int>(values.size()) - 2);
    const double u = pos - i;
    auto v = [&](int k) {
        return values[static_cast<size_t>(std::clamp(k, 0, static_cast<int>(values.size()) - 1))];
    };
    const double p0 = v(i - 1), p1 = v(i), p2 = v(i + 1), p3 = v(i + 2);
    // The curve passes through the values but can overshoot between them, even below zero, so the
    // constructor clamps the result.
    return 0.5 * (2 * p1 + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u * u +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * u * u * u);
}

// Superellipse half-width: 1 in the middle, 0 at both ends, blunter as n grows. With both
// exponents 2, t = 0.25 gives u = -0.5 and sqrt(0.75), about 0.87.
double envelope(double t, double nTop, double nBottom) {
    const double u = 2 * t - 1;
    const double n = u < 0 ? nTop : nBottom;
    // Exponents below 2 make |u|^n sharp at the middle, which shows as a kink
    // in the outline; a rounded |u| (still 1 at the ends) keeps it smooth.
    double a = std::abs(u);
    if (std::min(nTop, nBottom) < 2) {
        constexpr double kRound = 0.12;
        a = (std::sqrt(u * u + kRound * kRound) - kRound) / (std::sqrt(1 + kRound * kRound) - kRound);
    }
    return std::pow(std::max(0.0, 1 - std::pow(a, n)), 1 / n);
}

double signedArea(const std::vector<Point>& poly) {
    double area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

} // namespace

ShapeGeometry::ShapeGeometry(const Element& e, double w, double h, uint64_t seed) : w_(w), h_(h) {
    const double bendOffset = e.bend * h;
    for (int i = 0; i < kAxisSamples; ++i) {
        const double t = static_cast<double>(i) / (kAxisSamples - 1);
        const double u = 2 * t - 1;
        Sample s;
        // The parabola is shifted by half its height to keep the bend centred: a bendOffset of 20
        // puts the middle at x = 10 and the ends at -10.
        s.axis = {bendOffset * (1 - u * u) - bendOffset / 2, -h / 2 + t * h};
        const double dx = -4 * bendOffset * u, dy = h;
        const double len = std::hypot(dx, dy);
        // The axis tangent turned a quarter, so on a straight axis it points right and positive f
        // means the right side.
        s.normal = {dy / len, -dx / len};
        s.radius = w / 2 * std::max(0.0, profileAt(e.profile, t)) * envelope(t, e.endTop, e.endBottom);
        samples_.push_back(s);
    }

    if (e.shape == "star") {
        const int n = std::max(3, e.points);
        for (int i = 0; i < 360; ++i) {
            const double a = 2 * M_PI * i / 360;
            // k is 1 at a tip and 0 in a valley, so r runs between 1 and e.inner; angle 0 puts a
            // tip at the top.
            const double k = std::pow(0.5 + 0.5 * std::cos(n * a), 1.4);
            const double r = e.inner + (1 - e.inner) * k;
            outline_.push_back({std::sin(a) * r * w / 2, -std::cos(a) * r * h / 2});
        }
    } else {
        // Dense samples near the ends keep round ends smooth.
        constexpr int kSide = 90;
        std::vector<double> ts;
        for (int i = 0; i <= kSide; ++i)
            ts.push_back((1 - std::cos(M_PI * i / kSide)) / 2);
        for (double t : ts) {
            const Point p = at(t, 1);
            outline_.push_back(p);
        }
        // Back up the left side without t = 1 and t = 0, where the radius is 0 and both sides
        // share one point.
        for (auto it = ts.rbegin() + 1; it != ts.rend() - 1; ++it)
            outline_.push_back(at(*it, -1));
        // Dents at the ends (an apple's top, a heart's notch).
        for (Point& p : outline_) {
            const double t = (p.y + h / 2) / h;
            const double lateral = std::abs(p.x - sample(t).axis.x) / std::max(1.0, 0.3 * w);
            // The dent is deepest on the axis at the very end and gone at t = 0.4. With dipTop 0.1
            // and h 100, an axis point moves 10 px at t = 0 and 2.5 px at t = 0.2.
            if (t < 0.4) p.y += e.dipTop * h * std::exp(-lateral * lateral) * std::pow(1 - t / 0.4, 2);
            if (t > 0.6) p.y -= e.dipBottom * h * std::exp(-lateral * lateral) * std::pow((t - 0.6) / 0.4, 2);
        }
    }

    if (e.lumps > 0 || e.frill > 0) {
        Rng rng(seed);
        const double phase1 = rng.range(0, 2 * M_PI), phase2 = rng.range(0, 2 * M_PI);
        const double size = std::min(w, h) / 2;
        const size_t count = outline_.size();
        for (size_t i = 0; i < count; ++i) {
            Point& p = outline_[i];
            const double s = static_cast<double>(i) / count;
            double offset = e.lumps * size *
                            (0.6 * std::sin(2 * M_PI * e.lumpCount * s + phase1) +
                             0.4 * std::sin(2 * M_PI * (2 * e.lumpCount + 1) * s + phase2));
            // The frill term runs from -0.7 to 0.3, so it cuts sharp notches inwards more than it
            // pushes lobes out.
            if (e.frill > 0) offset += e.frill * size * (std::abs(std::sin(M_PI * e.frillCount * s)) - 0.7);
            const double len = std::max(1e-6, std::hypot(p.x, p.y));
            p.x += p.x / len * offset;
            p.y += p.y / len * offset;
        }
    }
    // Callers are promised a positive orientation, whichever way the points were produced.
    if (signedArea(outline_) < 0) std::reverse(outline_.begin(), outline_.end());
}

ShapeGeometry::Sample ShapeGeometry::sample(double t) const {
    const double pos = std::clamp(t, 0.0, 1.0) * (kAxisSamples - 1);
    const int i = std::min(static_cast<int>(pos), kAxisSamples - 2);
    const double u = pos - i;
    const Sample& a = samples_[static_cast<size_t>(i)];
    const Sample& b = samples_[static_cast<size_t>(i) + 1];
    return {{a.axis.x + (b.axis.x - a.axis.x) * u, a.axis.y + (b.axis.y - a.axis.y) * u},
            {a.normal.x + (b.normal.x - a.normal.x) * u, a.normal.y + (b.normal.y - a.normal.y) * u},
            a.radius + (b.radius - a.radius) * u};
}

Point ShapeGeometry::at(double t, double f) const {
    const Sample s = sample(t);
    return {s.axis.x + f * s.radius * s.normal.x, s.axis.y + f * s.radius * s.normal.y};
}

double ShapeGeometry::radius(double t) const {
    return sample(t).radius;
}

void ShapeGeometry::appendPath(cairo_t* cr) const {
    cairo_move_to(cr, outline_[0].x, outline_[0].y);
    for (size_t i = 1; i < outline_.size(); ++i)
        cairo_line_to(cr, outline_[i].x, outline_[i].y);
    cairo_close_path(cr);
}

} // namespace content
