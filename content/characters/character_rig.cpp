/*
 * Builds a character's rig as plain data from its layout and part boxes. Both animations take
 * their movement from idleMotion and differ in the eyes timeline added afterwards. Bones and
 * regions keep character-frame positions, y down, while keys are already in skeleton units;
 * boneOffset and attachmentOffset convert the setup pose on request. Bones refer to parents by
 * index, slots to bones and regions by name, so these lists have to change together.
 */
#include "content/characters/character_rig.h"

#include "content/characters/idle_motion.h"

namespace content {
namespace {

// Key times of the idle loop: rest, squash, up, land, squash, up, rest.
constexpr double kHopTimes[] = {0, 0.2, 0.5, 0.8, 1.0, 1.3, idle::kLoopSeconds};
constexpr double kTiltTimes[] = {0, 0.4, 1.2, idle::kLoopSeconds};

// Values at the hop times: rest, squash, up, land, squash, up, rest.
std::vector<double> hop(double rest, double squash, double up1, double up2) {
    // Rest comes back at 0, 0.8 and 1.6 s, so the hops join and the loop closes without a jump.
    return {rest, squash, up1, rest, squash, up2, rest};
}

RigTimeline keyed(const std::string& target, const std::string& kind, const double* times, size_t count,
                  const std::vector<std::vector<double>>& channels) {
    RigTimeline t{target, kind, {}};
    for (size_t i = 0; i < count; ++i) {
        RigKey key{times[i], {}, {}};
        for (const auto& channel : channels)
            key.values.push_back(channel[i]);
        t.keys.push_back(key);
    }
    return t;
}

RigTimeline hopTimeline(const std::string& target, const std::string& kind,
                        const std::vector<std::vector<double>>& channels) {
    return keyed(target, kind, kHopTimes, std::size(kHopTimes), channels);
}

std::vector<RigTimeline> idleMotion(const CharacterLayout& l) {
    // Layout lengths are design units, keys skeleton units: a body 200 high at scale 0.5 gives h =
    // 400 and a face shift of 4.
    const double h = l.body.height() / l.scale;
    const double bob = l.bob / l.scale, face = 0.01 * h;
    const double sq = idle::kSquash, st = idle::kStretch;
    std::vector<RigTimeline> timelines;
    timelines.push_back(hopTimeline("body", "translate", {hop(0, 0, 0, 0), hop(0, 0, bob, bob)}));
    timelines.push_back(
        hopTimeline("body", "scale", {hop(1, 1 + sq, 1 - st, 1 - st), hop(1, 1 - sq, 1 + st, 1 + st)}));
    timelines.push_back(
        keyed("body", "rotate", kTiltTimes, std::size(kTiltTimes), {{0, idle::kTilt, -idle::kTilt, 0}}));
    timelines.push_back(hopTimeline("face", "translate", {hop(0, 0, 0, 0), hop(0, -face, face, face)}));
    // The arms flap up with each hop, one higher than the other, taking turns.
    for (int side : {kLeft, kRight}) {
        const double up = side == kLeft ? -1 : 1; // lifting turns the left arm clockwise
        const double lift = l.reaching[side] ? idle::kReachingArmLift : idle::kArmLift;
        // With a lift of 18 the left arm turns to -18, then -9 degrees, the right to 9, then 18;
        // at each squash they dip 3.6 the other way.
        const double first = side == kLeft ? lift : lift / 2, second = side == kLeft ? lift / 2 : lift;
        timelines.push_back(hopTimeline(side == kLeft ? "arm_l" : "arm_r", "rotate",
                                        {hop(0, -up * lift / 5, up * first, up * second)}));
    }
    return timelines;
}

RigTimeline eyes(std::initializer_list<std::pair<double, const char*>> keys) {
    RigTimeline t{"eyes", "attachment", {}};
    for (const auto& [time, name] : keys)
        t.keys.push_back({time, {}, name});
    return t;
}

} // namespace

const RigBone* Rig::findBone(const std::string& name) const {
    for (const RigBone& bone : bones)
        if (bone.name == name) return &bone;
    return nullptr;
}

const RigRegion* Rig::findRegion(const std::string& name) const {
    for (const RigRegion& region : regions)
        if (region.name == name) return &region;
    return nullptr;
}

Vec boneOffset(const Rig& rig, const RigBone& bone) {
    if (bone.parent < 0) return {0, 0};
    const Vec d = bone.at - rig.bones[static_cast<size_t>(bone.parent)].at;
    // The skeleton's y axis points up, hence the minus: at scale 0.5, a bone 10 right of and 20
    // below its parent gets (20, -40).
    return {d.x / rig.scale, -d.y / rig.scale};
}

Vec attachmentOffset(const Rig& rig, const RigSlot& slot, const RigRegion& region) {
    const RigBone* bone = rig.findBone(slot.bone);
    // An unknown bone counts as the frame's origin here, without an error.
    const Vec d = region.box.centre() - (bone ? bone->at : Vec{});
    return {d.x / rig.scale, -d.y / rig.scale};
}

Rig buildRig(const CharacterLayout& l, const std::vector<CharacterPart>& parts) {
    Rig rig;
    for (const CharacterPart& part : parts)
        rig.regions.push_back({part.name, part.box});
    rig.scale = l.scale;
    rig.rootRotation = l.rotation;
    // The numbers are positions in this list: 0 is the root, 1 the body. Face and arms hang from
    // the body and follow its hop and tilt; the legs hang from the root and stay put.
    rig.bones = {
        {"root", -1, {0, 0}},
        {"body", 0, l.bodyPivot},
        {"face", 1, l.face},
        {"arm_l", 1, l.arms[kLeft].from},
        {"arm_r", 1, l.arms[kRight].from},
        {"leg_l", 0, l.legs[kLeft].from},
        {"leg_r", 0, l.legs[kRight].from},
    };
    // Back to front: the shadow on the ground, legs and arms coming out from
    // behind the body, the face on it.
    rig.slots = {
        {"shadow", "root", "shadow", {"shadow"}},
        {"leg_l", "leg_l", "leg_l", {"leg_l"}},
        {"leg_r", "leg_r", "leg_r", {"leg_r"}},
        {"arm_l", "arm_l", "arm_l", {"arm_l"}},
        {"arm_r", "arm_r", "arm_r", {"arm_r"}},
        {"body", "body", "body", {"body"}},
        {"cheeks", "face", "cheeks", {"cheeks"}},
        {"mouth", "face", "mouth", {"mouth"}},
        {"eyes", "face", "eyes_open", {"eyes_open", "eyes_half", "eyes_closed"}},
    };

    RigAnimation idleLoop{"idle", idleMotion(l)};
    idleLoop.timelines.push_back(eyes({{0, "eyes_open"}}));
    // The blink rides on the same motion, so the character keeps hopping
    // while it blinks and ends in the pose where "idle" begins.
    RigAnimation blink{"idle_eyeblink", idleMotion(l)};
    // Pictures switch at their key without a blend: shut from 0.1 to 0.24, open again at 0.28,
    // long before the motion ends at 1.6.
    blink.timelines.push_back(eyes({{0, "eyes_open"},
                                    {0.06, "eyes_half"},
                                    {0.1, "eyes_closed"},
                                    {0.24, "eyes_half"},
                                    {0.28, "eyes_open"}}));
    rig.animations = {idleLoop, blink};
    return rig;
}

} // namespace content
