#include "content/items/level_board.h"

#include "content/common/canvas.h"
#include "content/items/item_description.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace content {
namespace {

// Room around the item's box for outlines and small overhangs; even sizes keep
// the picture centre on a pixel corner.
constexpr int kMargin = 16;

// Twice the larger reach from the centre, so the board centre is the picture centre.
int evenSize(double lo, double hi) {
    return 2 * static_cast<int>(std::ceil(std::max(-lo, hi) + kMargin));
}

} // namespace

LevelBoard renderBoard(Category category, const zanthorel::LevelEntry& level) {
    const ItemDescription* item = findItem(category, level.number);
    if (!item) throw std::runtime_error("no item description for level " + std::to_string(level.number));
    if (item->name != level.name)
        throw std::runtime_error("level " + std::to_string(level.number) + " is \"" + level.name +
                                 "\" but its description is \"" + item->name + "\"");
    Canvas canvas(evenSize(item->extents.left, item->extents.right),
                  evenSize(item->extents.top, item->extents.bottom));
    paintItemOnBoard(canvas.cr(), category, level.number, canvas.width() / 2.0, canvas.height() / 2.0);
    LevelBoard board{imageFromSurface(canvas.surface())};
    // Anything reaching the cleared border would be cut off: the description is too big for its box.
    for (int y = 0; y < board.whole.height; ++y)
        for (int x = 0; x < board.whole.width; ++x) {
            const bool edge = x < 3 || y < 3 || x >= board.whole.width - 3 || y >= board.whole.height - 3;
            if (edge && board.whole.at(x, y)[3] != 0)
                throw std::runtime_error(std::string(level.name) + ": the drawing overflows its box");
        }
    return board;
}

} // namespace content
