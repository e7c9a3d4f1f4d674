/*
 * Packs pictures into one RGBA page and converts their positions to and from atlas text.
 * packAtlasPage chooses a width, places the pictures on shelves, and only then allocates and
 * copies pixels, because the height is unknown until the last shelf is filled. atlasText writes
 * the page's regions as text, and readAtlasRegions recovers names and bounds from such text,
 * without the pixels.
 */
#include "content/characters/atlas_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <sstream>

namespace content {
namespace {

// Pictures keep their own clear edge; a little more space between them keeps
// smoothing from ever reaching a neighbour.
constexpr int kGap = 2;

// For positive steps and non-negative values: 13 with step 4 gives 16 / 4 * 4 = 16, and 16 stays
// 16.
int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

} // namespace

// names[i] belongs to pictures[i], so names needs at least as many entries. Regions come back in
// that same order, whatever order they were placed in.
AtlasPage packAtlasPage(const std::string& image, const std::vector<std::string>& names,
                        const std::vector<Image>& pictures) {
    AtlasPage page{image, {}, {}};
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Placing tall pictures first wastes less height per shelf. The stable sort keeps equal
    // heights in input order, so the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pictures[a].height > pictures[b].height; });

    long area = 0;
    int widest = 0;
    for (const Image& p : pictures) {
        area += static_cast<long>(p.width + kGap) * (p.height + kGap);
        widest = std::max(widest, p.width + kGap);
    }
    // Aims for a roughly square page with 20% spare area, but never narrower than the widest
    // picture. An area of 10000 gives 109, rounded up to 112.
    const int width = roundUp(std::max(widest, static_cast<int>(std::sqrt(1.2 * area))), 4);

    // Shelves: fill a row left to right, start the next under its tallest picture.
    page.regions.resize(pictures.size());
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const Image& p = pictures[i];
        // Only the picture itself has to fit; its gap may hang over the right edge. A fresh shelf
        // has room for any picture because of the minimum width.
        if (x + p.width > width) {
            x = 0;
            y += shelf + kGap;
            shelf = 0;
        }
        page.regions[i] = {names[i], x, y, p.width, p.height};
        x += p.width + kGap;
        shelf = std::max(shelf, p.height);
    }
    // The last shelf is not yet included in y, so its height is added here.
    const int height = roundUp(y + shelf, 4);

    // Zero bytes leave gaps and unused space fully transparent.
    page.pixels = {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Image& p = pictures[i];
        const PackedRegion& r = page.regions[i];
        // Rows are copied one at a time because the page is usually wider than the picture.
        for (int row = 0; row < p.height; ++row)
            std::memcpy(page.pixels.at(r.x, r.y + row), p.at(0, row), static_cast<size_t>(p.width) * 4);
    }
    return page;
}

std::string atlasText(const AtlasPage& page) {
    std::ostringstream out;
    out << page.image << "\n"
        << "size: " << page.pixels.width << ", " << page.pixels.height << "\n"
        << "format: RGBA8888\n"
        << "filter: Linear, Linear\n"
        << "repeat: none\n"
        << "pma: false\n";
    for (const PackedRegion& r : page.regions)
        out << r.name << "\n"
            << "  bounds: " << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "\n";
    return out.str();
}

// Lines without a colon are names: the first is the page image and later ones start a region.
// Other properties are ignored, so a name containing a colon would not be recognised.
std::vector<PackedRegion> readAtlasRegions(std::string_view text) {
    std::vector<PackedRegion> regions;
    std::istringstream in{std::string(text)};
    std::string line, name;
    bool pageNamed = false;
    while (std::getline(in, line)) {
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        line.erase(0, first);
        if (line.find(':') == std::string::npos) {
            if (pageNamed) name = line;
            pageNamed = true;
        } else if (line.rfind("bounds:", 0) == 0 && !name.empty()) {
            PackedRegion r{name, 0, 0, 0, 0};
            // A region is kept only when all four numbers parse; a malformed bounds line is
            // skipped without an error.
            if (std::sscanf(line.c_str(), "bounds: %d, %d, %d, %d", &r.x, &r.y, &r.width, &r.height) == 4)
                regions.push_back(r);
        }
    }
    return regions;
}

} // namespace content
