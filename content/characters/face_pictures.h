#pragma once
// The face of a character: eyes (open, half shut, closed), an open smile and
// rosy cheeks, laid out around the layout's face centre in face units.

#include "content/characters/character_colours.h"
#include "content/characters/character_layout.h"

#include <cairo.h>

#include <array>

namespace content {

// Where the face features sit around the face centre, in face units.
struct FaceGeometry {
    std::array<Vec, 2> eyes;
    double eyeRx, eyeRy;
    Vec mouth;
    double mouthWidth, mouthDepth;
    std::array<Vec, 2> cheeks;
    double cheekRadius;
    double line; // outline width of the features
};

FaceGeometry faceGeometry(const CharacterLayout& layout);

enum class Lids { Open, Half, Closed };

// Each painter draws in the character frame; each box holds its drawing.
void paintEyes(cairo_t* cr, const CharacterLayout& layout, const CharacterColours& colours, Lids lids);
Box eyesBox(const CharacterLayout& layout);
void paintMouth(cairo_t* cr, const CharacterLayout& layout, const CharacterColours& colours);
Box mouthBox(const CharacterLayout& layout);
void paintCheeks(cairo_t* cr, const CharacterLayout& layout, const CharacterColours& colours);
Box cheeksBox(const CharacterLayout& layout);

} // namespace content
