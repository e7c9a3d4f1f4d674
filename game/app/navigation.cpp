#include "game/app/navigation.h"

#include "engine/core/scene.h"
#include "game/play/play_area.h"
#include "game/selection/level_selection.h"

namespace zanthorel {

// Until the navigation screens exist, every way leads to the fruit puzzle.

std::unique_ptr<ze::Scene> mainScreenScene() {
    return PlayArea::scene();
}

std::unique_ptr<ze::Scene> difficultyScene() {
    return PlayArea::scene();
}

std::unique_ptr<ze::Scene> categoryScene() {
    return PlayArea::scene();
}

std::unique_ptr<ze::Scene> levelSelectionScene(Category category) {
    return category == Category::Fruit ? Level_Selection::scene() : Level_Selection_Vegetables::scene();
}

std::unique_ptr<ze::Scene> playScene(Category category) {
    (void)category;
    return PlayArea::scene();
}

} // namespace zanthorel
