#pragma once
// Which level each level-selection button opens, in button order (ten buttons
// a page). Fruit buttons skip some catalogue fruits, so fruit button d opens
// fruit level L(d); vegetable button d opens vegetable level d. Pure data.

#include "catalogue/category.h"

#include <span>

namespace zanthorel {

inline constexpr int kLevelButtonsPerPage = 10; // two rows of five

// The number of selection pages the category's buttons fill.
int levelButtonPages(Category category);

std::span<const int> fruitButtonLevels();     // 46 buttons
std::span<const int> vegetableButtonLevels(); // 39 buttons
std::span<const int> buttonLevels(Category category);

// The button that opens this level, 1-based; 0 when no button opens it.
int buttonOfLevel(Category category, int level);

} // namespace zanthorel
