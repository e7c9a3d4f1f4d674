#pragma once
// The pictures a character is made of (its atlas regions): the body (the
// item itself), its shadow on the ground, the eyes open, half shut and closed, the mouth, the cheeks,
// two arms with gloved hands and two legs with shoes. Each is drawn in the
// character frame (design units, y down) inside its own box.

#include "content/characters/character_colours.h"
#include "content/characters/character_layout.h"
#include "content/common/png.h"
#include "content/common/style.h"

#include <functional>
#include <string>
#include <vector>

namespace content {

// Texture pixels per design unit: the page is drawn at the size the character
// has on the 1024 x 768 design area, whatever its level's scale.
inline constexpr double kTexelsPerUnit = 1.0;

struct CharacterPart {
    std::string name; // region and attachment name
    Box box;          // the picture's extent in the character frame, whole pixels, clear edge included
    std::function<void(cairo_t*, const CharacterColours&)> paint; // draws in the character frame
};

// Every part, the body first.
std::vector<CharacterPart> characterParts(const CharacterLayout& layout);

// Paints one part onto a picture of its box.
Image paintPart(const CharacterPart& part, const CharacterColours& colours);

CharacterColours sampleColours(const CharacterLayout& layout, const CharacterPart& bodyPart,
                               const Image& body);

} // namespace content
