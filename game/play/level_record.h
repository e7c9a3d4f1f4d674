#pragma once
// The per-level layout of a puzzle as the play screen uses it: the catalogue
// entry of the current level turned into node coordinates.

#include "catalogue/level_catalogue.h"
#include "engine/core/geometry.h"

#include <array>
#include <span>

namespace zanthorel {

struct LevelRecord {
    std::array<ze::Vec2, kMaxLevelParts> Part_Position{};       // home (and snap target) of part i
    std::array<ze::Vec2, kMaxLevelParts> Part_Start_Position{}; // where part i flies on the split
    ze::Vec2 Animation_Position;
    float Animation_ScaleX = 0;
    float Animation_ScaleY = 0;
    float Animation_Rotation = 0; // degrees; 0 = no rotation
    ze::Vec2 Hint_Position;
};

// Looks up `level` in `catalogue` and writes its values into `record` and
// into Current_Level_Part, Current_Name and Current_Animation. A number with
// no entry writes nothing at all: the previous level's globals and the
// record's defaults stay. Returns whether an entry was found.
bool lookUpLevel(std::span<const LevelEntry> catalogue, int level, LevelRecord& record);

} // namespace zanthorel
