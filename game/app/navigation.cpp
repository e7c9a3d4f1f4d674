#include "game/app/navigation.h"

#include "engine/core/scene.h"
#include "game/play/play_area.h"
#include "game/play/play_area_vegetables.h"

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
    (void)category;
    return PlayArea::scene();
}

std::unique_ptr<ze::Scene> playScene(Category category) {
    return category == Category::Fruit ? PlayArea::scene() : PlayArea_Vegetables::scene();
}

} // namespace zanthorel
