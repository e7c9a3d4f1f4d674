/*
 * Provides the two fixed styles that PlayArea can run over. Each is built on the first call and
 * then shared by reference, so it stays valid until the program ends.
 */
#include "game/play/play_area_style.h"
#include "game/core/game_state.h"

namespace zanthorel {

// The style is constant, but completionCounter points at a counter outside it that can still be
// raised.
const PlayAreaStyle& fruitStyle() {
    static const PlayAreaStyle style{
        .category = Category::Fruit,
        .tapSound = "fruit tap.mp3",
        .nameFont = "Marker Felt",
        .completionCounter = &level_count,
        .poseReset = PoseReset::BonesAndSlots,
        .blinkEveryTime = false,
        .alwaysEasy = false,
        .wholePictureAgainAtCompletion = false,
    };
    return style;
}

const PlayAreaStyle& vegetableStyle() {
    static const PlayAreaStyle style{
        .category = Category::Vegetable,
        .tapSound = "Vegetable tap.mp3",
        .nameFont = "Marker Felt.ttf",
        .completionCounter = &level_count_veggie,
        .poseReset = PoseReset::SlotsOnly,
        .blinkEveryTime = true,
        .alwaysEasy = true,
        .wholePictureAgainAtCompletion = true,
    };
    return style;
}

} // namespace zanthorel
