#pragma once
// The one cartoon style of every picture: dark outlines of the body's own hue,
// soft gradients lit from the upper left, a glossy highlight, a little
// deterministic texture and soft drop shadows. Sizes are in pixels at the
// design scale (1 px = 1 design unit); pass `scale` when drawing smaller.

#include "content/common/rng.h"

#include <cairo.h>

#include <string_view>

namespace content {

struct Colour {
    double r = 0, g = 0, b = 0;
};

// "#rrggbb"; anything else gives magenta so that a typo shows.
Colour hexColour(std::string_view text);
Colour mix(Colour a, Colour b, double t);
Colour lighter(Colour c, double t);
Colour darker(Colour c, double t);
void setColour(cairo_t* cr, Colour c, double alpha = 1.0);

namespace palette {
inline constexpr Colour kWhite{1, 1, 1};
inline constexpr Colour kInk{0.22, 0.12, 0.08}; // outline of pictures without a body colour
inline constexpr Colour kLeaf{0.30, 0.68, 0.22};
inline constexpr Colour kStem{0.45, 0.30, 0.16};
inline constexpr Colour kSky{0.55, 0.80, 0.97};
inline constexpr Colour kSun{1.00, 0.84, 0.25};
inline constexpr Colour kRed{0.90, 0.20, 0.17};
inline constexpr Colour kOrange{0.98, 0.58, 0.14};
inline constexpr Colour kYellow{0.99, 0.86, 0.25};
inline constexpr Colour kBlue{0.25, 0.55, 0.90};
inline constexpr Colour kPurple{0.55, 0.30, 0.75};
inline constexpr Colour kPink{0.97, 0.55, 0.70};
} // namespace palette

namespace style {

inline constexpr double kOutlineWidth = 3.2;

// The outline colour for a body: the same hue, much darker.
Colour outlineFor(Colour body);

// Fills the current path (kept) with a radial gradient lit from the upper
// left of the box (x, y, w, h): light, body, shade toward the far edge.
void fillSoft(cairo_t* cr, Colour body, double x, double y, double w, double h);

// Fills the current path (kept) with a linear gradient from `from` at (x0, y0)
// to `to` at (x1, y1).
void fillLinear(cairo_t* cr, Colour from, Colour to, double x0, double y0, double x1, double y1);

// Strokes the current path (kept) with round joins.
void strokeOutline(cairo_t* cr, Colour outline, double width);

// A soft glossy highlight: a white ellipse fading out, centred at (x, y).
void paintGloss(cairo_t* cr, double x, double y, double rx, double ry, double angle, double alpha = 0.75);

// Small dots scattered over the box, drawn inside the current clip.
void paintSpeckles(cairo_t* cr, Rng& rng, double x, double y, double w, double h, Colour dot, double density,
                   double radius, double alpha = 0.7);

// A fine grain over the box inside the current clip, so flat fills look less plastic.
void paintGrain(cairo_t* cr, Rng& rng, double x, double y, double w, double h, double strength);

// A soft dark ellipse on the ground under an object.
void paintGroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);

} // namespace style
} // namespace content
