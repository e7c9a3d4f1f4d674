/*
 * Draws the icon with cairo in layers, back to front: the tile first, then one or two catalogue
 * items on top. Every position and size is a fraction of the tile's inset and side, so the same
 * code serves each icon size. Below 48 pixels the single item is centred and control returns
 * early, before the two-item layout.
 */
#include "content/icon/app_icon.h"

#include "content/common/style.h"
#include "content/items/item_painter.h"

#include <cmath>

namespace content::icon {
namespace {

constexpr int kAppleLevel = 1;   // fruit catalogue
constexpr int kCarrotLevel = 12; // vegetable catalogue

void roundedSquare(cairo_t* cr, double x, double y, double side, double radius) {
    const double r = radius, right = x + side, bottom = y + side;
    // Starts a fresh subpath, so no line is drawn from an earlier current point to the first arc.
    // Cairo itself joins the four corner arcs with straight edges.
    cairo_new_sub_path(cr);
    cairo_arc(cr, right - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, bottom - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Sky above a green hill, like the menus' garden background.
void paintTile(cairo_t* cr, double inset, double side) {
    roundedSquare(cr, inset, inset, side, side * 0.22);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    style::fillLinear(cr, {0.47, 0.78, 0.98}, {0.80, 0.93, 1.00}, 0, inset, 0, inset + side);
    // The fill keeps its path, and a cairo save does not cover the path, so it must be dropped
    // before the hill is traced. The clip stays and rounds the hill's lower corners.
    cairo_new_path(cr);

    const double hillTop = inset + side * 0.70;
    cairo_move_to(cr, inset, hillTop + side * 0.06);
    cairo_curve_to(cr, inset + side * 0.35, hillTop - side * 0.06, inset + side * 0.65, hillTop - side * 0.04,
                   inset + side, hillTop + side * 0.04);
    cairo_line_to(cr, inset + side, inset + side);
    cairo_line_to(cr, inset, inset + side);
    cairo_close_path(cr);
    style::fillLinear(cr, {0.45, 0.80, 0.30}, {0.22, 0.58, 0.18}, 0, hillTop, 0, inset + side);
    cairo_new_path(cr);
    cairo_restore(cr);
}

} // namespace

void paintAppIcon(cairo_t* cr, int size) {
    // Small icons use the whole square; large ones leave the margin desktops expect.
    const double inset = size >= 48 ? size * 0.06 : 0;
    // At 48 pixels the inset is 2.88 and the side 42.24; at 32 the side is the full 32.
    const double side = size - 2 * inset;
    paintTile(cr, inset, side);
    if (size < 48) {
        paintItem(cr, Category::Fruit, kAppleLevel, size * 0.5, size * 0.5, side * 0.86, side * 0.86);
        return;
    }
    paintItem(cr, Category::Fruit, kAppleLevel, inset + side * 0.40, inset + side * 0.44, side * 0.64,
              side * 0.64);
    cairo_save(cr);
    // The carrot leans in from the right, in front of the apple.
    cairo_translate(cr, inset + side * 0.74, inset + side * 0.60);
    cairo_rotate(cr, -0.55);
    paintItem(cr, Category::Vegetable, kCarrotLevel, 0, 0, side * 0.40, side * 0.64);
    cairo_restore(cr);
}

} // namespace content::icon
