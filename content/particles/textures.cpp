#include "content/particles/textures.h"

#include <cmath>
#include <numbers>

#include "content/common/canvas.h"
#include "content/common/png.h"
#include "content/common/style.h"

namespace content::particles {

namespace {

constexpr int kSize = 64;
constexpr double kCentre = kSize / 2.0;
constexpr double kPi = std::numbers::pi;

// A soft round glow, brightest in the middle.
void glow(cairo_t* cr, double cx, double cy, double radius, double alpha) {
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(fade, 0.0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(fade, 0.45, 1, 1, 1, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(fade, 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, fade);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    // The context holds its own reference to the pattern from cairo_set_source, so ours has to be
    // released here or it would leak.
    cairo_pattern_destroy(fade);
}

// A four-pointed twinkle with a halo.
void paintSparkle(cairo_t* cr) {
    glow(cr, kCentre, kCentre, 22, 0.55);
    const double reach = 28; // tip distance
    const double waist = 4;  // how far the curved sides pass from the centre
    cairo_move_to(cr, kCentre, kCentre - reach);
    for (int tip = 1; tip <= 4; ++tip) {
        const double a = tip * kPi / 2 - kPi / 2;
        // Both control points sit on the diagonal between two tips, 4 * 1.4 = 5.6 pixels from the
        // centre, which pulls the side inward. The curve itself stays farther out, about 9 pixels
        // at its middle. Tip 1 is the right one and tip 4 closes the shape at the top.
        cairo_curve_to(
            cr, kCentre + waist * std::cos(a - kPi / 4) * 1.4, kCentre + waist * std::sin(a - kPi / 4) * 1.4,
            kCentre + waist * std::cos(a - kPi / 4) * 1.4, kCentre + waist * std::sin(a - kPi / 4) * 1.4,
            kCentre + reach * std::cos(a), kCentre + reach * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    glow(cr, kCentre, kCentre, 7, 1.0);
}

// A chunky four-pointed twinkle that fills its square, white with a dark rim:
// drawn small and tinted, the body takes the tint and the rim keeps it
// readable over light pictures as well as dark ones.
void paintReward(cairo_t* cr) {
    const double reach = 29; // tip distance
    const double waist = 13; // how far the curved sides pass from the centre
    cairo_move_to(cr, kCentre, kCentre - reach);
    for (int tip = 1; tip <= 4; ++tip) {
        const double a = tip * kPi / 2 - kPi / 2;
        const double cx = kCentre + waist * std::cos(a - kPi / 4),
                     cy = kCentre + waist * std::sin(a - kPi / 4);
        cairo_curve_to(cr, cx, cy, cx, cy, kCentre + reach * std::cos(a), kCentre + reach * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0.22, 0.2, 0.25, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    glow(cr, kCentre, kCentre, 9, 1.0);
}

// A plump five-pointed cartoon star with rounded tips, outline and gloss.
void paintStar(cairo_t* cr) {
    const double outer = 27;
    const double inner = 12.5;
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        // Points alternate between the two radii every 36 degrees, starting at the top. The shift
        // of 2 evens out the margins: the top tip lies at 34 - 27 = 7 and the lower tips near 56,
        // about 8 from the bottom.
        cairo_line_to(cr, kCentre + r * std::cos(a), kCentre + 2 + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    style::fillSoft(cr, palette::kWhite, kCentre - outer, kCentre - outer, 2 * outer, 2 * outer);
    style::strokeOutline(cr, style::outlineFor(palette::kWhite), 2.6);
    cairo_new_path(cr);
    style::paintGloss(cr, kCentre - 6, kCentre - 5, 6, 3.5, -0.5, 0.9);
}

// A pointed leaf with a midrib, tilted as if falling.
void paintLeaf(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kCentre, kCentre);
    cairo_rotate(cr, -kPi / 4);
    const double half = 26;  // half length
    const double width = 13; // half width
    cairo_move_to(cr, -half, 0);
    // The control points lie beyond the half width because a curve does not reach them: 17.55 and
    // 15.6 give a bulge of about 12.4, just inside 13. The second curve mirrors the first back to
    // the start.
    cairo_curve_to(cr, -half * 0.4, -width * 1.35, half * 0.45, -width * 1.2, half, 0);
    cairo_curve_to(cr, half * 0.45, width * 1.2, -half * 0.4, width * 1.35, -half, 0);
    cairo_close_path(cr);
    style::fillSoft(cr, palette::kLeaf, -half, -width, 2 * half, 2 * width);
    style::strokeOutline(cr, style::outlineFor(palette::kLeaf), 2.4);
    cairo_new_path(cr);
    cairo_move_to(cr, -half * 0.85, 0);
    cairo_curve_to(cr, -half * 0.2, -1.5, half * 0.3, -1.5, half * 0.8, 0);
    setColour(cr, lighter(palette::kLeaf, 0.45), 0.9);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Drawn after the restore, so this position is in untilted canvas pixels.
    style::paintGloss(cr, kCentre - 7, kCentre - 7, 6, 3, -kPi / 4, 0.6);
}

// A small cloud: overlapping soft balls.
void paintPuff(cairo_t* cr) {
    struct Ball {
        double x, y, r;
    };
    // The glows add up where they overlap, which makes the middle densest. Each ball must stay
    // within 32 of the centre or the canvas cuts it; the farthest here reach 28 to the left (10 +
    // 18) and 27 to the right and top.
    for (const Ball& b : {Ball{-10, 3, 18}, Ball{10, 4, 17}, Ball{0, -8, 19}, Ball{0, 9, 16}, Ball{0, 1, 22}})
        glow(cr, kCentre + b.x, kCentre + b.y, b.r, 0.45);
}

Texture paint(const char* file, void (*painter)(cairo_t*)) {
    Canvas canvas(kSize, kSize);
    painter(canvas.cr());
    return {file, encodeSurfacePng(canvas.surface())};
}

} // namespace

std::vector<Texture> paintTextures() {
    return {
        paint("particle_sparkle.png", paintSparkle), paint("particle_reward.png", paintReward),
        paint("particle_star.png", paintStar),       paint("particle_leaf.png", paintLeaf),
        paint("particle_puff.png", paintPuff),
    };
}

} // namespace content::particles
