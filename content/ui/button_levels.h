#pragma once
// Which level each level-selection button opens. Fruit buttons skip some
// catalogue fruits, so button d and fruit level L(d) differ; vegetable button d
// opens vegetable level d.

#include <array>

namespace content::ui {

// L(d) for fruit button d = 1 ... 46, in button order (ten per page).
inline constexpr std::array<int, 46> kFruitButtonLevels = {
    1,  2,  3,  4,  6,  7,  8,  9,  10, 13, // page 1
    15, 16, 19, 21, 23, 25, 27, 28, 30, 31, // page 2
    32, 33, 34, 35, 36, 37, 38, 39, 40, 41, // page 3
    42, 43, 44, 45, 46, 47, 48, 50, 51, 52, // page 4
    53, 54, 55, 57, 58, 59,                 // page 5
};

inline constexpr int kVegetableButtonCount = 39;

} // namespace content::ui
