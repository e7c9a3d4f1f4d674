/*
 * Draws the surface details of a shape, from stripes and nets to knobs and seeds, by dispatching
 * on the "type" of a JSON object. Coordinates are centred on the shape; patterns either fill its
 * bounding box and count on the clip set by paintShape, or follow the body through g.at(t, f),
 * with t along the axis and f across it. The generator is shared by the patterns of a shape, so
 * adding, removing or reordering random ones alters those after them. Helpers build a cairo path
 * first and then stroke or fill it, which uses it up.
 */
#include "content/items/item_patterns.h"

#include "content/common/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace content {
namespace {

using nlohmann::json;

// A missing key or a value of another type gives the fallback, so a mistyped number shows up as
// the default look and not as an error.
double num(const json& p, const char* key, double fallback) {
    const auto it = p.find(key);
    return it != p.end() && it->is_number() ? it->get<double>() : fallback;
}

Colour col(const json& p, const char* key, Colour fallback) {
    const auto it = p.find(key);
    return it != p.end() && it->is_string() ? hexColour(it->get<std::string>()) : fallback;
}

// Accepts nothing but a two-element array; otherwise a and b keep the caller's defaults. A single
// number does not set both, unlike readPair in the item parser.
void pair(const json& p, const char* key, double& a, double& b) {
    const auto it = p.find(key);
    if (it != p.end() && it->is_array() && it->size() == 2) {
        a = (*it)[0].get<double>();
        b = (*it)[1].get<double>();
    }
}

// Strokes everything gathered in the path as one shape, so lines that cross within one call do not
// become darker where they overlap, even with alpha below 1.
void strokeLine(cairo_t* cr, Colour c, double alpha, double width) {
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A knob, kernel or scale: lit centre, body, darker rim, a dark edge line.
void paintKnob(cairo_t* cr, Colour body, Colour edge, double cx, double cy, double r, double edgeWidth) {
    // Expects the knob's outline as the current path; cx, cy and r place the shading but add no
    // outline. The gradient starts up and to the left of the centre, matching the light in
    // shadeOverlay.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, 0, cx, cy, r);
    const Colour light = lighter(body, 0.35), dark = darker(body, 0.25);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, body.r, body.g, body.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    // Keeps the path for the edge stroke, which then consumes it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, edge, 0.8);
    cairo_set_line_width(cr, edgeWidth);
    cairo_stroke(cr);
}

void stripes(cairo_t* cr, const json& p, const ShapeGeometry& g, Rng& rng) {
    std::vector<double> positions = p.value("positions", std::vector<double>{});
    if (positions.empty()) {
        const int count = static_cast<int>(num(p, "count", 6));
        // Spreads stripes evenly with half a gap at the borders: four stripes lie at -0.75, -0.25,
        // 0.25 and 0.75.
        for (int i = 0; i < count; ++i)
            positions.push_back(-1 + 2.0 * (i + 0.5) / count);
    }
    double amp = 0, waves = 0, t0 = 0.02, t1 = 0.98;
    pair(p, "wavy", amp, waves);
    pair(p, "range", t0, t1);
    const Colour c = col(p, "colour", {0, 0, 0});
    const double width = num(p, "width", 3), alpha = num(p, "alpha", 0.5);
    for (double f : positions) {
        // Gives each stripe its own wave. It is drawn even for straight stripes, so adding "wavy"
        // leaves the random details of later patterns unchanged.
        const double phase = rng.range(0, 2 * M_PI);
        // Sampled in 81 points through g.at, so that the stripe follows a bent or tapering body.
        for (int i = 0; i <= 80; ++i) {
            const double t = t0 + (t1 - t0) * i / 80.0;
            const Point q = g.at(t, f + amp * std::sin(2 * M_PI * waves * t + phase));
            if (i == 0)
                cairo_move_to(cr, q.x, q.y);
            else
                cairo_line_to(cr, q.x, q.y);
        }
        strokeLine(cr, c, alpha, width);
    }
}

void net(cairo_t* cr, const json& p, const ShapeGeometry& g, Rng& rng) {
    const double cell = num(p, "cell", 22);
    // The extra columns and rows let the net pass the box on both sides. Width 100 with cell 22
    // gives 7 columns from -72 to 60, still beyond the edges after a shift of up to 6.6. The cell
    // size must be above zero.
    const int nx = static_cast<int>(g.width() / cell) + 3, ny = static_cast<int>(g.height() / cell) + 3;
    std::vector<Point> grid(static_cast<size_t>(nx * ny));
    // Corners are shifted once and stored, so the lines that share a corner still meet there.
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            grid[static_cast<size_t>(j * nx + i)] = {
                -g.width() / 2 + (i - 1) * cell + rng.range(-0.3, 0.3) * cell,
                -g.height() / 2 + (j - 1) * cell + rng.range(-0.3, 0.3) * cell};
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const Point& a = grid[static_cast<size_t>(j * nx + i)];
            // Linking a point to its right and lower neighbours covers each edge of the net once.
            if (i + 1 < nx) {
                const Point& b = grid[static_cast<size_t>(j * nx + i + 1)];
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, b.x, b.y);
            }
            if (j + 1 < ny) {
                const Point& b = grid[static_cast<size_t>((j + 1) * nx + i)];
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, b.x, b.y);
            }
        }
    strokeLine(cr, col(p, "colour", {1, 1, 1}), num(p, "alpha", 0.6), num(p, "width", 2));
}

void crosshatch(cairo_t* cr, const json& p, const ShapeGeometry& g) {
    const double s = num(p, "spacing", 24), angle = num(p, "angle", 55) * M_PI / 180;
    // The box's diagonal, used as half-length and as range of offsets, makes the lines cover the
    // box at whatever angle they run.
    const double extent = std::hypot(g.width(), g.height());
    // Two families of parallel lines; their crossings make the diamonds.
    const Point u1{std::cos(angle), std::sin(angle)}, u2{std::cos(angle), -std::sin(angle)};
    for (const Point& u : {u1, u2}) {
        // The normal of the family: k is a line's distance from the centre, measured along it. The
        // spacing must be positive for k to advance.
        const Point n{-u.y, u.x};
        for (double k = -extent; k <= extent; k += s) {
            cairo_move_to(cr, n.x * k - u.x * extent, n.y * k - u.y * extent);
            cairo_line_to(cr, n.x * k + u.x * extent, n.y * k + u.y * extent);
        }
    }
    strokeLine(cr, col(p, "colour", {0, 0, 0}), num(p, "alpha", 0.55), num(p, "width", 2.5));
    if (!p.contains("dots")) return;
    // Diamond centres: half a step along both families from each crossing.
    const Point n1{-u1.y, u1.x}, n2{-u2.y, u2.x};
    const double d12 = n1.x * u2.x + n1.y * u2.y, d21 = n2.x * u1.x + n2.y * u1.y;
    // Steps between neighbouring crossings: a runs along the second family and moves one spacing
    // across the first, b the reverse. At 45 degrees and spacing 24, d12 is -1 and a is about
    // (-17, 17), which is 24 long.
    const Point a{u2.x * s / d12, u2.y * s / d12}, b{u1.x * s / d21, u1.y * s / d21};
    const int range = static_cast<int>(extent / s) + 2;
    const Colour dot = col(p, "dots", {0, 0, 0});
    const double r = num(p, "dotSize", s * 0.12);
    for (int i = -range; i <= range; ++i)
        for (int j = -range; j <= range; ++j) {
            const double x = (i + 0.5) * a.x + (j + 0.5) * b.x, y = (i + 0.5) * a.y + (j + 0.5) * b.y;
            // Skips dots that lie more than one spacing outside the box, where the clip would hide
            // them.
            if (std::abs(x) > g.width() / 2 + s || std::abs(y) > g.height() / 2 + s) continue;
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            setColour(cr, dot, 0.8);
            cairo_fill(cr);
        }
}

void scales(cairo_t* cr, const json& p, const Element& e, const ShapeGeometry& g) {
    const double size = num(p, "size", 30);
    const Colour edge = col(p, "colour", style::outlineFor(e.colour));
    const bool pointed = p.value("pointed", false);
    // Pointed scales reach 0.75 of the size downward, more than this step, so their tips cover the
    // row below: at size 30, 22.5 against 16.5.
    const double rowStep = size * 0.55;
    const int rows = static_cast<int>(g.height() / rowStep) + 2;
    // Bottom rows first: upper scales overlap lower ones like roof tiles.
    for (int r = rows; r >= 0; --r) {
        const double y = -g.height() / 2 + r * rowStep;
        // Follows the body's colour gradient by height. The clamp is for the last row, which
        // begins below the box.
        const double t = std::clamp((y + g.height() / 2) / g.height(), 0.0, 1.0);
        const Colour body = e.tip ? mix(e.colour, *e.tip, t) : e.colour;
        // Odd rows move half a scale sideways, so that a scale hangs between two of the next row.
        const double offset = (r % 2) * size / 2;
        for (double x = -g.width() / 2 - size + offset; x <= g.width() / 2 + size; x += size) {
            if (pointed) {
                cairo_move_to(cr, x - size / 2, y);
                cairo_curve_to(cr, x - size / 2, y + size * 0.35, x - size * 0.1, y + size * 0.55, x,
                               y + size * 0.75);
                cairo_curve_to(cr, x + size * 0.1, y + size * 0.55, x + size / 2, y + size * 0.35,
                               x + size / 2, y);
                cairo_close_path(cr);
            } else {
                cairo_move_to(cr, x - size / 2, y);
                // With y pointing down, going from pi back to 0 passes through pi / 2, which draws
                // the lower half of the circle.
                cairo_arc_negative(cr, x, y, size / 2, M_PI, 0);
                cairo_close_path(cr);
            }
            // Dark at the top and light at the lower edge, so that each row appears to come out
            // from under the one above.
            cairo_pattern_t* grad = cairo_pattern_create_linear(0, y, 0, y + size * 0.7);
            const Colour light = lighter(body, 0.15), dark = darker(body, 0.2);
            cairo_pattern_add_color_stop_rgb(grad, 0, dark.r, dark.g, dark.b);
            cairo_pattern_add_color_stop_rgb(grad, 1, light.r, light.g, light.b);
            cairo_set_source(cr, grad);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(grad);
            setColour(cr, edge, 0.75);
            cairo_set_line_width(cr, num(p, "width", 2));
            cairo_stroke(cr);
        }
    }
}

void bumps(cairo_t* cr, const json& p, const Element& e, const ShapeGeometry& g, Rng& rng) {
    const double r = num(p, "radius", 12);
    // The default spacing of 1.75 radii is below a diameter, so neighbours overlap: radius 12
    // gives a step of 21.
    const double step = r * num(p, "spacing", 1.75);
    const Colour edge = col(p, "colour", style::outlineFor(e.colour));
    const Colour body = col(p, "body", e.colour);
    auto knob = [&](double x, double y, double radius) {
        // Position and colour are drawn for each knob in a fixed order. A changed number of knobs
        // therefore shifts the random values of what is painted afterwards.
        const double jx = rng.range(-0.12, 0.12) * radius, jy = rng.range(-0.12, 0.12) * radius;
        const double t = std::clamp((y + g.height() / 2) / g.height(), 0.0, 1.0);
        const Colour c = mix(e.tip ? mix(body, *e.tip, t) : body, Colour{0, 0, 0}, rng.range(0, 0.12));
        cairo_arc(cr, x + jx, y + jy, radius, 0, 2 * M_PI);
        paintKnob(cr, c, edge, x + jx, y + jy, radius, num(p, "width", 1.5));
        if (p.value("shine", true))
            style::paintGloss(cr, x + jx - radius * 0.35, y + jy - radius * 0.4, radius * 0.3, radius * 0.2,
                              -0.6, 0.8);
    };
    if (const int lines = static_cast<int>(num(p, "lines", 0)); lines > 0) {
        // Rows of warts along the body's ridges: smaller toward its edges (seen
        // at a slant) and toward its narrow ends.
        double widest = 1;
        for (int i = 0; i <= 40; ++i)
            widest = std::max(widest, g.radius(i / 40.0));
        for (int i = 0; i < lines; ++i) {
            const double f = -1 + 2.0 * (i + 0.5) / lines;
            // Odd lines start half a step further down, so warts of neighbouring lines alternate.
            for (double t = (i % 2) * step / g.height() / 2; t <= 1; t += step / g.height()) {
                // The root is the slant of a round body seen from the front: at f 0.6 it is 0.8.
                // Where the body has half its widest radius, a wart of 12 becomes 12 * 0.8 * 0.5 =
                // 4.8. Since f stays strictly between -1 and 1, the root is real.
                const double radius = r * std::sqrt(1 - f * f) * g.radius(t) / widest;
                if (radius < 1) continue;
                const Point q = g.at(t, f);
                knob(q.x, q.y, radius);
            }
        }
        return;
    }
    int row = 0;
    // Starts and ends a radius outside the box, so bumps cut by the edge are included. With odd
    // rows moved half a step, the row distance of 0.87 steps puts diagonal neighbours about one
    // step apart, the same as those in a row.
    for (double y = -g.height() / 2 - r; y <= g.height() / 2 + r; y += step * 0.87, ++row)
        for (double x = -g.width() / 2 - r + (row % 2) * step / 2; x <= g.width() / 2 + r; x += step)
            knob(x, y, r);
}

void kernels(cairo_t* cr, const json& p, const Element& e, const ShapeGeometry& g) {
    const int rows = static_cast<int>(num(p, "rows", 12)), cols = static_cast<int>(num(p, "cols", 6));
    double t0 = 0.05, t1 = 0.95;
    pair(p, "range", t0, t1);
    const Colour body = col(p, "body", lighter(e.colour, 0.1));
    const Colour edge = col(p, "colour", style::outlineFor(e.colour));
    for (int r = 0; r < rows; ++r) {
        const double t = t0 + (t1 - t0) * (r + 0.5) / rows;
        const double rowHeight = g.height() * (t1 - t0) / rows;
        for (int c = 0; c < cols; ++c) {
            // Column centres, pulled in a little from the edge: six columns run from -0.8 to 0.8.
            const double f = (-1 + 2.0 * (c + 0.5) / cols) * 0.96;
            // Odd rows are shifted by about a quarter of a column, so the gaps do not form
            // straight lines down the cob.
            const Point q = g.at(t, f + (r % 2 ? 0.5 / cols : 0.0));
            // Columns narrow toward the sides as on a round body. With radius 60 and six columns a
            // middle kernel could be 19 wide, and one at f 0.8 is 0.6 of that, 11.4. The floor of
            // 0.1 keeps kernels near the edge from vanishing.
            const double kw = 2 * g.radius(t) / cols * 0.95 * std::sqrt(std::max(0.1, 1 - f * f));
            const double kh = rowHeight * 0.92;
            // Being below half of the shorter side, the corner radius leaves a straight piece on
            // each side.
            const double rad = std::min(kw, kh) * 0.4;
            // Without this, cairo would join the first arc to a point left over in the path. The
            // four arcs then run clockwise, and cairo adds the straight sides between them.
            cairo_new_sub_path(cr);
            cairo_arc(cr, q.x - kw / 2 + rad, q.y - kh / 2 + rad, rad, M_PI, 1.5 * M_PI);
            cairo_arc(cr, q.x + kw / 2 - rad, q.y - kh / 2 + rad, rad, 1.5 * M_PI, 2 * M_PI);
            cairo_arc(cr, q.x + kw / 2 - rad, q.y + kh / 2 - rad, rad, 0, 0.5 * M_PI);
            cairo_arc(cr, q.x - kw / 2 + rad, q.y + kh / 2 - rad, rad, 0.5 * M_PI, M_PI);
            cairo_close_path(cr);
            paintKnob(cr, body, edge, q.x, q.y, std::max(kw, kh) * 0.6, 1.2);
        }
    }
}

void fuzz(cairo_t* cr, const json& p, const ShapeGeometry& g, Rng& rng) {
    // Density counts hairs per 1000 square units of the box: 200 x 100 at density 3 gives 60.
    // Hairs outside the shape are clipped, so the visible number is smaller.
    const int count = static_cast<int>(g.width() * g.height() * num(p, "density", 3) / 1000);
    const double length = num(p, "length", 5);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(-0.5, 0.5) * g.width(), y = rng.range(-0.5, 0.5) * g.height();
        const double a = rng.range(0, 2 * M_PI);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * length, y + std::sin(a) * length);
    }
    // One stroke for the whole coat, so crossing hairs keep an even tone.
    strokeLine(cr, col(p, "colour", {0, 0, 0}), num(p, "alpha", 0.3), num(p, "width", 1.2));
}

void veins(cairo_t* cr, const json& p, const ShapeGeometry& g) {
    double ox = 0, oy = 0.5;
    pair(p, "origin", ox, oy);
    const int count = static_cast<int>(num(p, "count", 5));
    const double spread = num(p, "spread", 120) * M_PI / 180, length = num(p, "length", 0.8) * g.height();
    const double curve = num(p, "curve", 0.15);
    const double x0 = ox * g.width(), y0 = oy * g.height();
    for (int i = 0; i < count; ++i) {
        // Angles are measured from straight up: five veins with spread 120 leave at -60, -30, 0,
        // 30 and 60 degrees. A single vein goes straight up and avoids a zero divisor.
        const double a = count == 1 ? 0 : -spread / 2 + spread * i / (count - 1);
        const double ex = x0 + std::sin(a) * length, ey = y0 - std::cos(a) * length;
        // Pushes the control point sideways in proportion to the vein's slant, so the middle vein
        // stays straight and outer ones bow more. The point serves as both controls of the curve.
        const double mx = (x0 + ex) / 2 + std::sin(a) * curve * length, my = (y0 + ey) / 2;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, mx, my, mx, my, ex, ey);
    }
    strokeLine(cr, col(p, "colour", {1, 1, 1}), num(p, "alpha", 0.6), num(p, "width", 3));
}

void midrib(cairo_t* cr, const json& p, const ShapeGeometry& g) {
    for (int i = 0; i <= 40; ++i) {
        const Point q = g.at(0.04 + 0.92 * i / 40.0, 0);
        if (i == 0)
            cairo_move_to(cr, q.x, q.y);
        else
            cairo_line_to(cr, q.x, q.y);
    }
    const Colour c = col(p, "colour", {1, 1, 1});
    const double alpha = num(p, "alpha", 0.55), width = num(p, "width", 2.5);
    // Stroked before the side veins are added, because those use a thinner, fainter line and would
    // otherwise share the path.
    strokeLine(cr, c, alpha, width);
    const int pairs = static_cast<int>(num(p, "pairs", 4));
    for (int i = 0; i < pairs; ++i) {
        // Four pairs branch off at 0.25, 0.45, 0.65 and 0.85. The divisor is held at 1 or more for
        // a single pair.
        const double t = 0.25 + 0.6 * i / std::max(1, pairs - 1);
        for (double side : {-1.0, 1.0}) {
            // Side veins end 0.12 nearer the top than they start, at three quarters of the way to
            // the edge, which slants them upward.
            const Point a = g.at(t, 0), b = g.at(t - 0.12, side * 0.75);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
        }
    }
    strokeLine(cr, c, alpha * 0.8, width * 0.6);
}

void rings(cairo_t* cr, const json& p, const ShapeGeometry& g) {
    // Layers are painted in list order over one another, so larger ones belong before smaller
    // ones. The key has no default: at() throws without it.
    for (const auto& layer : p.at("layers")) {
        const double s = layer[0].get<double>();
        const Colour c = hexColour(layer[1].get<std::string>());
        cairo_save(cr);
        // Scales the outline while it is added. The state is restored before filling, so the box
        // passed to fillSoft is multiplied by s by hand. The factor must not be zero, as cairo
        // cannot invert such a matrix.
        cairo_scale(cr, s, s);
        g.appendPath(cr);
        cairo_restore(cr);
        style::fillSoft(cr, c, -g.width() * s / 2, -g.height() * s / 2, g.width() * s, g.height() * s);
        cairo_new_path(cr);
    }
}

void seeds(cairo_t* cr, const json& p, const ShapeGeometry& g, Rng& rng) {
    double cx = 0, cy = 0;
    pair(p, "at", cx, cy);
    const int count = static_cast<int>(num(p, "count", 20));
    const double ring = num(p, "ring", 0.4), size = num(p, "size", 6);
    const Colour c = col(p, "colour", {0.1, 0.08, 0.05});
    for (int i = 0; i < count; ++i) {
        // Seeds go clockwise from the top: 20 of them are 18 degrees apart, moved by at most about
        // 6 degrees.
        const double a = 2 * M_PI * i / count + rng.range(-0.1, 0.1);
        const double rr = ring * rng.range(0.85, 1.15);
        // The ring is a fraction of the half-size, so it becomes an ellipse on a shape that is not
        // square. At width 100 and ring 0.4 a seed is up to about 20 from the centre sideways,
        // before variation.
        const double x = cx * g.width() + std::sin(a) * rr * g.width() / 2;
        const double y = cy * g.height() - std::cos(a) * rr * g.height() / 2;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Turns the long axis of the seed with its angle, so that it points outward from the
        // ring's centre.
        cairo_rotate(cr, a);
        cairo_scale(cr, size * 0.55, size);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, c, 0.95);
        cairo_fill(cr);
    }
}

void blush(cairo_t* cr, const json& p, const ShapeGeometry& g) {
    double x = 0.2, y = 0.1;
    pair(p, "at", x, y);
    // Relative to the longer side: 0.4 on a 200 x 100 shape gives a radius of 80.
    const double r = num(p, "radius", 0.4) * std::max(g.width(), g.height());
    const Colour c = col(p, "colour", {1, 0.3, 0.2});
    const double alpha = num(p, "alpha", 0.5);
    cairo_pattern_t* grad =
        cairo_pattern_create_radial(x * g.width(), y * g.height(), 0, x * g.width(), y * g.height(), r);
    // Both stops have the same colour and differ in opacity, so the blush fades into whatever is
    // already painted.
    cairo_pattern_add_color_stop_rgba(grad, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(grad, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, grad);
    cairo_paint(cr);
    cairo_pattern_destroy(grad);
}

void spots(cairo_t* cr, const json& p, const Element& e, const ShapeGeometry& g, Rng& rng) {
    std::vector<std::array<double, 3>> list;
    // Positions are fractions of the box, while the third value, the radius, is in design units
    // and does not grow with the shape.
    if (const auto points = p.find("points"); points != p.end())
        for (const auto& q : *points)
            list.push_back({q[0].get<double>(), q[1].get<double>(), q[2].get<double>()});
    // Adds to the listed points: the array holds a count, then the smallest and largest radius.
    // Both kinds can be used together.
    if (const auto random = p.find("random"); random != p.end()) {
        const int count = (*random)[0].get<int>();
        for (int i = 0; i < count; ++i)
            list.push_back({rng.range(-0.45, 0.45), rng.range(-0.45, 0.45),
                            rng.range((*random)[1].get<double>(), (*random)[2].get<double>())});
    }
    const Colour c = col(p, "colour", {0.1, 0.1, 0.1});
    const bool edge = p.value("edge", false);
    for (const auto& [x, y, r] : list) {
        cairo_save(cr);
        cairo_translate(cr, x * g.width(), y * g.height());
        // Flattens the outline about the spot's own centre. The restore comes before painting, so
        // with "edge" the shading and line width stay unsquashed. A squash of zero is not allowed,
        // since the matrix must be invertible.
        cairo_scale(cr, 1.0, num(p, "squash", 1.0));
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr);
        if (edge) {
            paintKnob(cr, c, style::outlineFor(e.colour), x * g.width(), y * g.height(), r, 1.5);
        } else {
            setColour(cr, c, num(p, "alpha", 0.85));
            cairo_fill(cr);
        }
    }
}

void band(cairo_t* cr, const json& p, const ShapeGeometry& g) {
    double t0 = 0.8, t1 = 0.86;
    pair(p, "range", t0, t1);
    // Runs from -1.2 to 1.2, past the edges at -1 and 1, so that the band's short ends and their
    // outline fall outside the clip.
    for (int i = 0; i <= 20; ++i) {
        const Point q = g.at(t0, -1.2 + 2.4 * i / 20.0);
        if (i == 0)
            cairo_move_to(cr, q.x, q.y);
        else
            cairo_line_to(cr, q.x, q.y);
    }
    // Goes back along the other border in reverse, so the two curves close into a strip and do not
    // cross.
    for (int i = 20; i >= 0; --i) {
        const Point q = g.at(t1, -1.2 + 2.4 * i / 20.0);
        cairo_line_to(cr, q.x, q.y);
    }
    cairo_close_path(cr);
    const Colour c = col(p, "colour", {0.8, 0.2, 0.2});
    style::fillSoft(cr, c, -g.width() / 2, -g.height() / 2, g.width(), g.height());
    style::strokeOutline(cr, style::outlineFor(c), 2);
    cairo_new_path(cr);
}

} // namespace

// The item parser asks this before accepting a pattern, so a new type needs an entry here as well
// as a branch in paintPattern.
bool knownPattern(const std::string& type) {
    static const char* const kTypes[] = {"speckles", "stripes", "net",   "crosshatch", "scales",
                                         "bumps",    "kernels", "fuzz",  "veins",      "midrib",
                                         "rings",    "seeds",   "blush", "spots",      "band"};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

void paintPattern(cairo_t* cr, const json& p, const Element& e, const ShapeGeometry& g, Rng& rng) {
    const std::string type = p.value("type", "");
    // Keeps line styles, sources and transforms from leaking into the next pattern. The path is
    // not part of the saved state, so it is cleared separately to drop leftovers.
    cairo_save(cr);
    cairo_new_path(cr);
    if (type == "speckles") {
        style::paintSpeckles(cr, rng, -g.width() / 2, -g.height() / 2, g.width(), g.height(),
                             col(p, "colour", {1, 1, 1}), num(p, "density", 2), num(p, "radius", 1.5),
                             num(p, "alpha", 0.7));
    } else if (type == "stripes") {
        stripes(cr, p, g, rng);
    } else if (type == "net") {
        net(cr, p, g, rng);
    } else if (type == "crosshatch") {
        crosshatch(cr, p, g);
    } else if (type == "scales") {
        scales(cr, p, e, g);
    } else if (type == "bumps") {
        bumps(cr, p, e, g, rng);
    } else if (type == "kernels") {
        kernels(cr, p, e, g);
    } else if (type == "fuzz") {
        fuzz(cr, p, g, rng);
    } else if (type == "veins") {
        veins(cr, p, g);
    } else if (type == "midrib") {
        midrib(cr, p, g);
    } else if (type == "rings") {
        rings(cr, p, g);
    } else if (type == "seeds") {
        seeds(cr, p, g, rng);
    } else if (type == "blush") {
        blush(cr, p, g);
    } else if (type == "spots") {
        spots(cr, p, e, g, rng);
    } else if (type == "band") {
        band(cr, p, g);
    }
    cairo_restore(cr);
}

} // namespace content
