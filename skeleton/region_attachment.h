#pragma once

#include "skeleton/atlas.h"
#include "skeleton/color.h"

#include <array>
#include <string>

namespace skel {

// Where a picture sits on its bone, as the skeleton file gives it (load scale applied).
struct AttachmentPlacement {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
};

// A picture drawn as one quad on its slot's bone. Corners in the order bottom-left,
// top-left, top-right, bottom-right, as (x, y) pairs.
struct RegionAttachment {
    std::string name;
    Color color;
    int page = 0;
    std::array<float, 8> corners{}; // in the bone's space
    std::array<float, 8> uvs{};     // texture coordinates 0..1, origin top-left, y down
};

// Builds the quad of a placed atlas region. The page size must be known.
RegionAttachment makeRegionAttachment(std::string name, const AttachmentPlacement& placement, Color color,
                                      const AtlasRegion& region, const AtlasPage& page);

} // namespace skel
