#pragma once
// The skeleton of a character as data: bones, slots in draw order, the
// region attachments and the two animations, "idle" (a seamless loop) and
// "idle_eyeblink" (one blink over the same motion, ending where "idle"
// starts). Positions are kept in the character frame; skeleton_json.h turns
// them into skeleton units.

#include "content/characters/character_layout.h"
#include "content/characters/character_parts.h"

#include <string>
#include <vector>

namespace content {

struct RigBone {
    std::string name;
    int parent = -1; // index of an earlier bone, -1 for the root
    Vec at;          // setup position in the character frame
};

struct RigSlot {
    std::string name, bone;
    std::string setupAttachment;
    std::vector<std::string> attachments; // region names, also the attachment names
};

// One key; `values` are in skeleton units (angles in degrees, counter-clockwise).
struct RigKey {
    double time = 0;
    std::vector<double> values;
    std::string attachment; // for attachment timelines
};

struct RigTimeline {
    std::string target; // bone or slot name
    std::string kind;   // "rotate", "translate", "scale" (bones) or "attachment" (slots)
    std::vector<RigKey> keys;
};

struct RigAnimation {
    std::string name;
    std::vector<RigTimeline> timelines;
};

// A region attachment: the part picture of that name over its box.
struct RigRegion {
    std::string name;
    Box box; // in the character frame
};

struct Rig {
    double scale = 1;        // skeleton units are design units / scale
    double rootRotation = 0; // degrees counter-clockwise: cancels the level's clockwise turn
    std::vector<RigBone> bones;
    std::vector<RigSlot> slots; // draw order, back to front
    std::vector<RigRegion> regions;
    std::vector<RigAnimation> animations;

    const RigBone* findBone(const std::string& name) const;
    const RigRegion* findRegion(const std::string& name) const;
};

Rig buildRig(const CharacterLayout& layout, const std::vector<CharacterPart>& parts);

// A bone's setup position relative to its parent, in skeleton units (y up).
Vec boneOffset(const Rig& rig, const RigBone& bone);
// Where a region attachment sits on its slot's bone, in skeleton units (y up).
Vec attachmentOffset(const Rig& rig, const RigSlot& slot, const RigRegion& region);

} // namespace content
