/*
 * Reads the JSON text of a skeleton into SkeletonData, building a quad for each region attachment
 * from the given atlas. The reader takes bones, slots, default skin, setup attachments and
 * animations in that order, since later steps look up names and indices stored by earlier ones.
 * The member helpers treat null like an absent member and throw when a value has the wrong type.
 * Errors gather their location on the way up and leave as text in the result, so a half-read
 * skeleton is not handed out.
 */
#include "skeleton/skeleton_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace skel {

namespace {

using nlohmann::json;

// A type of its own, so that only errors about the content get a location and become a result;
// others, such as std::bad_alloc, pass through to the caller.
struct SkeletonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs read() and prefixes any error with where it happened.
template <class Read> auto within(const std::string& where, Read&& read) {
    // Nested calls add their prefixes from the inside out, so the message reads from the outside
    // in: "animation 'walk': bone 'arm': key 2: keys go back in time".
    try {
        return read();
    } catch (const SkeletonError& error) {
        throw SkeletonError(where + ": " + error.what());
    }
}

// Calls read(name, value) for every member of an object, naming the member in errors.
template <class Read> void forEachMember(const json& object, const std::string& kind, Read&& read) {
    // nlohmann::json keeps members sorted by key, so animations, skin slots and timelines arrive
    // in name order, not in the order of the file.
    for (auto member = object.begin(); member != object.end(); ++member)
        within(kind + " '" + member.key() + "'", [&] { read(member.key(), member.value()); });
}

// A member that is present and not null, or null.
const json* member(const json& object, const char* key) {
    // The pointer leads into the parsed document and is good only as long as that lives, here
    // until Reader::read returns.
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

const json& checked(const json& value, bool ok, const std::string& what, const char* key) {
    if (!ok) throw SkeletonError(std::string("'") + key + "' must be " + what);
    return value;
}

const json* objectMember(const json& object, const char* key) {
    const json* value = member(object, key);
    return value ? &checked(*value, value->is_object(), "an object", key) : nullptr;
}

const json* arrayMember(const json& object, const char* key) {
    const json* value = member(object, key);
    return value ? &checked(*value, value->is_array(), "an array", key) : nullptr;
}

float toFloat(const json& value, const char* key) {
    checked(value, value.is_number(), "a number", key);
    const auto result = static_cast<float>(value.get<double>());
    // A number such as 1e39 fits a double but turns infinite as a float; refusing it here lets the
    // error name the key.
    if (!std::isfinite(result)) throw SkeletonError(std::string("'") + key + "' is out of range");
    return result;
}

float number(const json& object, const char* key, float fallback) {
    const json* value = member(object, key);
    // The fallback covers only an absent or null member; a value of the wrong type still throws.
    return value ? toFloat(*value, key) : fallback;
}

std::optional<std::string> optionalText(const json& object, const char* key) {
    const json* value = member(object, key);
    if (!value) return std::nullopt;
    return checked(*value, value->is_string(), "a string", key).get<std::string>();
}

std::string text(const json& object, const char* key) {
    auto value = optionalText(object, key);
    // An empty string counts as given; only absent or null is missing.
    if (!value) throw SkeletonError(std::string("'") + key + "' is missing");
    return *value;
}

Color color(const json& object, const char* key) {
    const auto hex = optionalText(object, key);
    // The default colour is opaque white, which changes nothing when colours are multiplied.
    if (!hex) return {};
    const auto parsed = parseColor(*hex);
    if (!parsed) throw SkeletonError(std::string("'") + key + "' must be \"RRGGBBAA\"");
    return *parsed;
}

void requireObject(const json& value, const std::string& what) {
    if (!value.is_object()) throw SkeletonError(what + " must be an object");
}

Curve curve(const json& key) {
    const json* value = member(key, "curve");
    if (!value) return Curve::linear();
    if (value->is_string()) {
        if (*value == "linear") return Curve::linear();
        if (*value == "stepped") return Curve::stepped();
        throw SkeletonError("unknown curve '" + value->get<std::string>() + "'");
    }
    // The flat spelling holds cx1 in "curve" and the other three numbers beside it in the key.
    // Those left out take 0, 1 and 1, so "curve": 0.25 alone gives bezier(0.25, 0, 1, 1).
    if (value->is_number())
        return Curve::bezier(toFloat(*value, "curve"), number(key, "c2", 0), number(key, "c3", 1),
                             number(key, "c4", 1));
    // An array of any other length falls through to the error below.
    if (value->is_array() && value->size() == 4)
        return Curve::bezier(toFloat((*value)[0], "curve"), toFloat((*value)[1], "curve"),
                             toFloat((*value)[2], "curve"), toFloat((*value)[3], "curve"));
    throw SkeletonError("'curve' must be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
}

// Good for one read(): that moves data_ out and leaves it null. The atlas is held by reference and
// must outlive the reader.
class Reader {
public:
    Reader(const Atlas& atlas, float scale) : atlas_(atlas), scale_(scale) {}

    std::shared_ptr<const SkeletonData> read(std::string_view text) {
        json root;
        try {
            root = json::parse(text.begin(), text.end());
        } catch (const json::exception& error) {
            // Parser errors are rethrown as SkeletonError because parseSkeletonJson catches
            // nothing else.
            throw SkeletonError(std::string("not valid JSON: ") + error.what());
        }
        requireObject(root, "the file");
        const json* bones = arrayMember(root, "bones");
        if (!bones) throw SkeletonError("'bones' is missing");
        // Each successful readBone appends exactly one bone, so the list's size is the index of
        // the one being read. The slots below are numbered in the same way.
        for (const auto& bone : *bones)
            within("bone " + std::to_string(data_->bones.size()), [&] { readBone(bone); });
        if (const json* slots = arrayMember(root, "slots"))
            for (const auto& slot : *slots)
                within("slot " + std::to_string(data_->slots.size()), [&] { readSlot(slot); });
        if (const json* skin = defaultSkin(root)) readSkin(*skin);
        // Needs the skin entries, and it must run even without a skin so that a slot naming an
        // attachment is then reported.
        resolveSetupAttachments();
        if (const json* animations = objectMember(root, "animations"))
            forEachMember(*animations, "animation", [&](const std::string& name, const json& animation) {
                readAnimation(name, animation);
            });
        // The result is const from here on, which lets several skeletons share it.
        return std::move(data_);
    }

private:
    void readBone(const json& value) {
        requireObject(value, "a bone");
        BoneData bone;
        bone.name = text(value, "name");
        // Only bones already added can be found, so a parent's index is smaller than its child's.
        // That rules out cycles and lets a pass in list order meet parents first.
        if (const auto parent = optionalText(value, "parent")) {
            bone.parent = data_->findBone(*parent);
            if (bone.parent < 0) throw SkeletonError("unknown parent '" + *parent + "'");
        }
        // The load scale applies to lengths and positions, not to angles or scale factors: at
        // scale 0.5, x 40 becomes 20 while scaleX 2 stays 2.
        bone.length = number(value, "length", 0) * scale_;
        bone.x = number(value, "x", 0) * scale_;
        bone.y = number(value, "y", 0) * scale_;
        bone.rotation = number(value, "rotation", 0);
        bone.scaleX = number(value, "scaleX", 1);
        bone.scaleY = number(value, "scaleY", 1);
        // Copied because the bone has been moved from by the time the error text is built.
        const std::string name = bone.name;
        if (!data_->addBone(std::move(bone))) throw SkeletonError("bone name '" + name + "' used twice");
    }

    void readSlot(const json& value) {
        requireObject(value, "a slot");
        SlotData slot;
        slot.name = text(value, "name");
        const auto bone = text(value, "bone");
        slot.bone = data_->findBone(bone);
        if (slot.bone < 0) throw SkeletonError("unknown bone '" + bone + "'");
        slot.color = color(value, "color");
        const std::string name = slot.name;
        if (!data_->addSlot(std::move(slot))) throw SkeletonError("slot name '" + name + "' used twice");
        // Pushed for every slot, with or without an attachment, so that setupAttachments_[i]
        // belongs to slots[i].
        setupAttachments_.push_back(optionalText(value, "attachment"));
    }

    // The attachments of the default skin, in either spelling, or null.
    static const json* defaultSkin(const json& root) {
        const json* skins = member(root, "skins");
        if (!skins) return nullptr;
        // The object spelling is {"default": {...}}; the array spelling is [{"name": "default",
        // "attachments": {...}}], where the first match is taken. Other skins are ignored.
        if (skins->is_object()) return objectMember(*skins, "default");
        checked(*skins, skins->is_array(), "an object or an array", "skins");
        for (const auto& skin : *skins) {
            requireObject(skin, "a skin");
            if (optionalText(skin, "name") == "default") return objectMember(skin, "attachments");
        }
        return nullptr;
    }

    void readSkin(const json& skin) {
        forEachMember(skin, "skin slot", [&](const std::string& slotName, const json& entries) {
            const int slot = data_->findSlot(slotName);
            if (slot < 0) throw SkeletonError("unknown slot");
            requireObject(entries, "a skin slot");
            forEachMember(entries, "attachment", [&](const std::string& name, const json& attachment) {
                // Filed under the skin's own name for it, not the region's, since setup
                // attachments and attachment keys look it up by that name.
                data_->slots[static_cast<size_t>(slot)].skin[name] = readAttachment(name, attachment);
            });
        });
    }

    // Index of the new attachment, or -1 for kinds that are not drawn.
    int readAttachment(const std::string& name, const json& value) {
        requireObject(value, "an attachment");
        // The -1 is still stored in the skin, so a slot or key that names such an attachment shows
        // nothing instead of failing as unknown.
        if (optionalText(value, "type").value_or("region") != "region") return -1;
        // "path" wins over "name", which wins over the entry's key. An entry "hand" with name
        // "hand-open" and no path takes region "hand-open", while the attachment itself is still
        // called "hand".
        const auto regionName =
            optionalText(value, "path").value_or(optionalText(value, "name").value_or(name));
        const AtlasRegion* region = atlas_.findRegion(regionName);
        if (!region) throw SkeletonError("region '" + regionName + "' is not in the atlas");
        const AtlasPage& page = atlas_.pages[static_cast<size_t>(region->page)];
        // Texture coordinates are divided by the page size. loadCharacterFiles fills in sizes the
        // atlas lacks before it parses the skeleton.
        if (page.width <= 0 || page.height <= 0)
            throw SkeletonError("atlas page '" + page.image + "' has no size");
        if (!liesWithinPage(*region, page))
            throw SkeletonError("region '" + regionName + "' lies past the edge of its page '" + page.image +
                                "'");
        // Width and height carry the load scale and are multiplied by scaleX and scaleY later:
        // width 100 at load scale 0.5 with scaleX 2 gives a box 100 units wide.
        const AttachmentPlacement placement{
            number(value, "x", 0) * scale_,     number(value, "y", 0) * scale_,
            number(value, "rotation", 0),       number(value, "scaleX", 1),
            number(value, "scaleY", 1),         number(value, "width", 0) * scale_,
            number(value, "height", 0) * scale_};
        data_->attachments.push_back(
            makeRegionAttachment(name, placement, color(value, "color"), *region, page));
        return static_cast<int>(data_->attachments.size()) - 1;
    }

    // Slots name their setup attachment before the skin that holds it is read.
    void resolveSetupAttachments() {
        for (size_t i = 0; i < data_->slots.size(); ++i) {
            auto& slot = data_->slots[i];
            // A slot without a name here keeps its default of -1, no attachment.
            if (const auto& name = setupAttachments_[i])
                slot.attachment = within("slot '" + slot.name + "'", [&] { return skinEntry(slot, *name); });
        }
    }

    static int skinEntry(const SlotData& slot, const std::string& name) {
        const auto entry = slot.skin.find(name);
        // An absent name is an error, whereas a stored -1 is a valid answer meaning nothing is
        // drawn.
        if (entry == slot.skin.end()) throw SkeletonError("unknown attachment '" + name + "'");
        return entry->second;
    }

    void readAnimation(const std::string& name, const json& value) {
        requireObject(value, "an animation");
        Animation animation{name};
        if (const json* bones = objectMember(value, "bones"))
            forEachMember(*bones, "bone", [&](const std::string& boneName, const json& timelines) {
                readBoneTimelines(animation, boneName, timelines);
            });
        if (const json* slots = objectMember(value, "slots"))
            forEachMember(*slots, "slot", [&](const std::string& slotName, const json& timelines) {
                readSlotTimelines(animation, slotName, timelines);
            });
        // Added even when it has no keys, so findAnimation can still find it by name.
        data_->animations.push_back(std::move(animation));
    }

    void readBoneTimelines(Animation& animation, const std::string& boneName, const json& timelines) {
        const int bone = data_->findBone(boneName);
        if (bone < 0) throw SkeletonError("unknown bone");
        requireObject(timelines, "a bone's timelines");
        if (const json* keys = arrayMember(timelines, "rotate"))
            addCurveTimeline(animation, {TimelineTarget::BoneRotate, bone}, *keys, [](const json& key) {
                // "value" wins over "angle", and with neither the rotation is 0. The inner call
                // runs first, so a malformed "angle" is an error even beside a good "value".
                return std::vector<float>{number(key, "value", number(key, "angle", 0))};
            });
        if (const json* keys = arrayMember(timelines, "translate"))
            addCurveTimeline(
                animation, {TimelineTarget::BoneTranslate, bone}, *keys, [this](const json& key) {
                    // Scaled like the setup positions, so that movement keeps its proportion to
                    // the skeleton.
                    return std::vector<float>{number(key, "x", 0) * scale_, number(key, "y", 0) * scale_};
                });
        if (const json* keys = arrayMember(timelines, "scale"))
            addCurveTimeline(animation, {TimelineTarget::BoneScale, bone}, *keys, [](const json& key) {
                // A missing axis reads as 1, since 0 would flatten the bone.
                return std::vector<float>{number(key, "x", 1), number(key, "y", 1)};
            });
    }

    void readSlotTimelines(Animation& animation, const std::string& slotName, const json& timelines) {
        const int slot = data_->findSlot(slotName);
        if (slot < 0) throw SkeletonError("unknown slot");
        requireObject(timelines, "a slot's timelines");
        const auto colorValues = [](const json& key) {
            const Color value = color(key, "color");
            return std::vector<float>{value.r, value.g, value.b, value.a};
        };
        // Both spellings are read alike; if a slot has both, each becomes its own timeline,
        // "color" first.
        for (const char* spelling : {"color", "rgba"})
            if (const json* keys = arrayMember(timelines, spelling))
                addCurveTimeline(animation, {TimelineTarget::SlotColor, slot}, *keys, colorValues);
        if (const json* keys = arrayMember(timelines, "attachment")) {
            AttachmentTimeline timeline{slot};
            readKeys(*keys, timeline.times, [&](const json& key) {
                const auto name = optionalText(key, "name");
                // A key without a name, or with null, gives -1 and so clears the slot. Names are
                // sought among this slot's own skin entries; one filed under another slot is
                // unknown.
                timeline.attachments.push_back(
                    name ? skinEntry(data_->slots[static_cast<size_t>(slot)], *name) : -1);
            });
            addTimeline(animation, animation.attachmentTimelines, std::move(timeline));
        }
    }

    template <class Values>
    void addCurveTimeline(Animation& animation, CurveTimeline timeline, const json& keys, Values values) {
        readKeys(keys, timeline.times, [&](const json& key) {
            const auto read = values(key);
            // Values lie flat, one group per key, while times and curves hold one entry per key.
            // With two numbers per key, as for translate, key 2 has values 4 and 5.
            timeline.values.insert(timeline.values.end(), read.begin(), read.end());
            timeline.curves.push_back(curve(key));
        });
        addTimeline(animation, animation.curveTimelines, std::move(timeline));
    }

    // Reads the time of every key, checks their order and hands each key to readKey.
    template <class ReadKey>
    static void readKeys(const json& keys, std::vector<float>& times, ReadKey readKey) {
        for (const auto& key : keys) {
            within("key " + std::to_string(times.size()), [&] {
                requireObject(key, "a key");
                const float time = number(key, "time", 0);
                // Equal times are allowed: 0, 0.5, 0.5 passes, while 0, 0.5, 0.4 fails at key 2. A
                // later key that leaves out its time reads as 0 and fails too if the one before it
                // is above 0.
                if (!times.empty() && time < times.back()) throw SkeletonError("keys go back in time");
                times.push_back(time);
                readKey(key);
            });
        }
    }

    template <class Timeline>
    static void addTimeline(Animation& animation, std::vector<Timeline>& timelines, Timeline timeline) {
        // Dropping empty timelines means that each stored one has at least one key, which back()
        // below relies on.
        if (timeline.times.empty()) return;
        // The duration grows to the latest last key: a rotation ending at 1.2 and a colour ending
        // at 0.8 give at least 1.2.
        animation.duration = std::max(animation.duration, timeline.times.back());
        timelines.push_back(std::move(timeline));
    }

    const Atlas& atlas_;
    float scale_;
    std::shared_ptr<SkeletonData> data_ = std::make_shared<SkeletonData>();
    std::vector<std::optional<std::string>> setupAttachments_; // per slot
};

} // namespace

Loaded<std::shared_ptr<const SkeletonData>> parseSkeletonJson(std::string_view text, const Atlas& atlas,
                                                              float scale) {
    try {
        return {Reader(atlas, scale).read(text), {}};
    } catch (const SkeletonError& error) {
        // The messages thrown above are not empty, so ok() is false whenever the pointer is null
        // for this reason.
        return {nullptr, error.what()};
    }
}

} // namespace skel
