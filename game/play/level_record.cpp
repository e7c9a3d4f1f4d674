/*
 * Converts the catalogue entry of one level from design points to node coordinates and publishes
 * its part count, name and animation as globals.
 */
#include "game/play/level_record.h"

#include "game/core/game_state.h"
#include "game/core/layout.h"

namespace zanthorel {

namespace {
ze::Vec2 toNode(DesignPoint p) {
    return layoutPoint(p.x, p.y);
}
} // namespace

bool lookUpLevel(std::span<const LevelEntry> catalogue, int level, LevelRecord& record) {
    const LevelEntry* entry = findLevel(catalogue, level);
    if (!entry) return false;

    // Slots from entry->parts upwards are not written, so readers must stop at Current_Level_Part.
    for (int i = 0; i < entry->parts; ++i) {
        record.Part_Position[i] = toNode(entry->homes[i]);
        record.Part_Start_Position[i] = toNode(entry->starts[i]);
    }
    record.Animation_Position = toNode(entry->character);
    record.Animation_ScaleX = static_cast<float>(entry->scale);
    record.Animation_ScaleY = static_cast<float>(entry->scale);
    // Rotation and hint are optional; without them the values PlayArea::build set beforehand
    // remain, 0 and the board's centre.
    if (entry->rotation) record.Animation_Rotation = static_cast<float>(*entry->rotation);
    if (entry->hint) record.Hint_Position = toNode(*entry->hint);

    Current_Level_Part = entry->parts;
    Current_Name = entry->name;
    Current_Animation = entry->animation;
    return true;
}

} // namespace zanthorel
