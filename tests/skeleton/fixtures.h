#pragma once

#include "atlas_fixture.h"
#include "skeleton/atlas.h"
#include "skeleton/skeleton_json.h"

#include <gtest/gtest.h>

#include <string>

namespace skel::test {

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
