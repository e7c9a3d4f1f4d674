/*
 * Draws the reusable shapes with cairo, from plain paths up to finished buttons, labels, leaves
 * and flowers. A shape that needs several passes is described by a PathFn, which is called again
 * whenever a fill, stroke or clip has used up the current path. Larger shapes build on smaller
 * ones: the round button combines the soft shadow, the body and a gloss. Helpers that move the
 * origin or set a clip do so between cairo_save and cairo_restore, but the path is outside that
 * protection, so they start or end with a fresh one where it matters.
 */
#include "content/ui/ui_shapes.h"

#include "content/ui/lettering.h"

#include <algorithm>
#include <cmath>

namespace content::ui {

// Appends a closed subpath and leaves painting to the caller. The radius is cut to half the
// shorter side: a 100 x 40 box with r = 30 gets r = 20 and fully round ends.
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // The arcs go clockwise on screen from the top right corner, and cairo adds the straight sides
    // by joining each arc to the end of the last. Changing their order would make those joins
    // cross the box.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void paintSoftShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double spread, double alpha) {
    // Stacked strokes of shrinking width build a gradient edge without a blur filter.
    constexpr int kSteps = 6;
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_new_path(cr);
    // The path is built after the translation, so the shape itself need not know about the offset.
    path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0.12, 0.10, 0.16, alpha / kSteps);
    // With spread 5 the widths run from 10 down to about 1.7, so the outermost band gets one faint
    // layer and the band at the shape's edge gets all six. Each layer has a sixth of alpha, which
    // keeps the sum just below alpha.
    for (int i = kSteps; i >= 1; --i) {
        cairo_set_line_width(cr, spread * 2 * i / kSteps);
        cairo_stroke_preserve(cr);
    }
    // The strokes reach inward only as far as spread, so the fill is needed to darken the middle.
    cairo_set_source_rgba(cr, 0.12, 0.10, 0.16, alpha * 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The box only places the gradient; the shape comes from path alone. The current path is dropped
// at the start and is empty on return.
void paintBody(cairo_t* cr, const PathFn& path, Colour body, double x, double y, double w, double h,
               double outline) {
    cairo_new_path(cr);
    path(cr);
    style::fillSoft(cr, body, x, y, w, h);
    style::strokeOutline(cr, style::outlineFor(body), outline);
    cairo_new_path(cr);
}

void paintRoundButton(cairo_t* cr, double cx, double cy, double r, Colour body) {
    const PathFn disc = [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); };
    // All proportions follow r: for r = 113 the shadow drops about 7.9 pixels, the white rim is
    // 11.3 wide and the coloured face has radius 101.7.
    paintSoftShadow(cr, disc, 0, r * 0.07, r * 0.06, 0.35);
    const double rim = r * 0.1;
    // White rim, then the coloured face inside it.
    cairo_new_path(cr);
    disc(cr);
    style::fillLinear(cr, palette::kWhite, mix(palette::kWhite, body, 0.25), cx, cy - r, cx, cy + r);
    style::strokeOutline(cr, style::outlineFor(body), r * 0.06);
    cairo_new_path(cr);
    const double inner = r - rim;
    // The face is painted over the white disc, which leaves just the outer ring of it visible as
    // the rim.
    paintBody(
        cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, inner, 0, 2 * M_PI); }, body, cx - inner, cy - inner,
        2 * inner, 2 * inner, r * 0.035);
    style::paintGloss(cr, cx - inner * 0.32, cy - inner * 0.5, inner * 0.5, inner * 0.24, -0.35, 0.7);
}

// Word widths are in units of the font size, so dividing gives a size directly: a word 2.82 wide
// in 150 pixels gives 150 / 3.0 = 50, which lowers a requested 60 but leaves 40 alone. The added
// 0.18 covers the 0.17 * size outline stroke of paintLabel, half of which falls on each end.
double fittedSize(const std::string& text, double width, double size) {
    const Word& w = word(text);
    // The outline adds about a sixth of the size on both ends.
    return std::min(size, width / (w.width + 0.18));
}

void paintLabel(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Colour fill,
                Colour outline) {
    const Word& w = word(text);
    // Called once for the shadow and once for the letters, because the shadow's stroke clears the
    // path.
    const PathFn letters = [&](cairo_t* c) { appendWord(c, w, cx, baseline, size); };
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shadow, thick outline, a thin fattening stroke of the fill, then the fill.
    cairo_new_path(cr);
    cairo_translate(cr, 0, size * 0.05);
    letters(cr);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.1, 0.3);
    cairo_set_line_width(cr, size * 0.2);
    cairo_stroke(cr);
    // Takes back the shadow's shift, so the letters land on the requested baseline.
    cairo_translate(cr, 0, -size * 0.05);
    letters(cr);
    setColour(cr, outline);
    cairo_set_line_width(cr, size * 0.17);
    cairo_stroke_preserve(cr);
    const Colour top = lighter(fill, 0.2), bottom = mix(fill, outline, 0.12);
    // Runs from the capital tops to the baseline; parts of letters below it keep the bottom
    // colour, as cairo gradients extend their end colours by default.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, baseline - w.capHeight * size, 0, baseline);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    // This stroke covers the inner part of the outline: at size 40 the outline reaches 3.4 pixels
    // out and the fill 1, leaving 2.4 visible.
    cairo_set_line_width(cr, size * 0.05);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_restore(cr);
}

void paintFlower(cairo_t* cr, double x, double y, double r, Colour petals, double turn) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    // The squash applies in the flower's own axes, before the turn, so the flattened direction
    // rotates with the flower.
    cairo_scale(cr, 1, 0.8);
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        cairo_new_sub_path(cr);
        // Petals sit 72 degrees apart and overlap their neighbours. They leave a hole of about
        // 0.17 * r in the middle, which the yellow disc of 0.36 * r covers.
        cairo_arc(cr, r * 0.62 * std::cos(a), r * 0.62 * std::sin(a), r * 0.45, 0, 2 * M_PI);
    }
    // Outlining before filling lets the fill cover the lines where petals overlap, so that only
    // the outer contour stays.
    style::strokeOutline(cr, style::outlineFor(petals), std::max(1.0, r * 0.14));
    style::fillSoft(cr, petals, -r, -r, 2 * r, 2 * r);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * 0.36, 0, 2 * M_PI);
    style::fillSoft(cr, palette::kYellow, -r * 0.36, -r * 0.36, r * 0.72, r * 0.72);
    style::strokeOutline(cr, style::outlineFor(palette::kOrange), std::max(0.8, r * 0.08));
    cairo_new_path(cr);
    cairo_restore(cr);
}

void paintLeaf(cairo_t* cr, double x, double y, double angle, double length, double width, double bend,
               Colour colour) {
    // Note that w is half the width while tip uses the full one: width 20 and bend 0.5 give w = 10
    // and tip = 10.
    const double l = length, w = width / 2, tip = bend * width;
    // The blade lies along the x axis from the stalk at the origin to (l, tip); both edges are
    // shifted by part of tip so they follow the bend.
    const PathFn blade = [&](cairo_t* c) {
        cairo_move_to(c, 0, 0);
        cairo_curve_to(c, l * 0.22, -w * 1.15, l * 0.68, -w * 1.05 + tip * 0.5, l, tip);
        cairo_curve_to(c, l * 0.7, w * 0.95 + tip * 0.5, l * 0.25, w * 1.1, 0, 0);
        cairo_close_path(c);
    };
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    blade(cr);
    // Lit along its upper half, shaded below the midrib.
    style::fillLinear(cr, lighter(colour, 0.25), darker(colour, 0.2), 0, -w, 0, w);
    // This inner save confines the clip to the veins and the gloss. It must end before the outline
    // is stroked, or the outer half of that line would be cut off.
    cairo_save(cr);
    cairo_clip(cr);
    const Colour vein = lighter(colour, 0.45);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, vein, 0.75);
    cairo_set_line_width(cr, std::max(1.2, width * 0.045));
    cairo_move_to(cr, l * 0.02, 0);
    cairo_curve_to(cr, l * 0.4, tip * 0.1, l * 0.7, tip * 0.45, l * 0.95, tip * 0.95);
    cairo_stroke(cr);
    cairo_set_line_width(cr, std::max(0.8, width * 0.025));
    for (int i = 1; i <= 4; ++i) {
        // Side veins start at 20, 40, 60 and 80% of the length. The t * t approximates the curve
        // of the midrib, and the factor 1.1 - t shrinks their sideways reach from 0.9 to 0.3
        // toward the tip.
        const double t = i / 5.0, mx = l * t, my = tip * t * t;
        for (int side : {-1, 1}) {
            cairo_move_to(cr, mx, my);
            cairo_line_to(cr, mx + l * 0.14, my + side * w * 0.72 * (1.1 - t));
        }
    }
    cairo_stroke(cr);
    style::paintGloss(cr, l * 0.4, -w * 0.45, l * 0.22, w * 0.18, 0.05, 0.45);
    cairo_restore(cr);
    // The clip used up the blade's path, so it is built again for the outline.
    blade(cr);
    style::strokeOutline(cr, style::outlineFor(colour), std::max(1.5, width * 0.035));
    cairo_new_path(cr);
    cairo_restore(cr);
}

// Four curves join the points of the star. Both control points of each lie 0.12 * r from the
// centre on each axis, which pulls the sides inward and makes the points sharp.
void paintTwinkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    // Golden with a white heart, so it shows on pale cards as on the sky.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, alpha);
    // There is no stop at 1, so the gold of 0.6 continues unchanged to the tips.
    cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 0.86, 0.3, alpha);
    cairo_set_source(cr, glow);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glow);
    cairo_set_source_rgba(cr, 0.85, 0.55, 0.05, alpha);
    cairo_set_line_width(cr, std::max(1.0, r * 0.1));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace content::ui
