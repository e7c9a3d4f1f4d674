#pragma once
// The file names of a category's level resources, as printf patterns whose
// numbers are 1-based: the level number, then the part number. The game
// loads these files and the content tools write them; both read them here.

#include "catalogue/category.h"

namespace zanthorel {

struct LevelResources {
    const char* wholePicture; // the assembled item, natural colours
    const char* partPicture;
    const char* wholeShadow;
    const char* partShadow;
    const char* hardWholePicture; // the uncoloured picture the hard variant tints; nullptr: no hard variant
    const char* hardPartPicture;
    const char* spokenName;  // the item's name, spoken on completion
    const char* levelButton; // level selection button, numbered by button, not by level
};

const LevelResources& levelResources(Category category);

// The character's skeleton files, from its animation base name.
inline constexpr const char* kCharacterData = "%s.json";
inline constexpr const char* kCharacterAtlas = "%s.atlas";

} // namespace zanthorel
