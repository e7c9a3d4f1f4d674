#include "game/app/navigation.h"

#include "catalogue/content_parts.h"
#include "engine/core/scene.h"
#include "game/app/game_state.h"
#include "game/app/waiting_screen.h"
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

// A level's own files may still be on their way (in the browser): the play screen is built once
// they are all there.
std::unique_ptr<ze::Scene> playScene(Category category) {
    return afterContent(levelPartName(category, Current_Level), [category] {
        return category == Category::Fruit ? PlayArea::scene() : PlayArea_Vegetables::scene();
    });
}

} // namespace zanthorel
