#pragma once
// Surface patterns drawn inside a shape (the caller clips to it). Each
// pattern is a JSON object with a "type":
//   speckles  dots: colour, density (per 1000 px²), radius, alpha
//   stripes   lines along the body: count or positions (-1 ... 1 across), width, colour, alpha,
//             wavy [amplitude, waves], range [t0, t1]
//   net       a mesh of fine lines: cell, width, colour, alpha
//   crosshatch diamonds: spacing, angle, width, colour, alpha, dots (colour of the diamond centres)
//   scales    overlapping roof-tile scales: size, colour (edge), pointed
//   bumps     packed round knobs (drupelets, warts): radius, colour (edge), body, spacing (in radii),
//             width, shine, lines (knobs in that many rows along the body instead of a packed grid)
//   kernels   a grid of rounded kernels along the body: rows, cols, colour (edge), body, range
//   fuzz      short hairs: density, length, colour, alpha
//   veins     lines fanning from a point: origin [x, y], count, spread, length, width, colour, alpha
//   midrib    a leaf's middle vein and side veins: pairs, width, colour, alpha
//   rings     a cut section: layers [[scale, colour], ...]
//   seeds     seeds around the centre: count, ring, size, colour, at [x, y]
//   blush     a soft coloured patch: at [x, y], radius, colour, alpha
//   spots     ellipses: points [[x, y, r], ...] or random [count, rmin, rmax]; colour, alpha, edge
//   band      a band across the body: range [t0, t1], colour
// Positions are fractions of the shape's box (centre relative), sizes in pixels.

#include "content/common/rng.h"
#include "content/items/item_shape.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <string>

namespace content {

// True for a pattern type listed above.
bool knownPattern(const std::string& type);

void paintPattern(cairo_t* cr, const nlohmann::json& pattern, const Element& element,
                  const ShapeGeometry& shape, Rng& rng);

} // namespace content
