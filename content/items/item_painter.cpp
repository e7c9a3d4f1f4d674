/*
 * Draws items by walking their element trees, either painting every shape or only collecting the
 * outlines as a cairo path. The public functions look an item up, set the transform for a fitted
 * or natural-size drawing, and share one recursive walk. Shape seeds derive from the item's seed
 * text, its level and the position in the tree, so painting, outlining and measuring use the same
 * geometry. An unknown level draws nothing.
 */
#include "content/items/item_painter.h"

#include "content/common/rng.h"
#include "content/common/style.h"
#include "content/items/item_description.h"
#include "content/items/item_patterns.h"
#include "content/items/item_shape.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

enum class Mode { Paint, Outline };

// Light from the upper left, shade toward the lower right, over any base fill.
void shadeOverlay(cairo_t* cr, double w, double h) {
    // For a 100 by 100 shape the light centre is at (-20, -25) and the radius is 75: the white
    // fades out at about 26 and the dark starts at 52.5, with the plain fill showing between.
    const double radius = 0.75 * std::max(w, h);
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.2 * w, -0.25 * h, 0, -0.2 * w, -0.25 * h, radius);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.30);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0, 0, 0, 0.32);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void paintShape(cairo_t* cr, const Element& e, const ShapeGeometry& g, uint64_t seed) {
    Rng rng(seed ^ 0x5eedull);
    const double w = g.width(), h = g.height();
    cairo_new_path(cr);
    g.appendPath(cr);
    if (e.tip) {
        const Point top = g.at(0.3, 0), bottom = g.at(1.0, 0);
        style::fillLinear(cr, e.colour, *e.tip, top.x, top.y, bottom.x, bottom.y);
    } else {
        setColour(cr, e.colour);
        cairo_fill_preserve(cr);
    }
    cairo_save(cr);
    // Clipping consumes the path, so it is appended again below for the outline. That stroke comes
    // after the restore, or the clip would cut off its outer half.
    cairo_clip(cr);
    for (const auto& pattern : e.patterns)
        paintPattern(cr, pattern, e, g, rng);
    shadeOverlay(cr, w, h);
    if (e.grain > 0) style::paintGrain(cr, rng, -w / 2, -h / 2, w, h, e.grain);
    // Clipped too: on a bent body the upper left of the box may lie outside it.
    if (e.gloss > 0) {
        const double size = std::min(w, h);
        style::paintGloss(cr, -0.2 * w, -0.26 * h, 0.16 * size, 0.09 * size, -0.6, e.gloss);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    g.appendPath(cr);
    // Thins the outline on small shapes: a shorter side of 20 gives 1.9, and the full 3.2 is
    // reached at 46.
    const double width = std::min(style::kOutlineWidth, 0.9 + 0.05 * std::min(w, h));
    style::strokeOutline(cr, e.outline.value_or(style::outlineFor(e.colour)), width);
    cairo_new_path(cr);
}

void drawElement(cairo_t* cr, const Element& e, double parentW, double parentH, uint64_t seed, Mode mode) {
    cairo_save(cr);
    cairo_translate(cr, e.x * parentW, e.y * parentH);
    cairo_rotate(cr, e.angle * M_PI / 180);
    const double w = e.w * parentW, h = e.h * parentH;
    if (!e.members.empty()) {
        // Each member gets its own seed from its index, so reordering members also changes their
        // irregularities and texture.
        for (size_t i = 0; i < e.members.size(); ++i)
            drawElement(cr, e.members[i], w, h, seed * 31 + i + 1, mode);
    } else {
        const ShapeGeometry geometry(e, w, h, seed);
        // Cairo keeps path points in device space, so the collected outline survives the restore
        // below and the elements add up to one path.
        if (mode == Mode::Outline)
            geometry.appendPath(cr);
        else
            paintShape(cr, e, geometry, seed);
    }
    cairo_restore(cr);
}

// Paints or outlines the item with its board centre (the centre of its
// declared box) at the current origin, at natural size.
void drawNatural(cairo_t* cr, const ItemDescription& item, Mode mode) {
    const uint64_t seed = Rng::hash(item.seed) + static_cast<uint64_t>(item.level);
    for (size_t i = 0; i < item.elements.size(); ++i)
        drawElement(cr, item.elements[i], item.width, item.height, seed * 131 + i, mode);
}

// Fits the item's drawn extents into the box centred at (cx, cy).
void drawFitted(cairo_t* cr, Category category, int level, double cx, double cy, double width, double height,
                Mode mode) {
    const ItemDescription* item = findItem(category, level);
    if (!item) return;
    const ItemExtents& e = item->extents;
    // The smaller ratio keeps the proportions: extents of 200 by 300 in a 100 by 100 box give a
    // scale of 1/3 and a drawing of about 67 by 100.
    const double s = std::min(width / (e.right - e.left), height / (e.bottom - e.top));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    // Cairo applies the latest transform to the points first, so the centre of the extents moves
    // to the origin, is scaled there and then lands on (cx, cy).
    cairo_translate(cr, -(e.left + e.right) / 2, -(e.top + e.bottom) / 2);
    drawNatural(cr, *item, mode);
    cairo_restore(cr);
}

} // namespace

ItemExtents measureExtents(const ItemDescription& item) {
    // One pixel is enough, since path extents ignore the surface size and nothing is painted.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    drawNatural(cr, item, Mode::Outline);
    ItemExtents e;
    cairo_path_extents(cr, &e.left, &e.top, &e.right, &e.bottom);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // Room for the outline stroke.
    const double pad = style::kOutlineWidth;
    return {e.left - pad, e.top - pad, e.right + pad, e.bottom + pad};
}

void paintItem(cairo_t* cr, Category category, int level, double cx, double cy, double width, double height) {
    drawFitted(cr, category, level, cx, cy, width, height, Mode::Paint);
}

// Places the centre of the declared box at (cx, cy), not the centre of the drawn extents as the
// fitted version does.
void paintItemOnBoard(cairo_t* cr, Category category, int level, double cx, double cy) {
    const ItemDescription* item = findItem(category, level);
    if (!item) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    drawNatural(cr, *item, Mode::Paint);
    cairo_restore(cr);
}

ItemExtents itemBoardExtents(Category category, int level) {
    const ItemDescription* item = findItem(category, level);
    return item ? item->extents : ItemExtents{};
}

// Appends to the current path without clearing it, so a caller that wants this outline alone must
// start a new path first.
void itemOutlinePath(cairo_t* cr, Category category, int level, double cx, double cy, double width,
                     double height) {
    drawFitted(cr, category, level, cx, cy, width, height, Mode::Outline);
}

} // namespace content
