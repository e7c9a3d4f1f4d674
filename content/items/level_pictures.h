#pragma once
// Every picture of one level: the whole item, its parts, the whole shadow and
// the part shadows; for fruits also the hard-mode neutral set.

#include "catalogue/level_catalogue.h"
#include "content/common/output.h"
#include "content/items/item_painter.h"

namespace content {

// Throws std::runtime_error when the level cannot be drawn to fit its layout.
void writeLevelPictures(const Output& output, Category category, const zanthorel::LevelEntry& level);

} // namespace content
