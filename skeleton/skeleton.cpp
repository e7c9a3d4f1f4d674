/*
 * Holds the changing pose of one skeleton over shared, constant data. Bones are posed by their
 * local values; updateWorldTransform then turns these into world transforms, which collectQuads
 * and bounds read. It has to run again after bones change, or the quads show the old pose, while
 * slot changes show up in the next collectQuads without it.
 */
#include "skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skel {

// The sizes are read through data_, since the parameter has been moved from by then. This relies
// on data_ being declared before bones_ and slots_.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()), slots_(data_->slots.size()) {
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

// Resets only the local pose; the world transforms stay as they were until updateWorldTransform
// runs.
void Skeleton::setBonesToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const auto& setup = data_->bones[i];
        auto& bone = bones_[i];
        bone.x = setup.x;
        bone.y = setup.y;
        bone.rotation = setup.rotation;
        bone.scaleX = setup.scaleX;
        bone.scaleY = setup.scaleY;
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = data_->slots[i].color;
        slots_[i].attachment = data_->slots[i].attachment;
    }
}

void Skeleton::updateWorldTransform() {
    // One pass is enough because a parent has a lower index than its children, so its world
    // transform is already up to date.
    for (size_t i = 0; i < bones_.size(); ++i) {
        auto& bone = bones_[i];
        const float radians = bone.rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        // Rotation times scale as a matrix: with 90 degrees and scaleX 2, la is 0 and lc is 2, so
        // the bone's x axis points up at double length.
        const float la = cosine * bone.scaleX, lb = -sine * bone.scaleY;
        const float lc = sine * bone.scaleX, ld = cosine * bone.scaleY;
        const int parentIndex = data_->bones[i].parent;
        if (parentIndex < 0) {
            bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
            bone.worldX = bone.x, bone.worldY = bone.y;
            continue;
        }
        const auto& parent = bones_[static_cast<size_t>(parentIndex)];
        bone.a = parent.a * la + parent.b * lc;
        bone.b = parent.a * lb + parent.b * ld;
        bone.c = parent.c * la + parent.d * lc;
        bone.d = parent.c * lb + parent.d * ld;
        // The position goes through the parent's matrix, so a turned or scaled parent carries the
        // child along.
        bone.worldX = parent.a * bone.x + parent.b * bone.y + parent.worldX;
        bone.worldY = parent.c * bone.x + parent.d * bone.y + parent.worldY;
    }
}

void Skeleton::collectQuads(std::vector<SkeletonQuad>& quads) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const auto& slot = slots_[i];
        // Negative covers both an empty slot and an attachment kind that is not drawn.
        if (slot.attachment < 0) continue;
        const auto& attachment = data_->attachments[static_cast<size_t>(slot.attachment)];
        const auto& bone = bones_[static_cast<size_t>(data_->slots[i].bone)];
        // uvs points into the shared data instead of copying, so the quad must not outlive that
        // data.
        SkeletonQuad quad{attachment.page, color * slot.color * attachment.color, {}, &attachment.uvs};
        for (int k = 0; k < 8; k += 2) {
            const float x = attachment.corners[k], y = attachment.corners[k + 1];
            quad.corners[k] = bone.a * x + bone.b * y + bone.worldX;
            quad.corners[k + 1] = bone.c * x + bone.d * y + bone.worldY;
        }
        quads.push_back(quad);
    }
}

Bounds Skeleton::bounds() const {
    std::vector<SkeletonQuad> quads;
    collectQuads(quads);
    if (quads.empty()) return {};
    // Starting from a real corner, not from 0, keeps the origin out of the box.
    float minX = quads[0].corners[0], maxX = minX, minY = quads[0].corners[1], maxY = minY;
    for (const auto& quad : quads) {
        for (int k = 0; k < 8; k += 2) {
            minX = std::min(minX, quad.corners[k]);
            maxX = std::max(maxX, quad.corners[k]);
            minY = std::min(minY, quad.corners[k + 1]);
            maxY = std::max(maxY, quad.corners[k + 1]);
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace skel
