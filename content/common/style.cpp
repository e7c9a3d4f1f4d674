/*
 * Supplies the colour arithmetic and the cairo drawing steps from which pictures are built. The
 * fill and stroke helpers work on the caller's current path and keep it, so one outline can be
 * filled and then stroked. The paint helpers add their own shapes to the current path and consume
 * it, so a kept path has to be cleared or turned into a clip before they are called. Random
 * texture comes entirely from the caller's Rng, so the same seed and the same order of calls
 * repeat the same picture.
 */
#include "content/common/style.h"

#include <algorithm>
#include <cmath>

namespace content {

Colour hexColour(std::string_view text) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (text.size() != 7 || text[0] != '#') return {1, 0, 1};
    double channels[3];
    for (int i = 0; i < 3; ++i) {
        // Channel i takes the two digits after the '#' at 1 + 2 * i: in "#ff8000" green reads '8'
        // and '0', giving 128 / 255.
        const int hi = digit(text[1 + 2 * i]), lo = digit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return {1, 0, 1};
        channels[i] = (hi * 16 + lo) / 255.0;
    }
    return {channels[0], channels[1], channels[2]};
}

// t = 0 gives a and t = 1 gives b. t is not clamped, so values outside that range can leave 0 to
// 1.
Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Colour lighter(Colour c, double t) {
    return mix(c, palette::kWhite, t);
}
Colour darker(Colour c, double t) {
    return mix(c, Colour{0, 0, 0}, t);
}
void setColour(cairo_t* cr, Colour c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace style {

Colour outlineFor(Colour body) {
    // Keep the hue but pull the brightness down to a dark level, so pale bodies
    // still get a clear outline and dark bodies one darker than themselves.
    const double peak = std::max({body.r, body.g, body.b, 0.05});
    // A peak of 0.9 is brought down to 0.30, while a peak of 0.4 goes to 0.2. The floor of 0.05 on
    // the peak keeps the next line from dividing by zero for black.
    const double target = std::min(0.30, 0.5 * peak);
    Colour c{body.r / peak * target, body.g / peak * target, body.b / peak * target};
    return mix(c, palette::kInk, 0.35);
}

void fillSoft(cairo_t* cr, Colour body, double x, double y, double w, double h) {
    const double cx = x + w * 0.36, cy = y + h * 0.30;
    // For a 100 x 100 box the light sits at (36, 30) and the radius is about 88. The lower right
    // corner lies further out, where cairo continues the last colour.
    const double radius = std::hypot(w, h) * 0.62;
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    const Colour light = lighter(body, 0.28), shade = darker(body, 0.30);
    cairo_pattern_add_color_stop_rgb(gradient, 0.0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(gradient, 0.45, body.r, body.g, body.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1.0, shade.r, shade.g, shade.b);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    // Only this function's reference is dropped; the context holds its own while the pattern is
    // its source.
    cairo_pattern_destroy(gradient);
}

void fillLinear(cairo_t* cr, Colour from, Colour to, double x0, double y0, double x1, double y1) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(gradient, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, to.r, to.g, to.b);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
}

void strokeOutline(cairo_t* cr, Colour outline, double width) {
    setColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
}

void paintGloss(cairo_t* cr, double x, double y, double rx, double ry, double angle, double alpha) {
    // A zero scale would leave the context in an error state, after which cairo ignores further
    // drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    // Drawn in a unit circle that the scale stretches into the ellipse; the start point off the
    // centre moves the brightest spot toward the upper left before rotation.
    cairo_pattern_t* gradient = cairo_pattern_create_radial(-0.2, -0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 0.55, 1, 1, 1, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 1, 1, 1, 0);
    cairo_set_source(cr, gradient);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_restore(cr);
}

void paintSpeckles(cairo_t* cr, Rng& rng, double x, double y, double w, double h, Colour dot, double density,
                   double radius, double alpha) {
    // Density is dots per 1000 square pixels: a 100 x 50 box at density 2 gets 10.
    const int count = static_cast<int>(w * h * density / 1000.0);
    for (int i = 0; i < count; ++i) {
        // The order of the random draws decides the picture, so adding, removing or swapping one
        // changes every later dot.
        const double px = x + rng.uniform() * w, py = y + rng.uniform() * h;
        const double r = radius * rng.range(0.6, 1.3);
        setColour(cr, dot, alpha * rng.range(0.6, 1.0));
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, 1.0, rng.range(0.7, 1.0));
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        // Path points are stored already transformed, so the dot stays flattened although the
        // scale is undone before the fill.
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

void paintGrain(cairo_t* cr, Rng& rng, double x, double y, double w, double h, double strength) {
    // One grain per 40 square pixels: an 80 x 50 box gets 100.
    const int count = static_cast<int>(w * h / 40.0);
    for (int i = 0; i < count; ++i) {
        const double px = x + rng.uniform() * w, py = y + rng.uniform() * h;
        const bool light = rng.uniform() < 0.5;
        // The bool converts to 1 or 0, making each grain white or black.
        cairo_set_source_rgba(cr, light, light, light, strength * rng.uniform());
        cairo_rectangle(cr, px, py, 1.5, 1.5);
        cairo_fill(cr);
    }
}

void paintGroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Set before the gradient is made the source, so the fade is stretched together with the
    // circle.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 0.1, 0.08, 0.05, alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0.1, 0.08, 0.05, 0);
    cairo_set_source(cr, gradient);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_restore(cr);
}

} // namespace style
} // namespace content
