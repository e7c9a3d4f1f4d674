#pragma once
// A woven basket brimming with fruits or vegetables of the catalogue.

#include "content/items/item_painter.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace content::ui {

// Paints the basket filling the box centred at (cx, cy), with the named
// catalogue items heaped in it, back to front in the given order. Throws
// when a name is not in the catalogue of `category`.
void paintBasket(cairo_t* cr, Category category, const std::vector<std::string>& names, double cx, double cy,
                 double width, double height);

} // namespace content::ui
