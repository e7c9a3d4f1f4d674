#pragma once

#include "skeleton/skeleton_data.h"

#include <array>
#include <memory>
#include <vector>

namespace skel {

struct Bone {
    // Local pose, relative to the parent; animations change these.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // World transform, from updateWorldTransform(): world = (a b; c d) * local + (worldX, worldY).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
};

struct Slot {
    Color color;
    int attachment = -1; // index into SkeletonData::attachments, -1 none
};

// One drawable quad in skeleton space, corners and uvs as in RegionAttachment.
struct SkeletonQuad {
    int page = 0;
    Color color; // skeleton x slot x attachment colour
    std::array<float, 8> corners{};
    const std::array<float, 8>* uvs = nullptr;
};

struct Bounds {
    float x = 0, y = 0, width = 0, height = 0;
};

// A posable instance of skeleton data. Bones and slots run parallel to the data's.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

    Color color;

    // Quads of the shown attachments in draw order, from the last world transform.
    void collectQuads(std::vector<SkeletonQuad>& quads) const;
    // Smallest box around every shown attachment; empty at the origin when none is shown.
    Bounds bounds() const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

} // namespace skel
