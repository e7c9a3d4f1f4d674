#pragma once

#include "skeleton/animation.h"
#include "skeleton/color.h"
#include "skeleton/name_index.h"
#include "skeleton/region_attachment.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace skel {

// Setup pose of a bone, relative to its parent.
struct BoneData {
    std::string name;
    int parent = -1; // index of an earlier bone, -1 for a root
    float length = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    int attachment = -1; // setup attachment: index into SkeletonData::attachments, -1 none
    // The slot's entries of the default skin: name -> index into SkeletonData::attachments,
    // -1 for attachment kinds that are not drawn.
    std::map<std::string, int, std::less<>> skin;
};

// Everything read from a skeleton file; shared by every skeleton made from it. Bones and slots
// are found by name in constant time, so reading a skeleton takes time in proportion to its size.
struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots; // draw order
    std::vector<RegionAttachment> attachments;
    std::vector<Animation> animations;

    const Animation* findAnimation(std::string_view name) const;
    int findBone(std::string_view name) const; // -1 when absent
    int findSlot(std::string_view name) const;
    // Appends a bone (a slot) whose name is not taken yet; false, and nothing added, otherwise.
    bool addBone(BoneData bone);
    bool addSlot(SlotData slot);

private:
    static int find(const NameIndex<int>& index, std::string_view name);
    NameIndex<int> boneIndex_, slotIndex_;
};

} // namespace skel
