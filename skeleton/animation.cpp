/*
 * Poses a skeleton from an animation's timelines at a given time. Animation::apply runs the curve
 * timelines, which blend between neighbouring keys, then the attachment timelines, which switch at
 * a key without blending. Both look up their key with keyAt, which needs times in ascending order.
 * Bone values are worked out from the setup pose, not from the current one, so repeated calls do
 * not add up.
 */
#include "skeleton/animation.h"

#include "skeleton/skeleton.h"

#include <algorithm>

namespace skel {

namespace {

// Index of the last key at or before time, or -1 when time lies before the first key.
int keyAt(const std::vector<float>& times, float time) {
    // Finds the first key later than time and steps back one: with keys at 0, 1 and 2, time 1
    // gives position 2 and so key 1. Of several keys at the same time, the last wins.
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    return static_cast<int>(after - times.begin()) - 1;
}

void setTarget(Skeleton& skeleton, const CurveTimeline& timeline, const float* values) {
    const auto index = static_cast<size_t>(timeline.index);
    // Handled before the bone lookup because index means a slot here and may lie outside the
    // bones.
    if (timeline.target == TimelineTarget::SlotColor) {
        skeleton.slots()[index].color = {values[0], values[1], values[2], values[3]};
        return;
    }
    const auto& setup = skeleton.data().bones[index];
    auto& bone = skeleton.bones()[index];
    switch (timeline.target) {
    case TimelineTarget::BoneRotate:
        bone.rotation = setup.rotation + values[0];
        break;
    case TimelineTarget::BoneTranslate:
        bone.x = setup.x + values[0];
        bone.y = setup.y + values[1];
        break;
    case TimelineTarget::BoneScale:
        bone.scaleX = setup.scaleX * values[0];
        bone.scaleY = setup.scaleY * values[1];
        break;
    case TimelineTarget::SlotColor:
        break;
    }
}

void applyCurveTimeline(Skeleton& skeleton, const CurveTimeline& timeline, float time) {
    const int key = keyAt(timeline.times, time);
    if (key < 0) return;
    const int count = valuesPerKey(timeline.target);
    // Values lie in one flat list, so key 2 of a translate timeline starts at value 4.
    const float* from = &timeline.values[static_cast<size_t>(key * count)];
    // From the last key on, its values hold; there is no next key to read below.
    if (static_cast<size_t>(key) + 1 == timeline.times.size()) {
        setTarget(skeleton, timeline, from);
        return;
    }
    const float start = timeline.times[static_cast<size_t>(key)];
    const float end = timeline.times[static_cast<size_t>(key) + 1];
    // The divisor is above zero because keyAt makes end later than time and start no later. With
    // keys at 1 and 3, time 2 passes 0.5 to the curve.
    const float done = timeline.curves[static_cast<size_t>(key)].apply((time - start) / (end - start));
    const float* to = from + count;
    // Must hold the largest count valuesPerKey returns, the four of a slot colour.
    float values[4];
    for (int i = 0; i < count; ++i)
        values[i] = from[i] + (to[i] - from[i]) * done;
    setTarget(skeleton, timeline, values);
}

} // namespace

int valuesPerKey(TimelineTarget target) {
    switch (target) {
    case TimelineTarget::BoneRotate:
        return 1;
    case TimelineTarget::BoneTranslate:
    case TimelineTarget::BoneScale:
        return 2;
    case TimelineTarget::SlotColor:
        return 4;
    }
    return 1;
}

void Animation::apply(Skeleton& skeleton, float time) const {
    for (const auto& timeline : curveTimelines)
        applyCurveTimeline(skeleton, timeline, time);
    for (const auto& timeline : attachmentTimelines) {
        const int key = keyAt(timeline.times, time);
        if (key >= 0)
            skeleton.slots()[static_cast<size_t>(timeline.slot)].attachment =
                timeline.attachments[static_cast<size_t>(key)];
    }
}

} // namespace skel
