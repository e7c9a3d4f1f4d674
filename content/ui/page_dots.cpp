// The page indicators of level selection: "Level_UnSelected.png", a pale
// pearl for every page, and "Level_Selected.png", a glowing golden ball laid
// over the pearl of the page on screen. Both share one size so the bright
// one covers the pale one exactly.

#include "content/common/style.h"
#include "content/ui/ui_picture.h"
#include "content/ui/ui_shapes.h"

#include <cmath>

namespace content::ui {
namespace {

constexpr int kSize = 44;

void paintDot(cairo_t* cr, double size, Colour body, double radius, bool glow) {
    const double c = size / 2;
    if (glow) {
        cairo_pattern_t* halo = cairo_pattern_create_radial(c, c, radius * 0.6, c, c, c - 2);
        cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.95, 0.6, 0.8);
        cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.95, 0.6, 0);
        cairo_set_source(cr, halo);
        cairo_arc(cr, c, c, c - 2, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
    }
    paintBody(
        cr, [&](cairo_t* c2) { cairo_arc(c2, c, c, radius, 0, 2 * M_PI); }, body, c - radius, c - radius,
        2 * radius, 2 * radius, 2.6);
    style::paintGloss(cr, c - radius * 0.3, c - radius * 0.42, radius * 0.42, radius * 0.24, -0.5, 0.85);
}

} // namespace

void addPageDots(PictureList& list) {
    list.push_back({"Level_UnSelected.png", kSize, kSize,
                    [](cairo_t* cr, double w, double) { paintDot(cr, w, hexColour("#e9f1f7"), 11, false); }});
    list.push_back({"Level_Selected.png", kSize, kSize,
                    [](cairo_t* cr, double w, double) { paintDot(cr, w, hexColour("#ffc21a"), 15, true); }});
}

} // namespace content::ui
