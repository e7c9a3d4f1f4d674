#pragma once
// Colours taken from a character's painted body, so that its limbs and
// eyelids belong to it.

#include "content/common/style.h"

#include <array>

namespace content {

struct CharacterColours {
    Colour body;                // the body's mean colour
    std::array<Colour, 2> lids; // the body's colour around each eye
    Colour limb, ink, shoe;
};

} // namespace content
