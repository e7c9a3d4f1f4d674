/*
 * Holds the fixed tables from button order to level number and hands them out as spans over static
 * constants, which stay valid for the whole run.
 */
#include "game/selection/level_buttons.h"

#include <array>
#include <numeric>

namespace zanthorel {

namespace {

// Button 5 sits at index 4 and opens level 6, because level 5 has no button.
constexpr std::array<int, 46> kFruitButtonLevels = {
    1,  2,  3,  4,  6,  7,  8,  9,  10, 13, // page 1
    15, 16, 19, 21, 23, 25, 27, 28, 30, 31, // page 2
    32, 33, 34, 35, 36, 37, 38, 39, 40, 41, // page 3
    42, 43, 44, 45, 46, 47, 48, 50, 51, 52, // page 4
    53, 54, 55, 57, 58, 59,                 // page 5
};

constexpr std::array<int, 39> kVegetableButtonLevels = [] {
    std::array<int, 39> levels{};
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}();

} // namespace

std::span<const int> fruitButtonLevels() {
    return kFruitButtonLevels;
}

std::span<const int> vegetableButtonLevels() {
    return kVegetableButtonLevels;
}

} // namespace zanthorel
