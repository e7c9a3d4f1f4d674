// Checks of the generated characters, read with the game's own skeleton
// reader: every level's skeleton, atlas and page load; "idle" loops without a
// jump and "idle_eyeblink" blinks once and ends where "idle" starts; and at
// its level's position, scale and rotation every character stands upright,
// wholly on screen and under the name label, with the hint point on it, in
// every frame of both animations.

#include "catalogue/design_area.h"
#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "content/common/output.h"
#include "content/common/png.h"
#include "skeleton/animation_state.h"
#include "skeleton/skeleton.h"
#include "skeleton/skeleton_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zanthorel::LevelEntry;

const std::filesystem::path kContent = ZANTHOREL_CONTENT_DIR;

// The name label sits at y 690 and pulses to 1.2 times its 80-unit height.
constexpr float kHighestTop = 640;
// Used both as the step of everyFrame and as the time that one closed frame adds in the blink
// test, so the two have to change together.
constexpr float kFrame = 1.0f / 60;

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string, so noticing that falls to whatever parses the text.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The level points into the catalogue and is not a copy. The data stays null when loading failed,
// which is why the tests assert it before using it.
struct Character {
    std::string label;
    const LevelEntry* level = nullptr;
    std::shared_ptr<const skel::SkeletonData> data;
};

// Loads like the game does: the atlas, its page (whose size must match the
// atlas), then the skeleton at load scale 1. Failures are reported and give
// no data.
Character load(const char* category, const LevelEntry& level) {
    Character c{std::string(category) + " " + std::to_string(level.number) + " \"" + level.animation + "\"",
                &level, nullptr};
    auto atlas = skel::parseAtlas(
        readText(kContent / zanthorel::resourceName(zanthorel::kCharacterAtlas, level.animation)));
    if (!atlas.ok()) {
        // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot
        // appear in a function that returns a Character.
        ADD_FAILURE() << c.label << ": " << atlas.error;
        return c;
    }
    // Only pages[0] is read below, so an atlas with more pages would go partly unchecked.
    if (atlas.value.pages.size() != 1) {
        ADD_FAILURE() << c.label << ": expected one atlas page";
        return c;
    }
    const auto page = content::readPng(kContent / atlas.value.pages[0].image);
    if (!page) {
        ADD_FAILURE() << c.label << ": page " << atlas.value.pages[0].image << " missing or unreadable";
        return c;
    }
    // A wrong size is reported but does not stop the load, so the skeleton is still checked as
    // well.
    EXPECT_EQ(page->width, atlas.value.pages[0].width) << c.label;
    EXPECT_EQ(page->height, atlas.value.pages[0].height) << c.label;
    // The skeleton is parsed against the atlas, which therefore has to be loaded first.
    auto data = skel::parseSkeletonJson(
        readText(kContent / zanthorel::resourceName(zanthorel::kCharacterData, level.animation)),
        atlas.value);
    if (!data.ok()) {
        ADD_FAILURE() << c.label << ": " << data.error;
        return c;
    }
    c.data = data.value;
    return c;
}

// Loaded on the first call and then shared, so a load failure is reported in whichever test asks
// first. Later tests notice it by the null data.
const std::vector<Character>& characters() {
    static const std::vector<Character> all = [] {
        std::vector<Character> list;
        for (const LevelEntry& level : zanthorel::fruitLevels())
            list.push_back(load("fruit", level));
        for (const LevelEntry& level : zanthorel::vegetableLevels())
            list.push_back(load("vegetable", level));
        return list;
    }();
    return all;
}

// The node's transform: scale, then the clockwise level rotation, then the position.
struct Placement {
    float x, y, scale, cosine, sine;

    explicit Placement(const LevelEntry& level) {
        // The level rotation is clockwise in degrees, while the formula in apply turns
        // anticlockwise with y up, hence the minus. Fruit 18 has -90, which gives a quarter turn
        // anticlockwise: cosine 0, sine 1, so the point (1, 0) lands straight above the position
        // by one scale.
        const double radians = -level.rotation.value_or(0) * M_PI / 180;
        x = static_cast<float>(level.character.x);
        y = static_cast<float>(level.character.y);
        scale = static_cast<float>(level.scale);
        cosine = static_cast<float>(std::cos(radians));
        sine = static_cast<float>(std::sin(radians));
    }
    void apply(float& px, float& py) const {
        // Both scaled values are taken before px is overwritten, because py needs the old px too.
        const float sx = px * scale, sy = py * scale;
        px = x + sx * cosine - sy * sine;
        py = y + sx * sine + sy * cosine;
    }
};

// Starts inside out, so the first point sets all four sides. A skeleton that draws nothing keeps
// left above right, and no hint can then lie inside, so the screen test fails as it should. The
// initialisers read left, so left must stay declared first.
struct ScreenBox {
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = -left, top = -left;
};

ScreenBox screenBox(const skel::Skeleton& skeleton, const Placement& placement) {
    std::vector<skel::SkeletonQuad> quads;
    skeleton.collectQuads(quads);
    ScreenBox box;
    for (const auto& quad : quads)
        for (int k = 0; k < 8; k += 2) {
            // The corners are four x, y pairs in one flat array, so the last pair is read at 6 and
            // 7. They are copied because apply changes its arguments in place.
            float x = quad.corners[k], y = quad.corners[k + 1];
            placement.apply(x, y);
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.bottom = std::min(box.bottom, y);
            box.top = std::max(box.top, y);
        }
    return box;
}

// Every frame of an animation at 60 frames per second, its last pose included.
template <class Check>
void everyFrame(const std::shared_ptr<const skel::SkeletonData>& data, const char* animation, Check&& check) {
    skel::Skeleton skeleton(data);
    const skel::Animation* a = data->findAnimation(animation);
    // An ASSERT in a helper leaves only the helper; the calling test goes on.
    ASSERT_NE(a, nullptr) << animation;
    for (float t = 0;; t += kFrame) {
        // Clamping makes the last step land exactly on the duration, which repeated adding of 1/60
        // would seldom do. With a duration of 0.99 the steps reach about 0.983, then 1.0 is cut to
        // 0.99 and the loop ends.
        const float time = std::min(t, a->duration);
        // Resetting first makes each frame independent of the one before, as an animation sets
        // only what its timelines cover.
        skeleton.setToSetupPose();
        a->apply(skeleton, time);
        // World transforms are worked out from the local ones, so this has to come after apply and
        // before the check reads any bone or quad.
        skeleton.updateWorldTransform();
        check(skeleton, time);
        if (time >= a->duration) break;
    }
}

struct Pose {
    std::vector<skel::Bone> bones;
    std::vector<int> attachments;
};

// Copies the bones and the attachment index of each slot, so the pose outlives the skeleton made
// here. The named animation must exist, as its pointer is used at once.
Pose poseAt(const std::shared_ptr<const skel::SkeletonData>& data, const char* animation, float time) {
    skel::Skeleton skeleton(data);
    data->findAnimation(animation)->apply(skeleton, time);
    skeleton.updateWorldTransform();
    Pose pose{skeleton.bones(), {}};
    for (const auto& slot : skeleton.slots())
        pose.attachments.push_back(slot.attachment);
    return pose;
}

void expectSamePose(const Pose& a, const Pose& b, const std::string& label) {
    ASSERT_EQ(a.bones.size(), b.bones.size());
    for (size_t i = 0; i < a.bones.size(); ++i) {
        const skel::Bone &p = a.bones[i], &q = b.bones[i];
        // World matrix and position are compared, not local values, so a bone turned by 0 and one
        // turned by 360 degrees count as the same pose.
        const float values[][2] = {{p.a, q.a}, {p.b, q.b},           {p.c, q.c},
                                   {p.d, q.d}, {p.worldX, q.worldX}, {p.worldY, q.worldY}};
        for (const auto& v : values)
            EXPECT_NEAR(v[0], v[1], 1e-3) << label << ", bone " << i;
    }
    EXPECT_EQ(a.attachments, b.attachments) << label;
}

TEST(Characters, EveryLevelLoadsWithBothAnimations) {
    ASSERT_EQ(characters().size(), zanthorel::fruitLevels().size() + zanthorel::vegetableLevels().size());
    for (const Character& c : characters()) {
        ASSERT_TRUE(c.data) << c.label;
        for (const char* name : {"idle", "idle_eyeblink"}) {
            const skel::Animation* a = c.data->findAnimation(name);
            ASSERT_NE(a, nullptr) << c.label << " has no " << name;
            EXPECT_GT(a->duration, 0.5f) << c.label << " " << name;
        }
    }
}

TEST(Characters, IdleLoopsWithoutAJump) {
    for (const Character& c : characters()) {
        ASSERT_TRUE(c.data) << c.label;
        const skel::Animation& idle = *c.data->findAnimation("idle");
        for (const auto& t : idle.curveTimelines) {
            // Keys lie one after another, n values each. With n = 2 and three keys there are six
            // values, and 0 is compared with 4, then 1 with 5.
            const size_t n = static_cast<size_t>(skel::valuesPerKey(t.target));
            // At least two keys are needed, or the first key would be compared with itself.
            ASSERT_GE(t.values.size(), 2 * n) << c.label;
            for (size_t i = 0; i < n; ++i)
                EXPECT_FLOAT_EQ(t.values[i], t.values[t.values.size() - n + i])
                    << c.label << ": last key differs";
        }
        for (const auto& t : idle.attachmentTimelines)
            EXPECT_EQ(t.attachments.front(), t.attachments.back()) << c.label;
        // The checks above look at each timeline alone; this one compares the finished pose at
        // both ends.
        expectSamePose(poseAt(c.data, "idle", 0), poseAt(c.data, "idle", idle.duration), c.label + " idle");
        // It moves: a hop, not a still picture.
        const Pose rest = poseAt(c.data, "idle", 0), up = poseAt(c.data, "idle", idle.duration * 0.3f);
        // The lookup gives an index, negative when there is no such bone, so it is tested before
        // the cast to an unsigned size.
        const int body = c.data->findBone("body");
        ASSERT_GE(body, 0) << c.label;
        const skel::Bone &a = rest.bones[static_cast<size_t>(body)], &b = up.bones[static_cast<size_t>(body)];
        EXPECT_GT(std::hypot(b.worldX - a.worldX, b.worldY - a.worldY), 1.0f) << c.label;
    }
}

TEST(Characters, EyeBlinkClosesTheEyesOnceAndEndsInTheIdlePose) {
    for (const Character& c : characters()) {
        ASSERT_TRUE(c.data) << c.label;
        const skel::Animation& blink = *c.data->findAnimation("idle_eyeblink");
        expectSamePose(poseAt(c.data, "idle_eyeblink", blink.duration), poseAt(c.data, "idle", 0),
                       c.label + " blink end");
        const int eyes = c.data->findSlot("eyes");
        ASSERT_GE(eyes, 0) << c.label;
        // The attachment in the slot's own data is taken as the open eyes, and the blink has to
        // end on it.
        const int open = c.data->slots[static_cast<size_t>(eyes)].attachment;
        const auto closed = c.data->slots[static_cast<size_t>(eyes)].skin.find("eyes_closed");
        ASSERT_NE(closed, c.data->slots[static_cast<size_t>(eyes)].skin.end()) << c.label;
        int closings = 0;
        float closedFor = 0;
        bool wasClosed = false;
        everyFrame(c.data, "idle_eyeblink", [&](const skel::Skeleton& s, float) {
            const int shown = s.slots()[static_cast<size_t>(eyes)].attachment;
            const bool isClosed = shown == closed->second;
            // Counts changes from open to closed, not closed frames: open, closed, closed, open is
            // one closing. As wasClosed starts false, eyes closed in the very first frame count
            // too.
            if (isClosed && !wasClosed) ++closings;
            if (isClosed) closedFor += kFrame;
            wasClosed = isClosed;
        });
        EXPECT_EQ(closings, 1) << c.label;
        // About 0.15 s at the game's animation speed of 0.8.
        EXPECT_GT(closedFor / 0.8f, 0.1f) << c.label;
        // Dividing by the speed turns animation time into played time. The limits 0.1 and 0.25
        // mean 0.08 to 0.2 s of animation, roughly 5 to 11 closed frames at 60 per second.
        EXPECT_LT(closedFor / 0.8f, 0.25f) << c.label;
        EXPECT_EQ(poseAt(c.data, "idle_eyeblink", blink.duration).attachments[static_cast<size_t>(eyes)],
                  open)
            << c.label;
    }
}

// The box around the drawn pictures is stricter than the node's tap box (the
// box of the rotated skeleton box), so a hint inside it is also tappable.
TEST(Characters, StandUprightOnScreenUnderTheLabelWithTheHintOnThem) {
    for (const Character& c : characters()) {
        ASSERT_TRUE(c.data) << c.label;
        const Placement placement(*c.level);
        // Without a hint of its own the play screen points at the design centre.
        const float hintX =
            c.level->hint ? static_cast<float>(c.level->hint->x) : zanthorel::kDesignWidth / 2;
        const float hintY =
            c.level->hint ? static_cast<float>(c.level->hint->y) : zanthorel::kDesignHeight / 2;
        for (const char* animation : {"idle", "idle_eyeblink"}) {
            // Limits the output to one message per animation, the first bad frame, while the
            // remaining frames are still visited.
            bool reported = false;
            everyFrame(c.data, animation, [&](const skel::Skeleton& s, float time) {
                const ScreenBox box = screenBox(s, placement);
                // Touching an edge counts as fitting. Box and hint can be compared directly
                // because Placement has already brought the box into design coordinates.
                const bool fits = box.left >= 0 && box.right <= zanthorel::kDesignWidth && box.bottom >= 0 &&
                                  box.top <= kHighestTop && hintX >= box.left && hintX <= box.right &&
                                  hintY >= box.bottom && hintY <= box.top;
                if (!fits && !reported) {
                    ADD_FAILURE() << c.label << " " << animation << " at " << time << " s: box (" << box.left
                                  << ", " << box.bottom << ") - (" << box.right << ", " << box.top
                                  << "), hint (" << hintX << ", " << hintY << ")";
                    reported = true;
                }
            });
        }
        // Upright: the body's up direction, turned by the node, points up the screen.
        skel::Skeleton skeleton(c.data);
        skeleton.updateWorldTransform();
        const auto& body = skeleton.bones()[static_cast<size_t>(c.data->findBone("body"))];
        // b and d are the second column of the bone's world matrix, the direction of its own y
        // axis. Passing the origin through the same placement and subtracting it cancels the
        // position: with up (0, 1), scale 2 and no rotation the difference is (0, 2). In a rotated
        // level the body has to be turned the other way to pass.
        float upX = body.b, upY = body.d, originX = 0, originY = 0;
        placement.apply(upX, upY);
        placement.apply(originX, originY);
        // The difference grows with the scale, so the tolerance does too, and small and large
        // characters are held to the same angle.
        EXPECT_NEAR(upX - originX, 0, 1e-3 * placement.scale) << c.label;
        // Needed besides the check on x, which a character standing on its head would pass.
        EXPECT_GT(upY - originY, 0) << c.label;
    }
}

} // namespace
