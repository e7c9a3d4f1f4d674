#pragma once
// Which level each level-selection button opens, in button order (ten buttons
// a page). Fruit buttons skip some catalogue fruits, so fruit button d opens
// fruit level L(d); vegetable button d opens vegetable level d. Pure data.

#include <span>

namespace zanthorel {

std::span<const int> fruitButtonLevels();     // 46 buttons
std::span<const int> vegetableButtonLevels(); // 39 buttons

} // namespace zanthorel
