#pragma once
// One level on a review sheet: the puzzle as the child first sees it after
// the break-apart (shadow, parts at their start places), the finished level
// (the character in its setup pose at its position, scale and rotation, the
// hint point, the name label), the whole picture and the level button.

#include "content/characters/character_model.h"
#include "content/sheets/content_picture.h"

#include <cairo.h>

#include <filesystem>
#include <string>

namespace content {

inline constexpr int kCellWidth = 790, kCellHeight = 236;

struct ReviewLevel {
    Category category;
    const zanthorel::LevelEntry* level;
    int button;  // the level-selection button showing it; 0 when it has none
};

// Paints the cell with its top left corner at the origin. `background` is the
// play screen's background picture (may be unloaded).
void paintReviewCell(cairo_t* cr, const std::filesystem::path& folder, const ReviewLevel& review,
                     const ContentPicture& background);

}  // namespace content
