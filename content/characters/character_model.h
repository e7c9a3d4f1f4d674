#pragma once
// Everything about one character that needs no painting: its layout, the
// boxes of its part pictures and its rig. The generator paints and writes it;
// the review sheets rebuild it to draw the exported pictures in place.

#include "content/characters/character_layout.h"
#include "content/characters/character_parts.h"
#include "content/characters/character_rig.h"
#include "content/common/output.h"

#include <string>
#include <vector>

namespace content {

struct CharacterModel {
    CharacterLayout layout;
    std::vector<CharacterPart> parts;
    Rig rig;

    // "%s.png" of the animation name: the page the atlas names.
    std::string pageName() const { return layout.animation + ".png"; }
};

// Throws std::runtime_error naming the level when it cannot be laid out.
CharacterModel makeCharacter(Category category, const zanthorel::LevelEntry& level);

// Paints the parts and writes "%s.json", "%s.atlas" and the page.
// Throws std::runtime_error when a file cannot be written.
void writeCharacterFiles(const Output& output, const CharacterModel& character);

} // namespace content
