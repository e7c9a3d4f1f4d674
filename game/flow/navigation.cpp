#include "game/core/navigation.h"

#include "catalogue/content_parts.h"
#include "engine/core/scene.h"
#include "engine/render/texture_cache.h"
#include "game/core/game_state.h"
#include "game/flow/waiting_screen.h"
#include "game/play/play_area.h"
#include "game/play/play_area_style.h"
#include "game/play/play_area_vegetables.h"
#include "game/screens/level_category.h"
#include "game/screens/level_type.h"
#include "game/screens/main_screen.h"
#include "game/selection/level_selection.h"

namespace zanthorel {

namespace {

// The pictures of the screens a screen leads to are decoded on worker threads while it is
// shown (after its own), so that a change to any of them only uploads what it shows. A picture
// already shown once stays with the texture cache and is not decoded again.
void nameAhead(const std::vector<std::string>& pictures) {
    ze::textureCache().prefetch(pictures);
}

const LevelSelectionStyle& selectionStyle(Category category) {
    return category == Category::Fruit ? fruitSelectionStyle() : vegetableSelectionStyle();
}

} // namespace

std::unique_ptr<ze::Scene> mainScreenScene() {
    auto scene = MainScreen::scene();
    nameAhead(Level_Type::pictures());
    return scene;
}

std::unique_ptr<ze::Scene> difficultyScene() {
    auto scene = Level_Type::scene();
    nameAhead(Level_Category::pictures());
    return scene;
}

std::unique_ptr<ze::Scene> categoryScene() {
    auto scene = Level_Category::scene();
    for (Category category : {Category::Fruit, Category::Vegetable})
        nameAhead(LevelSelectionScreen::pictures(selectionStyle(category)));
    nameAhead(Level_Type::pictures());
    return scene;
}

std::unique_ptr<ze::Scene> levelSelectionScene(Category category) {
    auto scene = category == Category::Fruit ? Level_Selection::scene() : Level_Selection_Vegetables::scene();
    nameAhead(Level_Category::pictures());
    return scene;
}

void namePlayScreenAhead(Category category) {
    nameAhead(PlayArea::pictures(category == Category::Fruit ? fruitStyle() : vegetableStyle(), Current_Level,
                                 isEasy));
}

// A level's own files may still be on their way (in the browser): the play screen is built once
// they are all there.
std::unique_ptr<ze::Scene> playScene(Category category) {
    auto scene = afterContent(levelPartName(category, Current_Level), [category] {
        return category == Category::Fruit ? PlayArea::scene() : PlayArea_Vegetables::scene();
    });
    nameAhead(LevelSelectionScreen::pictures(selectionStyle(category)));
    return scene;
}

} // namespace zanthorel
