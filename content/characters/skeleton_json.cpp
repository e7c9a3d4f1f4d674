/*
 * Writes a finished rig as skeleton JSON text. One function builds each section and skeletonJson
 * joins them, turning frame positions into skeleton units through the rig's offset functions and
 * rounding with tidy. The ordered JSON type keeps members as inserted, so the same rig gives the
 * same text. A slot naming an unknown bone or region ends in an exception instead of a file with a
 * dangling name.
 */
#include "content/characters/skeleton_json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace content {
namespace {

using Json = nlohmann::ordered_json;

// Three decimals are far below a texel and keep the file short and stable.
double tidy(double v) {
    // 1.23456 becomes 1.235; -0.0004 rounds to -0, which equals 0 and is returned as plain 0.
    const double r = std::round(v * 1000) / 1000;
    return r == 0 ? 0.0 : r; // no "-0"
}

// Adds to a copy of `into` and returns it, so bones() can put name and parent ahead of x and y.
Json position(Vec skeleton, Json into = Json::object()) {
    into["x"] = tidy(skeleton.x);
    into["y"] = tidy(skeleton.y);
    return into;
}

Json bones(const Rig& rig) {
    Json out = Json::array();
    for (const RigBone& bone : rig.bones) {
        Json b{{"name", bone.name}};
        // The root carries the turn for the whole skeleton and no position, as it is the origin;
        // the other bones get a position and no rotation.
        if (bone.parent < 0) {
            b["rotation"] = tidy(rig.rootRotation);
        } else {
            b["parent"] = rig.bones[static_cast<size_t>(bone.parent)].name;
            b = position(boneOffset(rig, bone), b);
        }
        out.push_back(b);
    }
    return out;
}

Json slots(const Rig& rig) {
    Json out = Json::array();
    for (const RigSlot& slot : rig.slots)
        out.push_back({{"name", slot.name}, {"bone", slot.bone}, {"attachment", slot.setupAttachment}});
    return out;
}

Json skin(const Rig& rig) {
    Json out = Json::object();
    for (const RigSlot& slot : rig.slots) {
        // Checked first because attachmentOffset would quietly measure from the origin for a
        // missing bone.
        if (!rig.findBone(slot.bone)) throw std::logic_error("rig has no bone " + slot.bone);
        Json attachments = Json::object();
        for (const std::string& name : slot.attachments) {
            const RigRegion* region = rig.findRegion(name);
            if (!region) throw std::logic_error("rig has no region " + name);
            Json a = position(attachmentOffset(rig, slot, *region));
            a["width"] = tidy(region->box.width() / rig.scale);
            a["height"] = tidy(region->box.height() / rig.scale);
            attachments[name] = a;
        }
        out[slot.name] = attachments;
    }
    return out;
}

// Every key but the last eases in and out toward the next one.
Json keys(const RigTimeline& t) {
    Json out = Json::array();
    for (size_t i = 0; i < t.keys.size(); ++i) {
        const RigKey& k = t.keys[i];
        Json key{{"time", tidy(k.time)}};
        if (t.kind == "attachment") {
            key["name"] = k.attachment;
        } else if (t.kind == "rotate") {
            // at() throws if a key has too few values: a rotate needs one, translate and scale
            // need two.
            key["angle"] = tidy(k.values.at(0));
        } else {
            key["x"] = tidy(k.values.at(0));
            key["y"] = tidy(k.values.at(1));
        }
        // The last key has nothing to ease toward, and attachments switch at once, so neither gets
        // a curve.
        if (t.kind != "attachment" && i + 1 < t.keys.size()) key["curve"] = {0.42, 0, 0.58, 1};
        out.push_back(key);
    }
    return out;
}

Json animations(const Rig& rig) {
    Json out = Json::object();
    for (const RigAnimation& animation : rig.animations) {
        Json bonesPart = Json::object(), slotsPart = Json::object();
        for (const RigTimeline& t : animation.timelines) {
            Json& group = t.kind == "attachment" ? slotsPart : bonesPart;
            // Timelines are filed by target, then kind; a second one with the same pair would
            // replace the first.
            group[t.target][t.kind] = keys(t);
        }
        Json a = Json::object();
        if (!slotsPart.empty()) a["slots"] = slotsPart;
        if (!bonesPart.empty()) a["bones"] = bonesPart;
        out[animation.name] = a;
    }
    return out;
}

} // namespace

std::string skeletonJson(const Rig& rig) {
    // Needs at least one region. Starting from a real box matters, as an empty one would pull the
    // origin into the extent.
    Box extent = rig.regions.front().box;
    for (const RigRegion& region : rig.regions)
        extent.add(region.box);
    Json root{{"skeleton",
               {{"width", tidy(extent.width() / rig.scale)}, {"height", tidy(extent.height() / rig.scale)}}},
              {"bones", bones(rig)},
              {"slots", slots(rig)},
              {"skins", {{"default", skin(rig)}}},
              {"animations", animations(rig)}};
    return root.dump(1) + "\n";
}

} // namespace content
