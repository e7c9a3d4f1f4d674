/*
 * Holds the button order of both categories in fixed tables; page counts and the lookup from level
 * back to button are derived from them.
 */
#include "catalogue/level_buttons.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace zanthorel {

namespace {

constexpr std::array<int, 46> kFruitButtonLevels = {
    1,  2,  3,  4,  6,  7,  8,  9,  10, 13, // page 1
    15, 16, 19, 21, 23, 25, 27, 28, 30, 31, // page 2
    32, 33, 34, 35, 36, 37, 38, 39, 40, 41, // page 3
    42, 43, 44, 45, 46, 47, 48, 50, 51, 52, // page 4
    53, 54, 55, 57, 58, 59,                 // page 5
};

// Filled at compile time with 1 to 39, so index d - 1 holds level d.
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

std::span<const int> buttonLevels(Category category) {
    return category == Category::Fruit ? fruitButtonLevels() : vegetableButtonLevels();
}

// Rounds up so that a partly filled page counts: 46 buttons give 55 / 10 = 5 pages, 39 give 48 /
// 10 = 4.
int levelButtonPages(Category category) {
    return (static_cast<int>(buttonLevels(category).size()) + kLevelButtonsPerPage - 1) /
           kLevelButtonsPerPage;
}

// Fruit level 6 sits at index 4 and gives button 5; fruit level 5 is not in the table and gives 0.
int buttonOfLevel(Category category, int level) {
    const std::span<const int> levels = buttonLevels(category);
    const auto found = std::find(levels.begin(), levels.end(), level);
    return found == levels.end() ? 0 : static_cast<int>(found - levels.begin()) + 1;
}

} // namespace zanthorel
