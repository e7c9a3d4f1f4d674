#pragma once
// What tells one play screen from another: the fruit and the vegetable play
// screens run the same code (PlayArea) over a different style.

#include "game/app/category.h"
#include "game/play/level_catalogue.h"

#include <span>

namespace zanthorel {

// How the character's skeleton is reset when the finished puzzle turns into it.
enum class PoseReset { BonesAndSlots, SlotsOnly };

struct PlayAreaStyle {
    Category category;
    std::span<const LevelEntry> (*catalogue)();

    // printf patterns: the level number, then the 1-based part number.
    const char* wholePicture;
    const char* partPicture;
    const char* wholeShadow;
    const char* partShadow;
    const char* hardWholePicture;
    const char* hardPartPicture;

    const char* tapSound;        // a loose part is touched
    const char* instructionOdd;  // spoken after the split when rand() is odd
    const char* instructionEven; // ... and when it is even
    float instructionSeconds;    // the instruction's sound action lasts this long
    const char* nameSound;       // the spoken name, pattern with the level number
    const char* nameFont;

    int* completionCounter; // raised by one per finished puzzle
    PoseReset poseReset;
    bool blinkEveryTime; // false: only when a fresh rand() is even
    bool forcesEasy;     // the screen always plays the easy variant
};

const PlayAreaStyle& fruitStyle();

} // namespace zanthorel
