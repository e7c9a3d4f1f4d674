#pragma once
// The whole picture of a level and the mapping between design units (the
// 1024 x 768 board, y up, picture centred on (512, 384)) and its pixels.

#include "catalogue/level_catalogue.h"
#include "content/common/png.h"
#include "content/items/item_painter.h"
#include "content/items/item_shape.h"

namespace content {

struct LevelBoard {
    Image whole; // natural colours, straight alpha

    // Continuous pixel coordinates of a design point (pixel k spans [k, k + 1)).
    Point toPixel(zanthorel::DesignPoint p) const {
        return {p.x - 512.0 + whole.width / 2.0, 384.0 - p.y + whole.height / 2.0};
    }
};

// Paints the item of the level at its natural size, centred on the board.
// Throws std::runtime_error when the level has no description or its
// description belongs to another item.
LevelBoard renderBoard(Category category, const zanthorel::LevelEntry& level);

} // namespace content
