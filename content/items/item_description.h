#pragma once
// Item descriptions as read from content/data/*.json: every fruit and
// vegetable is a list of elements (shapes or clusters of shapes) drawn back
// to front inside the item's natural box.

#include "content/common/style.h"
#include "content/items/item_painter.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace content {

// One shape, or a group of member elements (a cluster), placed in its parent's
// box: centre (x, y) and size (w, h) as fractions of the parent box, centre
// relative (-0.5 ... 0.5), rotated by `angle` degrees clockwise.
struct Element {
    double x = 0, y = 0, w = 1, h = 1, angle = 0;
    std::vector<Element> members; // not empty for a cluster; then no shape of its own

    // The outline: "profile" (a body of revolution-like silhouette along a vertical axis) or "star".
    std::string shape = "profile";
    std::vector<double> profile{1.0}; // half-width along the axis, top to bottom
    double endTop = 2, endBottom = 2; // superellipse exponents of the ends (1 pointed, 2 round, 4 blunt)
    double dipTop = 0, dipBottom = 0; // dents at the ends, fractions of the height
    double bend = 0;                  // sideways bow of the axis, fraction of the height
    double lumps = 0;                 // irregular edge, fraction of the size
    int lumpCount = 7;
    double frill = 0; // scalloped edge, fraction of the size
    int frillCount = 0;
    int points = 5;     // star points
    double inner = 0.5; // star inner radius

    Colour colour{0.8, 0.8, 0.8};
    std::optional<Colour> tip; // gradient toward the bottom end
    std::optional<Colour> outline;
    double gloss = 0.6;
    double grain = 0.05;
    std::vector<nlohmann::json> patterns; // drawn inside the shape, see item_patterns.h
};

struct ItemDescription {
    int level = 0;
    std::string name;
    std::string seed; // text the drawing's randomness is seeded from: the name, unless the entry gives
                      // "seed" (the name it was first drawn under, so that a corrected spelling keeps it)
    double width = 300, height = 300; // declared box in design units; its centre is the board centre
    std::vector<Element> elements;
    ItemExtents extents; // of the drawing, measured once after parsing
};

// Extents of the item's drawing around its board centre (see item_painter.cpp).
ItemExtents measureExtents(const ItemDescription& item);

// The description of `level`, or nullptr. Parsed once from the embedded data.
const ItemDescription* findItem(Category category, int level);

// Parses one item entry; `templates` maps names to elements that entries can
// start from with "use". Throws std::runtime_error naming the item on
// malformed data.
ItemDescription parseItem(const nlohmann::json& entry, const nlohmann::json& templates);

} // namespace content
