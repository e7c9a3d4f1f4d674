#pragma once
// Cuts a whole picture into puzzle parts: every pixel of the item belongs to
// exactly one part (binary masks), the part of the nearest home measured
// through a gentle wave, with a jigsaw tab on every long shared edge.

#include "content/common/png.h"
#include "content/items/item_shape.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct PartCut {
    int width = 0, height = 0;
    std::vector<int8_t> label; // per pixel: part index, -1 outside the item

    int at(int x, int y) const { return label[static_cast<size_t>(y) * width + x]; }
};

// A home must lie at least this far inside the outline.
inline constexpr double kHomeMargin = 12.0;

// Throws std::runtime_error naming `what` when a home lies outside the item or
// too near its edge, or when a part would be too small to grab.
PartCut cutParts(const Image& whole, const std::vector<Point>& homes, uint64_t seed, const std::string& what);

// The pixels of part i in `picture` (the whole picture or one of its
// renditions): its own region plus the pixels within 2 px of it that are
// fully opaque in that picture, so that the board drawn scaled shows no
// seams while the parts still composite exactly to the picture.
std::vector<uint8_t> partMask(const PartCut& cut, const Image& picture, int part);

} // namespace content
