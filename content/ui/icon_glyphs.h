#pragma once
// The white symbols on the round icon buttons.

#include "content/common/style.h"

#include <cairo.h>

namespace content::ui {

enum class Glyph { Gear, Menu, Speaker, SpeakerOff, Share, Back, Question };

// Paints the glyph white with an `outline` edge and a soft shadow, centred at
// (cx, cy) and sized for a button face of radius r.
void paintGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double r, Colour outline);

} // namespace content::ui
