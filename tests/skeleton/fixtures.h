#pragma once

#include "skeleton/atlas.h"
#include "skeleton/skeleton_json.h"

#include <gtest/gtest.h>

#include <string>

namespace skel::test {

// One 256 x 128 page: an upright 40 x 20 picture, a sideways one and a trimmed one.
inline const char* const kAtlasText = R"(
page.png
size: 256, 128
filter: Linear, Linear
body
  bounds: 0, 0, 40, 20
arm
  bounds: 64, 0, 40, 20
  rotate: 90
eye
  bounds: 128, 0, 10, 10
  offsets: 2, 4, 16, 16
)";

inline Atlas testAtlas() {
    auto atlas = parseAtlas(kAtlasText);
    EXPECT_TRUE(atlas.ok()) << atlas.error;
    return atlas.value;
}

inline std::shared_ptr<const SkeletonData> loadSkeleton(const std::string& json, float scale = 1) {
    auto data = parseSkeletonJson(json, testAtlas(), scale);
    EXPECT_TRUE(data.ok()) << data.error;
    return data.value;
}

// A root, a body bone and an arm bone, with one slot each for body and arm, and the given
// "animations" member.
inline std::string skeletonWithAnimations(const std::string& animations) {
    return R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "x": 10, "y": 20, "rotation": 30, "scaleX": 2},
    {"name": "arm", "parent": "body", "x": 5}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body", "color": "FF000080"},
    {"name": "arm", "bone": "arm", "attachment": "arm"}
  ],
  "skins": {"default": {
    "body": {"body": {"width": 40, "height": 20}, "body_closed": {"name": "eye", "width": 16, "height": 16}},
    "arm": {"arm": {"width": 40, "height": 20}}
  }},
  "animations": )" +
           animations + "}";
}

} // namespace skel::test
