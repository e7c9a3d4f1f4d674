/*
 * Finds the parts of a skeleton by name and keeps the bone and slot lists in step with their name
 * indexes. Adding enters the name first and appends only if it was free, so a duplicate changes
 * neither.
 */
#include "skeleton/skeleton_data.h"

namespace skel {

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& animation : animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

int SkeletonData::find(const NameIndex<int>& index, std::string_view name) {
    const auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

int SkeletonData::findBone(std::string_view name) const {
    return find(boneIndex_, name);
}

int SkeletonData::findSlot(std::string_view name) const {
    return find(slotIndex_, name);
}

bool SkeletonData::addBone(BoneData bone) {
    // The size before the push is the position the new bone gets.
    if (!boneIndex_.emplace(bone.name, static_cast<int>(bones.size())).second) return false;
    bones.push_back(std::move(bone));
    return true;
}

bool SkeletonData::addSlot(SlotData slot) {
    if (!slotIndex_.emplace(slot.name, static_cast<int>(slots.size())).second) return false;
    slots.push_back(std::move(slot));
    return true;
}

} // namespace skel
