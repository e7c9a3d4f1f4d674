#pragma once
// One atlas page per character: its part pictures packed in rows, and the
// text atlas that names the page and every region in it.

#include "content/common/png.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct PackedRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0; // pixels in the page, y down
};

struct AtlasPage {
    std::string image; // page file name
    Image pixels;
    std::vector<PackedRegion> regions; // in the order given
};

// Packs the pictures (names[i] goes with pictures[i]) into one page. Deterministic.
AtlasPage packAtlasPage(const std::string& image, const std::vector<std::string>& names,
                        const std::vector<Image>& pictures);

// The text atlas of one page, straight alpha.
std::string atlasText(const AtlasPage& page);

// The regions of an atlas written by atlasText; nothing for other text.
std::vector<PackedRegion> readAtlasRegions(std::string_view text);

} // namespace content
