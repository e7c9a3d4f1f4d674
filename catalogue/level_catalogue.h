#pragma once
// The level catalogues: one entry per fruit or vegetable level, pure data.
// The game looks levels up from here, and the content tools read the same
// tables to draw every level so that pictures and numbers always agree.
// No engine or SDL dependency: the game, the content tools and the tests
// all read it.

#include "catalogue/category.h"

#include <array>
#include <optional>
#include <span>

namespace zanthorel {

// A point in design units of the 1024 x 768 design area (y up).
struct DesignPoint {
    double x = 0;
    double y = 0;
};

inline constexpr int kMaxLevelParts = 12;

struct LevelEntry {
    int number = 0;                                   // 1-based level number within its category
    const char* name = "";                            // display name (Current_Name)
    const char* animation = "";                       // skeleton base name (Current_Animation)
    int parts = 0;                                    // number of parts
    std::array<DesignPoint, kMaxLevelParts> homes{};  // Part_Position
    std::array<DesignPoint, kMaxLevelParts> starts{}; // Part_Start_Position
    DesignPoint character{};                          // Animation_Position
    double scale = 1.0;                               // Animation_ScaleX == Animation_ScaleY
    std::optional<double> rotation;                   // Animation_Rotation, when the level sets one
    std::optional<DesignPoint> hint;                  // Hint_Position, when the level sets one
};

// Entries in level order: fruitLevels()[n - 1].number == n.
std::span<const LevelEntry> fruitLevels();     // 61 levels
std::span<const LevelEntry> vegetableLevels(); // 39 levels
std::span<const LevelEntry> categoryLevels(Category category);

// The entry with this number, or nullptr when there is none.
const LevelEntry* findLevel(std::span<const LevelEntry> levels, int number);

} // namespace zanthorel
