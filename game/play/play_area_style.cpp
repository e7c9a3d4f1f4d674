/*
 * Supplies the fixed values that turn the shared play screen into the fruit puzzle, from picture
 * and sound patterns to the counter it raises.
 */
#include "game/play/play_area_style.h"
#include "game/app/game_state.h"

namespace zanthorel {

const PlayAreaStyle& fruitStyle() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // completionCounter points at level_count itself, so the style can stay const while the count
    // changes.
    static const PlayAreaStyle style{
        .category = Category::Fruit,
        .catalogue = fruitLevels,
        .wholePicture = "Fruits_%d.png",
        .partPicture = "Fruits_%d_Part_%d.png",
        .wholeShadow = "Fruits_Sedow_%d.png",
        .partShadow = "Fruits_Sedow_%d_Part_%d.png",
        .hardWholePicture = "Fruits_Color_%d.png",
        .hardPartPicture = "Fruits_Color_%d_Part_%d.png",
        .tapSound = "fruit tap.mp3",
        .instructionOdd = "join the part of the fruit.mp3",
        .instructionEven = "attach the part of the fruit.mp3",
        .instructionSeconds = 2.6f,
        .nameSound = "Fruits_English_%d.mp3",
        .nameFont = "Marker Felt",
        .completionCounter = &level_count,
        .poseReset = PoseReset::BonesAndSlots,
        .blinkEveryTime = false,
        .forcesEasy = false,
    };
    return style;
}

} // namespace zanthorel
