#pragma once
// Draws a character's exported pictures in its setup pose, placed the way the
// game places it: at its level's position, scale and rotation. The review
// sheets use it to show each character as the game will.

#include "content/characters/atlas_page.h"
#include "content/characters/character_model.h"

#include <cairo.h>

#include <vector>

namespace content {

// `cr` has the design area as user space, y down (0..1024 x 0..768). `page`
// is the character's page picture and `regions` its atlas regions. Returns
// the box around the drawn pictures, in the same space.
Box paintCharacterFrame(cairo_t* cr, const CharacterModel& character, cairo_surface_t* page,
                        const std::vector<PackedRegion>& regions);

} // namespace content
