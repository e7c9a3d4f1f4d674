#pragma once

#include "skeleton/curve.h"

#include <string>
#include <vector>

namespace skel {

class Skeleton;

// The property a curve timeline drives; it decides how many values each key holds.
enum class TimelineTarget {
    BoneRotate,    // angle added to the setup rotation
    BoneTranslate, // x, y added to the setup position
    BoneScale,     // x, y multiplying the setup scale
    SlotColor,     // r, g, b, a replacing the slot colour
};

int valuesPerKey(TimelineTarget target);

// Keys of numeric values; curves[i] shapes the change from key i to key i + 1.
struct CurveTimeline {
    TimelineTarget target;
    int index = 0; // bone or slot
    std::vector<float> times{};
    std::vector<float> values{}; // valuesPerKey(target) per key
    std::vector<Curve> curves{};
};

// Keys that switch a slot's attachment; -1 shows nothing.
struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times{};
    std::vector<int> attachments{};
};

struct Animation {
    std::string name;
    float duration = 0; // time of the latest key
    std::vector<CurveTimeline> curveTimelines{};
    std::vector<AttachmentTimeline> attachmentTimelines{};

    // Poses the skeleton at that time of the animation (0..duration). Properties whose
    // first key lies later are left as they are.
    void apply(Skeleton& skeleton, float time) const;
};

} // namespace skel
