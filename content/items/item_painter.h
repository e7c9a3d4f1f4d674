#pragma once
// Paints any fruit or vegetable of the catalogues from its description in
// content/data/. Other generators use this for level buttons and character
// bodies; the item generator uses it for the puzzle pictures.

#include "catalogue/category.h"

#include <cairo.h>

namespace content {

// The game's own two categories: every catalogue, picture set and character belongs to one.
using Category = zanthorel::Category;

// Paints the whole item of `level` upright in natural colours, its drawing
// centred at (cx, cy) and fitted into the width x height box keeping its
// proportions (cairo coordinates, y down). An unknown level paints nothing.
void paintItem(cairo_t* cr, Category category, int level, double cx, double cy, double width, double height);

// Appends the item's outline, fitted exactly like paintItem, to the current
// path as closed sub-paths of one orientation: fill it with the winding rule
// to get the item's silhouette.
void itemOutlinePath(cairo_t* cr, Category category, int level, double cx, double cy, double width,
                     double height);

// The puzzle board: the item is drawn at its natural size (1 px = 1 design
// unit) around its board centre, the point the game puts at (512, 384).
// Extents of the drawing relative to that centre, outline included.
struct ItemExtents {
    double left = -1, top = -1, right = 1, bottom = 1;
};
ItemExtents itemBoardExtents(Category category, int level);
void paintItemOnBoard(cairo_t* cr, Category category, int level, double cx, double cy);

} // namespace content
