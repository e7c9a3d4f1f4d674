/*
 * Feeds skeleton JSON through the parser together with an atlas and checks the resulting
 * description, or the error text when the input must be refused. Names in the JSON become indexes
 * into the bone, slot and attachment lists, with -1 for none, and the tests follow those indexes.
 * Two spellings of skins and of animation keys must give equal results. The last two tests build
 * very large inputs to exercise the lookups by name.
 */
#include "fixtures.h"

#include "skeleton/skeleton.h"

#include <gtest/gtest.h>

#include <tuple>

namespace skel {
namespace {

using test::loadSkeleton;
using test::skeletonWithAnimations;
using test::testAtlas;

TEST(SkeletonJson, ReadsBonesSlotsAndTheirDefaults) {
    const auto data = loadSkeleton(skeletonWithAnimations("{}"));
    ASSERT_TRUE(data);
    ASSERT_EQ(data->bones.size(), 3u);
    const auto& root = data->bones[0];
    // The root has no parent, which is stored as -1; for the other bones the parent is an index
    // into this same list.
    EXPECT_EQ(root.parent, -1);
    // The root gives nothing but its name, so these are the defaults: 0 for position and rotation,
    // but 1 for the scales, as 0 would collapse everything below it.
    EXPECT_EQ(std::tie(root.x, root.y, root.rotation, root.scaleX, root.scaleY),
              std::make_tuple(0.f, 0.f, 0.f, 1.f, 1.f));
    const auto& body = data->bones[1];
    EXPECT_EQ(body.parent, 0);
    EXPECT_EQ(std::tie(body.x, body.y, body.rotation, body.scaleX, body.scaleY),
              std::make_tuple(10.f, 20.f, 30.f, 2.f, 1.f));
    EXPECT_EQ(data->bones[2].parent, 1);

    ASSERT_EQ(data->slots.size(), 2u);
    const auto& slot = data->slots[0];
    EXPECT_EQ(slot.bone, 1);
    EXPECT_FLOAT_EQ(slot.color.r, 1);
    EXPECT_FLOAT_EQ(slot.color.g, 0);
    // The last two digits of FF000080 are the alpha: hex 80 is 128 of 255.
    EXPECT_NEAR(slot.color.a, 128.0f / 255, 1e-6);
    // Stops the test here if there is no attachment, because -1 cast to size_t would index far
    // outside the list.
    ASSERT_GE(slot.attachment, 0);
    EXPECT_EQ(data->attachments[static_cast<size_t>(slot.attachment)].name, "body");
    EXPECT_FLOAT_EQ(data->slots[1].color.a, 1) << "white when no colour is given";
}

// The same content is written once with skins as an object keyed by name and once as an array of
// named entries. The skin "other" refers to a region the atlas does not have, so the load succeeds
// only if skins besides the default one are left unresolved.
TEST(SkeletonJson, ReadsTheDefaultSkinInBothSpellings) {
    const char* const bonesAndSlots = R"("bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root", "attachment": "pic"}, {"name": "t", "bone": "root"}],)";
    const char* const attachments =
        R"({"s": {"pic": {"path": "arm", "name": "ignored", "width": 4, "height": 2},
                                              "box": {"type": "boundingbox"}},
                                        "t": {"eye": {"width": 1, "height": 1}}})";
    const std::string objectForm = std::string("{") + bonesAndSlots +
                                   R"("skins": {"other": {"s": {"pic": {"name": "missing"}}}, "default": )" +
                                   attachments + "}}";
    const std::string arrayForm =
        std::string("{") + bonesAndSlots +
        R"("skins": [{"name": "other", "attachments": {"s": {"pic": {"name": "missing"}}}},
                                               {"name": "default", "attachments": )" +
        attachments + "}]}";
    for (const auto& text : {objectForm, arrayForm}) {
        const auto data = loadSkeleton(text);
        ASSERT_TRUE(data);
        const auto& s = data->slots[0];
        ASSERT_EQ(s.skin.size(), 2u);
        // A slot's skin maps each attachment name to an index into the attachments, and -1 keeps
        // the name known without a picture behind it.
        EXPECT_EQ(s.skin.at("box"), -1) << "kinds that are not drawn are kept as empty entries";
        const auto& pic = data->attachments[static_cast<size_t>(s.skin.at("pic"))];
        // The attachment is called by its key in the skin, whatever "path" and "name" say; those
        // only choose the region.
        EXPECT_EQ(pic.name, "pic");
        // The arm region starts at x 64 on the 256 wide page. Had "name" won over "path", the load
        // would have failed, as no region is called "ignored".
        EXPECT_EQ(pic.uvs[0], 64.0f / 256) << "'path' names the region";
        EXPECT_EQ(data->slots[1].attachment, -1);
        EXPECT_EQ(data->slots[1].skin.count("eye"), 1u) << "the key names the region when nothing else does";
    }
}

// Positions, bone lengths, picture sizes and translate keys are lengths and get halved here;
// angles and scale factors must come through unchanged.
TEST(SkeletonJson, LoadScaleAppliesToLengthsOnly) {
    const auto data = loadSkeleton(R"({
      "bones": [{"name": "root", "x": 3, "y": 4, "length": 10, "rotation": 45, "scaleX": 2}],
      "slots": [{"name": "s", "bone": "root", "attachment": "body"}],
      "skins": {"default": {"s": {"body": {"x": 1, "width": 40, "height": 20, "rotation": 0}}}},
      "animations": {"move": {"bones": {"root": {
        "translate": [{"x": 5, "y": 6}], "rotate": [{"angle": 90}], "scale": [{"x": 3}]}}}}
    })",
                                   0.5f);
    ASSERT_TRUE(data);
    const auto& root = data->bones[0];
    EXPECT_EQ(std::tie(root.x, root.y, root.length, root.rotation, root.scaleX),
              std::make_tuple(1.5f, 2.f, 5.f, 45.f, 2.f));
    const auto& corners = data->attachments[0].corners;
    // The first corner is the bottom-left one: x is 1 * 0.5 minus half of the halved width, 20 /
    // 2, which gives -9.5. Likewise y is minus half of the halved height, -5.
    EXPECT_FLOAT_EQ(corners[0], 0.5f - 10) << "x 1 and width 40 both halved";
    EXPECT_FLOAT_EQ(corners[1], -5);
    const auto& timelines = data->animations[0].curveTimelines;
    ASSERT_EQ(timelines.size(), 3u);
    // The expected values are picked by target, so the order of the timelines does not matter. The
    // scale key gives only x, and its missing y becomes 1, not 0.
    for (const auto& timeline : timelines) {
        const std::vector<float> expected =
            timeline.target == TimelineTarget::BoneTranslate ? std::vector{2.5f, 3.f}
            : timeline.target == TimelineTarget::BoneRotate  ? std::vector{90.f}
                                                             : std::vector{3.f, 1.f};
        EXPECT_EQ(timeline.values, expected) << static_cast<int>(timeline.target);
    }
}

// Both animations describe the same rotation, one with "angle" and the curve as an array, the
// other with "value" and the curve's numbers spread over "curve", "c2" and "c3". The newer one
// also leaves out the time of its first key, which must then be 0.
TEST(SkeletonJson, ReadsKeysInOlderAndNewerSpellings) {
    const auto data = loadSkeleton(skeletonWithAnimations(R"({
      "old": {"bones": {"arm": {"rotate": [
          {"time": 0, "angle": 10, "curve": "stepped"},
          {"time": 0.5, "angle": 20, "curve": [0.25, 0.1, 0.25, 1]},
          {"time": 1.5, "angle": 30}]}}},
      "new": {"bones": {"arm": {"rotate": [
          {"value": 10, "curve": "stepped"},
          {"time": 0.5, "value": 20, "curve": 0.25, "c2": 0.1, "c3": 0.25},
          {"time": 1.5, "value": 30}]}},
        "slots": {"body": {"rgba": [{"color": "00FF00FF"}], "attachment": [{"time": 2, "name": null}]}}}
    })"));
    ASSERT_TRUE(data);
    const auto* old = data->findAnimation("old");
    const auto* newer = data->findAnimation("new");
    ASSERT_TRUE(old && newer);
    EXPECT_FLOAT_EQ(old->duration, 1.5f);
    // The rotation ends at 1.5 s, but the attachment key at 2 s comes later and sets the length.
    EXPECT_FLOAT_EQ(newer->duration, 2) << "slot timelines count towards the duration";
    const auto& a = old->curveTimelines[0];
    const auto& b = newer->curveTimelines[0];
    EXPECT_EQ(a.times, b.times);
    EXPECT_EQ(a.values, b.values);
    // Curves are compared by what they return at several fractions of the way from one key to the
    // next, which works for stepped and bezier curves alike.
    for (const float t : {0.0f, 0.3f, 0.5f, 0.9f}) {
        EXPECT_FLOAT_EQ(a.curves[0].apply(t), b.curves[0].apply(t));
        EXPECT_FLOAT_EQ(a.curves[1].apply(t), b.curves[1].apply(t));
    }
    EXPECT_FLOAT_EQ(b.curves[0].apply(0.9f), 0) << "stepped";
    EXPECT_NEAR(b.curves[1].apply(0.5f), 0.8024f, 1e-3) << "inline bezier, c4 defaults to 1";
    // The rotation and the slot colour; attachment changes are kept in a list of their own, as
    // they switch and have no values to blend.
    ASSERT_EQ(newer->curveTimelines.size(), 2u);
    // 00FF00FF as red, green, blue and alpha, each divided by 255.
    EXPECT_EQ(newer->curveTimelines[1].values, (std::vector<float>{0, 1, 0, 1}));
    // A null name takes the picture away, stored as -1.
    EXPECT_EQ(newer->attachmentTimelines[0].attachments, std::vector<int>{-1});
}

// Each input is paired with a piece of the message it must cause, so an input refused for a
// different reason fails the test too.
TEST(SkeletonJson, RejectsBrokenFilesWithTheirCause) {
    // Puts the animation into a skeleton that is otherwise valid, so the animation is the only
    // thing that can be wrong.
    const auto withAnimation = [](const std::string& animation) {
        return skeletonWithAnimations(R"({"a": )" + animation + "}");
    };
    // Some inputs mark limits that are easy to miss: a parent must be listed before its child, so
    // naming a later bone counts as unknown, and 1e39 is valid JSON but larger than a float can
    // hold.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"bones\": [", "not valid JSON"},
        {"[]", "must be an object"},
        {"{}", "'bones' is missing"},
        {R"({"bones": {"name": "root"}})", "'bones' must be an array"},
        {R"({"bones": [{"x": 1}]})", "bone 0: 'name' is missing"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "used twice"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "unknown parent 'b'"},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "'x' must be a number"},
        {R"({"bones": [{"name": "a", "x": 1e39}]})", "'x' is out of range"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "slot 0: unknown bone 'b'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})", "RRGGBBAA"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
         "slot 's': unknown attachment 'x'"},
        {R"({"bones": [{"name": "a"}], "skins": {"default": {"s": {}}}})", "skin slot 's': unknown slot"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": {"default": {"s": {"pic": {"width": 1}}}}})",
         "attachment 'pic': region 'pic' is not in the atlas"},
        {R"({"bones": [{"name": "a"}], "skins": 3})", "'skins' must be an object or an array"},
        {withAnimation(R"({"bones": {"leg": {"rotate": [{"angle": 1}]}}})"),
         "animation 'a': bone 'leg': unknown bone"},
        {withAnimation(R"({"slots": {"hat": {}}})"), "unknown slot"},
        {withAnimation(R"({"bones": {"arm": {"rotate": [{"time": 1}, {"time": 0.5}]}}})"),
         "key 1: keys go back in time"},
        {withAnimation(R"({"bones": {"arm": {"rotate": [{"curve": "bouncy"}]}}})"), "unknown curve"},
        {withAnimation(R"({"bones": {"arm": {"rotate": [{"curve": [0.1, 0.2]}]}}})"), "'curve' must be"},
        {withAnimation(R"({"bones": {"arm": {"rotate": [3]}}})"), "a key must be an object"},
        {withAnimation(R"({"slots": {"arm": {"attachment": [{"name": "wing"}]}}})"),
         "unknown attachment 'wing'"},
        {withAnimation(R"({"slots": {"arm": {"color": [{"color": "12345"}]}}})"), "RRGGBBAA"},
    };
    for (const auto& [text, cause] : cases) {
        const auto data = parseSkeletonJson(text, testAtlas());
        EXPECT_FALSE(data.ok()) << text;
        // A failed parse hands out no half-built skeleton, only the error.
        EXPECT_EQ(data.value, nullptr);
        EXPECT_NE(data.error.find(cause), std::string::npos) << text << "\ngave: " << data.error;
    }
}

TEST(SkeletonJson, NeedsTheSizeOfTheAtlasPage) {
    auto atlas = testAtlas();
    // Texture coordinates are pixel positions divided by the page size, so a width of 0 leaves
    // nothing to divide by.
    atlas.pages[0].width = 0;
    const auto data = parseSkeletonJson(skeletonWithAnimations("{}"), atlas);
    EXPECT_NE(data.error.find("atlas page 'page.png' has no size"), std::string::npos) << data.error;
}

// A region past its page's edge took cells beyond the page's mesh and drew wrong vertices,
// silently; now the skeleton is refused. The sideways one is turned in the page (40 x 20 stored
// as 20 x 40), so it fits upright where it does not fit turned.
TEST(SkeletonJson, RefusesARegionPastTheEdgeOfItsPage) {
    // The page is 256 x 128. In the first case 216 + 40 and 108 + 20 reach exactly 256 and 128,
    // which still fits. Turned, the same corner needs 108 + 40 = 148 rows and does not. In the
    // last case x + width is more than a 32-bit int can hold, so a plain int sum could not be
    // relied on to show that it is too large.
    const struct {
        int x, y, width, height, degrees;
        bool fits;
    } cases[] = {
        {216, 108, 40, 20, 0, true},   // touching the bottom-right corner
        {217, 0, 40, 20, 0, false},    // one pixel past the right edge
        {0, 109, 40, 20, 0, false},    // one pixel past the bottom
        {236, 88, 40, 20, 90, true},   // turned: 20 wide, 40 high
        {216, 108, 40, 20, 90, false}, // fits upright, not turned
        {2147483600, 0, 2147483600, 20, 0, false},
    };
    for (const auto& c : cases) {
        auto atlas = testAtlas();
        // The first region of kAtlasText is the body, which the body slot's skin uses; the other
        // regions stay valid, so only this one decides the result.
        AtlasRegion& body = atlas.regions[0];
        std::tie(body.x, body.y, body.width, body.height, body.degrees) =
            std::tie(c.x, c.y, c.width, c.height, c.degrees);
        const auto data = parseSkeletonJson(skeletonWithAnimations("{}"), atlas);
        EXPECT_EQ(data.ok(), c.fits) << c.x << "," << c.y << " turned " << c.degrees;
        if (!c.fits) {
            EXPECT_NE(data.error.find("region 'body' lies past the edge of its page"), std::string::npos)
                << data.error;
        }
    }
}

// Bones were found by a linear search, so reading n bones took time n^2: 200 000 took 22.6 s,
// 500 000 did not finish in 280 s. Each bone here names the one before it as its parent.
TEST(SkeletonJson, ReadsAChainOfHalfAMillionBones) {
    // The names are b0 to b499999 in list order, so a bone's number in its name is also its
    // expected index.
    constexpr int kBones = 500000;
    std::string json = R"({"bones": [{"name": "b0"})";
    for (int i = 1; i < kBones; ++i)
        json += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(i - 1) +
                R"(", "x": 1})";
    // The slot names the very last bone, the furthest away for a search from the front.
    json += R"(], "slots": [{"name": "tip", "bone": "b)" + std::to_string(kBones - 1) + R"("}]})";
    const auto data = parseSkeletonJson(json, testAtlas());
    ASSERT_TRUE(data.ok()) << data.error;
    ASSERT_EQ(data.value->bones.size(), static_cast<std::size_t>(kBones));
    // The last index is 499999, so its parent is 499998.
    EXPECT_EQ(data.value->bones.back().parent, kBones - 2);
    EXPECT_EQ(data.value->findBone("b250000"), 250000);
    EXPECT_EQ(data.value->slots[0].bone, kBones - 1);
}

// Slots and atlas regions were found by linear searches too: here 200 000 slots, each showing
// its own region of a 200 000-region atlas (the linear searches took 26 s for half as many).
TEST(SkeletonJson, ReadsTwoHundredThousandSlotsWithTheirOwnRegions) {
    // Slot sN shows attachment rN, which uses region rN, so every slot needs a lookup of its own
    // in both the skin and the atlas.
    constexpr int kSlots = 200000;
    std::string atlasText = "page.png\nsize: 4096, 4096\n";
    std::string slots, skin;
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i);
        // The modulo keeps each 1 x 1 region inside the 4096 wide page, as one past the edge would
        // be refused. Regions 4096 apart share a pixel; only their names have to differ.
        atlasText += "r" + n + "\nbounds: " + std::to_string(i % 4096) + ", 0, 1, 1\n";
        slots += std::string(i ? ", " : "") + R"({"name": "s)" + n +
                 R"(", "bone": "root", "attachment": "r)" + n + R"("})";
        // The entry has neither "path" nor "name", so its key rN chooses the region.
        skin +=
            std::string(i ? ", " : "") + R"("s)" + n + R"(": {"r)" + n + R"(": {"width": 1, "height": 1}})";
    }
    const auto atlas = parseAtlas(atlasText);
    ASSERT_TRUE(atlas.ok()) << atlas.error;
    const std::string json =
        R"({"bones": [{"name": "root"}], "slots": [)" + slots + R"(], "skins": {"default": {)" + skin + "}}}";
    const auto data = parseSkeletonJson(json, atlas.value);
    ASSERT_TRUE(data.ok()) << data.error;
    ASSERT_EQ(data.value->slots.size(), static_cast<std::size_t>(kSlots));
    EXPECT_EQ(data.value->findSlot("s199999"), kSlots - 1);
    // One attachment for each skin entry, with nothing dropped or merged although many show the
    // same pixel.
    EXPECT_EQ(data.value->attachments.size(), static_cast<std::size_t>(kSlots));
    // 4097 modulo 4096 is 1, which shows that the name led to its own region and not to r1's
    // neighbour at 0 or 2.
    EXPECT_EQ(atlas.value.findRegion("r4097")->x, 1);
}

} // namespace
} // namespace skel
