#include "content/items/level_pictures.h"

#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "content/common/picture_mesh.h"
#include "content/items/level_board.h"
#include "content/items/part_cutter.h"
#include "content/items/picture_variants.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace content {
namespace {

// Holds borrowed pointers, so the strings behind them must outlive the writeSet() call. The part
// pattern takes the level number, then the part number.
struct NamePatterns {
    const char* whole;
    const char* part;
};

struct Box {
    int x0, y0, x1, y1; // inclusive
};

Box maskBox(const std::vector<uint8_t>& mask, int w, int h) {
    // Starts inside out so that the first set pixel fixes all four sides.
    Box box{w, h, -1, -1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask[static_cast<size_t>(y) * w + x]) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x);
                box.y1 = std::max(box.y1, y);
            }
    return box;
}

// Canvas length that puts `centre` (continuous pixels) exactly in the middle
// while reaching from `lo` to `hi` plus the transparent border; its parity
// follows the centre's fraction so the part lands on the whole's pixel grid.
int centredLength(double centre, int lo, int hi, int& origin) {
    // Pixel hi ends at hi + 1. The longer side counts for both, which keeps the centre in the
    // middle.
    const double reach = std::max(centre - lo, hi + 1 - centre) + kTransparentBorder;
    int length = static_cast<int>(std::ceil(2 * reach));
    // For centre 100.5, lo 80, hi 110 and a border of 2, reach is 22.5, length 45 and parity 1, so
    // origin is 78 and the middle is 78 + 22.5 = 100.5.
    const int parity = static_cast<int>(std::lround(2 * (centre - std::floor(centre)))) % 2;
    // Growing rather than shrinking keeps the border at its full width.
    if (length % 2 != parity) ++length;
    origin = static_cast<int>(std::lround(centre - length / 2.0));
    return length;
}

struct PartFrame {
    int originX, originY, width, height;
};

PartFrame partFrame(const std::vector<uint8_t>& mask, const Image& whole, Point home) {
    const Box box = maskBox(mask, whole.width, whole.height);
    PartFrame frame{};
    frame.width = centredLength(home.x, box.x0, box.x1, frame.originX);
    frame.height = centredLength(home.y, box.y0, box.y1, frame.originY);
    return frame;
}

Image extract(const Image& source, const std::vector<uint8_t>& mask, const PartFrame& frame) {
    Image part{frame.width, frame.height,
               std::vector<uint8_t>(static_cast<size_t>(frame.width) * frame.height * 4, 0)};
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const int sx = frame.originX + x, sy = frame.originY + y;
            // A frame may stick out of the whole picture, even with a negative origin; those
            // pixels stay transparent.
            if (sx < 0 || sy < 0 || sx >= source.width || sy >= source.height) continue;
            if (!mask[static_cast<size_t>(sy) * source.width + sx]) continue;
            std::memcpy(part.at(x, y), source.at(sx, sy), 4);
        }
    return part;
}

// Writes a whole picture and its parts, each part framed as in `frames` and
// cut from `partsPicture` (the whole picture itself unless the parts carry
// marks the whole must not show).
void writeSet(const Output& output, const NamePatterns& names, int level, const Image& picture,
              const PartCut& cut, const std::vector<PartFrame>& frames, const Image* partsPicture = nullptr) {
    const Image& source = partsPicture ? *partsPicture : picture;
    bool ok = writePictureWithMesh(output, zanthorel::resourceName(names.whole, level), picture);
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::vector<uint8_t> mask = partMask(cut, source, static_cast<int>(i));
        ok &=
            writePictureWithMesh(output, zanthorel::resourceName(names.part, level, static_cast<int>(i + 1)),
                                 extract(source, mask, frames[i]));
    }
    if (!ok) throw std::runtime_error("cannot write the pictures of level " + std::to_string(level));
}

} // namespace

void writeLevelPictures(const Output& output, Category category, const zanthorel::LevelEntry& level) {
    const bool fruit = category == Category::Fruit;
    const std::string what =
        std::string(fruit ? "fruit " : "vegetable ") + std::to_string(level.number) + " (" + level.name + ")";
    const LevelBoard board = renderBoard(category, level);
    std::vector<Point> homes;
    for (int i = 0; i < level.parts; ++i)
        homes.push_back(board.toPixel(level.homes[static_cast<size_t>(i)]));
    const PartCut cut = cutParts(board.whole, homes, Rng::hash(what), what);

    // Frames come from the natural picture, whose masks are the largest, so
    // every set has parts of the same size.
    std::vector<PartFrame> frames;
    for (int i = 0; i < level.parts; ++i)
        frames.push_back(
            partFrame(partMask(cut, board.whole, i), board.whole, homes[static_cast<size_t>(i)]));
    const zanthorel::LevelResources& names = zanthorel::levelResources(category);
    writeSet(output, {names.wholePicture, names.partPicture}, level.number, board.whole, cut, frames);
    // The whole shadow is all that hard mode shows: a plain silhouette. The
    // part shadows, which easy mode lays over it, carry the cut lines.
    const Image seamedShadow = shadowPicture(board.whole, &cut);
    writeSet(output, {names.wholeShadow, names.partShadow}, level.number, shadowPicture(board.whole, nullptr),
             cut, frames, &seamedShadow);
    if (names.hardWholePicture)
        writeSet(output, {names.hardWholePicture, names.hardPartPicture}, level.number,
                 neutralPicture(board.whole), cut, frames);
}

} // namespace content
