#pragma once
// Shapes shared by several UI painters, in the common cartoon style.

#include "content/common/style.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace content::ui {

// Appends a path; painters pass these to the helpers below so that a shape
// can be filled, stroked and shadowed from one description.
using PathFn = std::function<void(cairo_t* cr)>;

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

// A soft shadow of the shape, offset by (dx, dy), its edge blurred over `spread` pixels.
void paintSoftShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double spread, double alpha);

// Fills the shape with the soft gradient of `body` inside the box and outlines it.
void paintBody(cairo_t* cr, const PathFn& path, Colour body, double x, double y, double w, double h,
               double outline = style::kOutlineWidth);

// A raised round button face: shadow, white rim, soft body and gloss.
void paintRoundButton(cairo_t* cr, double cx, double cy, double r, Colour body);

// A word in the rounded bold face: `fill` letters with a thick `outline`
// edge and a soft shadow, centred on cx with its baseline at `baseline`.
void paintLabel(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Colour fill,
                Colour outline);

// The largest font size at which `text` fits `width` with its outline, at most `size`.
double fittedSize(const std::string& text, double width, double size);

// A five-petal meadow flower of radius r, seen a little from above.
void paintFlower(cairo_t* cr, double x, double y, double r, Colour petals, double turn);

// A leaf from its stalk end at (x, y) pointing along `angle` (radians, cairo
// y down): `bend` curls the tip sideways, as a fraction of the width.
void paintLeaf(cairo_t* cr, double x, double y, double angle, double length, double width, double bend,
               Colour colour);

// A small four-pointed twinkle.
void paintTwinkle(cairo_t* cr, double cx, double cy, double r, double alpha = 0.95);

} // namespace content::ui
