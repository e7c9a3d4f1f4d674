// Feeds arbitrary bytes to the skeleton reader as a skeleton file over a fixed atlas, then
// poses and plays whatever it accepts.
#include "skeleton/animation_state.h"
#include "skeleton/skeleton.h"
#include "skeleton/skeleton_json.h"
#include "tests/skeleton/atlas_fixture.h"

#include <cstdint>
#include <string_view>

namespace {

// The skeleton tests' atlas: the names and sizes their skeleton files expect.
const skel::Atlas& fixedAtlas() {
    static const skel::Atlas atlas = skel::parseAtlas(skel::test::kAtlasText).value;
    return atlas;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const auto loaded =
        skel::parseSkeletonJson(std::string_view(reinterpret_cast<const char*>(bytes), size), fixedAtlas());
    if (!loaded.ok()) return 0;
    skel::Skeleton skeleton(loaded.value);
    skel::AnimationState state(loaded.value);
    // Track 0 is set anew for each animation and loops, while track 1 gets them added one behind
    // the other.
    for (const auto& animation : loaded.value->animations) {
        state.setAnimation(0, animation.name, true);
        state.addAnimation(1, animation.name, false, 0);
    }
    // Eight steps of 0.3 s play 2.4 s, enough to pass the end of short animations.
    for (int frame = 0; frame < 8; ++frame) {
        state.update(0.3f);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
        skeleton.bounds();
    }
    skeleton.setToSetupPose();
    return 0;
}
