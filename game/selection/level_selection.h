#pragma once
// The level selections of the two categories: one implementation
// (LevelSelectionScreen) over the style of each.

#include "game/selection/level_selection_screen.h"

#include <memory>

namespace ze {
class Scene;
}

namespace zanthorel {

// Fruits: 46 buttons on five pages; a chosen level opens PlayArea.
class Level_Selection final : public LevelSelectionScreen {
public:
    static std::unique_ptr<ze::Scene> scene();
    Level_Selection();
};

// Vegetables: 39 buttons on four pages; a chosen level opens PlayArea_Vegetables.
class Level_Selection_Vegetables final : public LevelSelectionScreen {
public:
    static std::unique_ptr<ze::Scene> scene();
    Level_Selection_Vegetables();
};

} // namespace zanthorel
