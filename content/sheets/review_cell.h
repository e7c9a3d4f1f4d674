#pragma once
// One level on a review sheet: the puzzle as the child first sees it after
// the break-apart (shadow, parts at their start places), the finished level
// (the character in its setup pose at its position, scale and rotation, the
// hint point, the name label), the whole picture and the level button.

#include "content/characters/character_model.h"
#include "content/common/canvas.h"
#include "content/sheets/content_picture.h"

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace content {

inline constexpr int kCellWidth = 790, kCellHeight = 236;

struct ReviewLevel {
    Category category;
    const zanthorel::LevelEntry* level;
    int button; // the level-selection button showing it; 0 when it has none
};

// The play screen's background at the size of a board on the sheet, drawn
// once for every cell; plain when the picture is not loaded.
std::unique_ptr<Canvas> boardBackdrop(const ContentPicture& background);

// Paints the cell with its top left corner at the origin.
void paintReviewCell(cairo_t* cr, const std::filesystem::path& folder, const ReviewLevel& review,
                     const Canvas& backdrop);

} // namespace content
