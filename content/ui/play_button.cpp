// "play.png", the big round play button of the main screen, and
// "play-stripe.png", the sunburst that spins behind it.

#include "content/common/style.h"
#include "content/ui/ui_picture.h"
#include "content/ui/ui_shapes.h"

#include <cmath>

namespace content::ui {
namespace {

constexpr int kButtonSize = 250;
constexpr int kStripeSize = 560;
constexpr int kStripeRays = 18;

// The three corners lie at 0, 120 and 240 degrees on a circle of radius r, so the first one points
// right. The rounding replaces 16% of the side length on either side of a corner, because the
// offsets below scale the whole edge vector by corner / r.
void playTrianglePath(cairo_t* cr, double cx, double cy, double r) {
    // An equilateral triangle with rounded corners, nudged right so it looks centred.
    const double corner = r * 0.16;
    double px[3], py[3];
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * M_PI / 3;
        px[i] = cx + r * 0.12 + r * std::cos(a);
        py[i] = cy + r * std::sin(a);
    }
    // With no current point, the first cairo_line_to below acts as a move. Without this call a
    // line would run in from any path already begun.
    cairo_new_sub_path(cr);
    for (int i = 0; i < 3; ++i) {
        // Adding 2 rather than subtracting 1 keeps the index from going negative: corner 0 has
        // prev 2 and next 1.
        const int prev = (i + 2) % 3, next = (i + 1) % 3;
        const double inX = px[i] + (px[prev] - px[i]) * corner / r,
                     inY = py[i] + (py[prev] - py[i]) * corner / r;
        const double outX = px[i] + (px[next] - px[i]) * corner / r,
                     outY = py[i] + (py[next] - py[i]) * corner / r;
        cairo_line_to(cr, inX, inY);
        // Both control points sit on the corner itself, so the curve is pulled toward it without
        // touching it.
        cairo_curve_to(cr, px[i], py[i], px[i], py[i], outX, outY);
    }
    cairo_close_path(cr);
}

void paintPlay(cairo_t* cr, double width, double height) {
    // At 250 pixels r is 113, and the triangle radius below comes to about 52.
    const double cx = width / 2, cy = height / 2, r = width / 2 - 12;
    paintRoundButton(cr, cx, cy, r, hexColour("#ff8a1c"));
    const double tri = r * 0.46;
    const PathFn triangle = [&](cairo_t* c) { playTrianglePath(c, cx, cy, tri); };
    paintSoftShadow(cr, triangle, 2, 6, 5, 0.35);
    // The last fill of the shadow used up its path, so the triangle is laid down again, now
    // without the shadow's offset.
    cairo_new_path(cr);
    triangle(cr);
    style::fillLinear(cr, palette::kWhite, hexColour("#fff1d6"), cx, cy - tri, cx, cy + tri);
    style::strokeOutline(cr, style::outlineFor(palette::kOrange), 5);
    cairo_new_path(cr);
    style::paintGloss(cr, cx - tri * 0.05, cy - tri * 0.45, tri * 0.3, tri * 0.12, -0.5, 0.8);
}

void paintStripe(cairo_t* cr, double width, double height) {
    const double cx = width / 2, cy = height / 2, reach = width / 2 - 4;
    // Warm rays fading out toward the rim, so the spinning edge never shows.
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, reach);
    cairo_pattern_add_color_stop_rgba(fade, 0.0, 1.0, 0.98, 0.75, 0.95);
    cairo_pattern_add_color_stop_rgba(fade, 0.45, 1.0, 0.90, 0.45, 0.75);
    cairo_pattern_add_color_stop_rgba(fade, 1.0, 1.0, 0.85, 0.35, 0.0);
    for (int i = 0; i < kStripeRays; ++i) {
        // With 18 rays the spacing is 20 degrees and half is 5.5, so 11-degree rays alternate with
        // 9-degree gaps.
        const double a = i * 2 * M_PI / kStripeRays, half = M_PI / kStripeRays * 0.55;
        cairo_move_to(cr, cx, cy);
        // The arc joins itself to the current point at the centre, which turns each ray into a
        // closed wedge.
        cairo_arc(cr, cx, cy, reach, a - half, a + half);
        cairo_close_path(cr);
    }
    // All wedges form one path and are filled once, sharing a single gradient centred on the
    // picture.
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this gives up just the local
    // one.
    cairo_pattern_destroy(fade);
    // A soft glow in the middle.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, reach * 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.85, 0);
    cairo_set_source(cr, glow);
    // The disc ends at the radius where the glow reaches alpha 0, so it shows no edge.
    cairo_arc(cr, cx, cy, reach * 0.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

} // namespace

void addPlayButton(PictureList& list) {
    list.push_back({"play.png", kButtonSize, kButtonSize, paintPlay});
    list.push_back({"play-stripe.png", kStripeSize, kStripeSize, paintStripe});
}

} // namespace content::ui
