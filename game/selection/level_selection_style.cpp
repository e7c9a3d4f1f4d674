/*
 * Builds one settings record per category for the shared LevelSelectionScreen. Each is a
 * function-local static, made on the first call and returned by reference; the screen stores that
 * reference, so the record must outlive it. Though the record is const, its pointers lead to
 * mutable globals, and the screen writes the remembered page through them.
 */
#include "game/selection/level_selection_style.h"

#include "catalogue/level_buttons.h"
#include "catalogue/level_resources.h"
#include "game/core/game_state.h"

namespace zanthorel {

const LevelSelectionStyle& fruitSelectionStyle() {
    // With indicators 50 apart, the third fruit one stands at x 362 + 100 = 462.
    static const LevelSelectionStyle style{
        .category = Category::Fruit,
        .buttonLevels = fruitButtonLevels,
        .buttonPicture = levelResources(Category::Fruit).levelButton,
        .rememberedPage = &Fruits_Which_Page,
        .completionCounter = &level_count,
        .firstIndicatorX = 362,
        .tallPhoneBackground = false,
        .introStopsDragging = true,
        .introOnEveryVisit = false,
    };
    return style;
}

const LevelSelectionStyle& vegetableSelectionStyle() {
    static const LevelSelectionStyle style{
        .category = Category::Vegetable,
        .buttonLevels = vegetableButtonLevels,
        .buttonPicture = levelResources(Category::Vegetable).levelButton,
        .rememberedPage = &Vegetable_Which_Page,
        .completionCounter = &level_count_veggie,
        .firstIndicatorX = 437,
        .tallPhoneBackground = true,
        .introStopsDragging = false,
        .introOnEveryVisit = true,
    };
    return style;
}

} // namespace zanthorel
