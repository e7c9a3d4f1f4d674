#pragma once

#include "skeleton/loaded.h"
#include "skeleton/name_index.h"

#include <string>
#include <string_view>
#include <vector>

namespace skel {

// One page image of an atlas.
struct AtlasPage {
    std::string image; // file name, relative to the atlas
    int width = 0;     // pixels; 0 until known (from "size:" or from the loaded image)
    int height = 0;
    bool smooth = true; // false for the "Nearest" filter
};

// One picture inside a page. Pixel units, page origin top-left, y down.
struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0;
    int width = 0, height = 0;    // upright size of the stored picture
    int offsetX = 0, offsetY = 0; // transparent margins trimmed at the left and bottom
    int originalWidth = 0, originalHeight = 0;
    int degrees = 0; // how far the picture is turned clockwise in the page: 0, 90, 180, 270
};

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;

    // Appends a region; the first of several with one name is the one found.
    AtlasRegion& addRegion(AtlasRegion region);
    // First region with that name, or null; constant time, so a skeleton with many attachments
    // reads in time linear in its size.
    const AtlasRegion* findRegion(std::string_view name) const;

private:
    NameIndex<std::size_t> regionIndex_;
};

Loaded<Atlas> parseAtlas(std::string_view text);

// True when the region's rectangle in the page (turned as it is stored) lies within the page's
// known size: a region past the edge would take texture coordinates and mesh cells the page does
// not have.
bool liesWithinPage(const AtlasRegion& region, const AtlasPage& page);

} // namespace skel
