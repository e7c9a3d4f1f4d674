// The hint pictures: "Indication_Hand.png", a friendly pointing hand, and
// "Indication.png", a round mark that pulses where to touch. The hand's
// fingertip sits exactly at the picture's centre, so the hand, placed on a
// point (and also when mirrored), touches that very point.

#include "content/common/style.h"
#include "content/ui/ui_picture.h"
#include "content/ui/ui_shapes.h"

#include <cmath>

namespace content::ui {
namespace {

constexpr int kHandSize = 320;
constexpr int kMarkSize = 150;

const Colour kSkin = hexColour("#ffc99a");
const Colour kCuff = hexColour("#3aa0f0");

// The hand in its own frame, seen from its back: fingertip at (0, 0), the
// index finger pointing up (y down), a fist below it with the knuckles of the
// curled fingers along its top, the thumb tucked across, a cuff at the wrist.
void fingerPath(cairo_t* cr) {
    roundedRectPath(cr, -15, 0, 30, 100, 15);
}
void fistPath(cairo_t* cr) {
    roundedRectPath(cr, -22, 62, 94, 92, 28);
}
void knucklePath(cairo_t* cr, int i) {
    roundedRectPath(cr, 14 + i * 19, 58 + i * 3, 22, 50, 11);
}
void cuffPath(cairo_t* cr) {
    roundedRectPath(cr, -24, 148, 98, 34, 12);
}

void thumbPath(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 4, 122);
    cairo_rotate(cr, 0.5);
    roundedRectPath(cr, -34, -13, 62, 26, 13);
    cairo_restore(cr);
}

void paintHand(cairo_t* cr, double width, double height) {
    cairo_translate(cr, width / 2, height / 2);
    // Point up and a little to the left; the rest of the hand trails down-right.
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 0.8, 0.8);
    const PathFn whole = [](cairo_t* c) {
        cuffPath(c);
        fistPath(c);
        fingerPath(c);
    };
    paintSoftShadow(cr, whole, 6, 8, 6, 0.3);
    constexpr double kEdge = 4.5;
    paintBody(cr, cuffPath, kCuff, -24, 148, 98, 34, kEdge);
    cairo_move_to(cr, -22, 162);
    cairo_line_to(cr, 72, 162);
    setColour(cr, palette::kWhite, 0.85);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    paintBody(cr, fistPath, kSkin, -22, 62, 94, 92, kEdge);
    for (int i = 2; i >= 0; --i)
        paintBody(
            cr, [i](cairo_t* c) { knucklePath(c, i); }, kSkin, 14 + i * 19, 58, 22, 50, kEdge);
    paintBody(cr, fingerPath, kSkin, -15, 0, 30, 100, kEdge);
    paintBody(cr, thumbPath, kSkin, -30, 100, 66, 50, kEdge);
    // The nail, and a glint along the finger.
    cairo_new_path(cr);
    roundedRectPath(cr, -9, 6, 18, 22, 8);
    setColour(cr, lighter(kSkin, 0.55));
    cairo_fill_preserve(cr);
    style::strokeOutline(cr, style::outlineFor(kSkin), 2);
    cairo_new_path(cr);
    style::paintGloss(cr, -6, 46, 5, 20, 0, 0.6);
}

void paintMark(cairo_t* cr, double width, double height) {
    const double c = width / 2;
    const double r = std::min(width, height) / 2 - 4;
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, r * 0.45, c, c, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.35, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.35, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // A thick ring with a bright centre.
    const double ring = r * 0.62;
    cairo_new_path(cr);
    cairo_arc(cr, c, c, ring, 0, 2 * M_PI);
    style::strokeOutline(cr, style::outlineFor(palette::kOrange), r * 0.2);
    setColour(cr, palette::kOrange);
    cairo_set_line_width(cr, r * 0.13);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, ring - r * 0.04, M_PI * 1.05, M_PI * 1.55);
    setColour(cr, palette::kWhite, 0.7);
    cairo_set_line_width(cr, r * 0.04);
    cairo_stroke(cr);
    const double dot = r * 0.3;
    paintBody(
        cr, [&](cairo_t* c2) { cairo_arc(c2, c, c, dot, 0, 2 * M_PI); }, palette::kYellow, c - dot, c - dot,
        2 * dot, 2 * dot, r * 0.06);
    style::paintGloss(cr, c - dot * 0.3, c - dot * 0.4, dot * 0.45, dot * 0.25, -0.5, 0.85);
}

} // namespace

void addHints(PictureList& list) {
    list.push_back({"Indication_Hand.png", kHandSize, kHandSize, paintHand});
    list.push_back({"Indication.png", kMarkSize, kMarkSize, paintMark});
}

} // namespace content::ui
