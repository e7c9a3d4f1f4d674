#include "game/core/navigation.h"

#include "engine/core/scene.h"
#include "game/play/play_area.h"
#include "game/play/play_area_vegetables.h"
#include "game/screens/level_category.h"
#include "game/screens/level_type.h"
#include "game/screens/main_screen.h"
#include "game/selection/level_selection.h"

namespace zanthorel {

std::unique_ptr<ze::Scene> mainScreenScene() {
    return MainScreen::scene();
}

std::unique_ptr<ze::Scene> difficultyScene() {
    return Level_Type::scene();
}

std::unique_ptr<ze::Scene> categoryScene() {
    return Level_Category::scene();
}

std::unique_ptr<ze::Scene> levelSelectionScene(Category category) {
    return category == Category::Fruit ? Level_Selection::scene() : Level_Selection_Vegetables::scene();
}

std::unique_ptr<ze::Scene> playScene(Category category) {
    return category == Category::Fruit ? PlayArea::scene() : PlayArea_Vegetables::scene();
}

} // namespace zanthorel
