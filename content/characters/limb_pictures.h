#pragma once
// The limbs of a character: noodle arms with round white gloves and straight
// little legs in sneakers, drawn along the layout's limbs.

#include "content/characters/character_colours.h"
#include "content/characters/character_layout.h"

#include <cairo.h>

namespace content {

// Each painter draws in the character frame; each box holds its drawing.
void paintArm(cairo_t* cr, const CharacterLayout& layout, int side, const CharacterColours& colours);
Box armBox(const CharacterLayout& layout, int side);
void paintLeg(cairo_t* cr, const CharacterLayout& layout, int side, const CharacterColours& colours);
Box legBox(const CharacterLayout& layout, int side);

// The shoe colour that stands out most from the body.
Colour shoeColourFor(Colour body);

} // namespace content
