#pragma once

#include "skeleton/atlas.h"
#include "skeleton/loaded.h"
#include "skeleton/skeleton_data.h"

#include <memory>
#include <string_view>

namespace skel {

// Reads skeleton data, placing its region attachments in the atlas, whose page sizes must be
// known. Positions, lengths and attachment sizes are multiplied by scale.
Loaded<std::shared_ptr<const SkeletonData>> parseSkeletonJson(std::string_view text, const Atlas& atlas,
                                                              float scale = 1);

} // namespace skel
