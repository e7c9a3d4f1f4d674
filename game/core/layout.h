#pragma once
// Layout units: every position is a design number on the 1024 x 768 design
// area, placed at (x * POSX, y * POSY). Computed from My_ScreenSize at the
// moment of use, so a different design size would rescale the whole game.

#include "engine/core/geometry.h"

namespace zanthorel {

float POSX();
float POSY();
// The mean unit (POSX + POSY) / 2, for uniform scales.
float MeanUnit();

// A design point in node coordinates. The product is taken in double
// precision (some design numbers carry fractions) and stored as floats.
ze::Vec2 layoutPoint(double x, double y);

} // namespace zanthorel
