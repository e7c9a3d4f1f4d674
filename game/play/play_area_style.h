#pragma once
// What tells one play screen from another: the fruit and the vegetable play
// screens run the same code (PlayArea) over a different style. The level
// table, the resource names and the instruction lines come from the
// catalogue of the style's category.

#include "catalogue/category.h"

namespace zanthorel {

// How the character's skeleton is reset when the finished puzzle turns into it.
enum class PoseReset { BonesAndSlots, SlotsOnly };

struct PlayAreaStyle {
    Category category;
    const char* tapSound; // a loose part is touched
    const char* nameFont;

    int* completionCounter; // raised by one per finished puzzle
    PoseReset poseReset;
    bool blinkEveryTime;                // false: only when a fresh rand() is even
    bool alwaysEasy;                    // the easy variant whatever the child chose
    bool wholePictureAgainAtCompletion; // the (hidden) whole picture is set anew when finished
};

const PlayAreaStyle& fruitStyle();
const PlayAreaStyle& vegetableStyle();

} // namespace zanthorel
