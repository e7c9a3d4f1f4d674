#pragma once
// Writes a rig as a skeleton data file (see docs/formats.md, "Skeleton files").

#include "content/characters/character_rig.h"

#include <string>

namespace content {

// Skeleton units: design units / the rig's scale, y up. Deterministic text.
std::string skeletonJson(const Rig& rig);

} // namespace content
