/*
 * Looks up animations, bones and slots by exact name, scanning from the front and returning the
 * first match, so the cost grows with the length of the list.
 */
#include "skeleton/skeleton_data.h"

namespace skel {

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& animation : animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

int SkeletonData::findBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(std::string_view name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace skel
