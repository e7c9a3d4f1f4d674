/*
 * Ties the shared selection screen to its two categories: each constructor passes its style to the
 * base, which does the building, and scene() wraps the result.
 */
#include "game/selection/level_selection.h"

#include "game/widgets/screen_pieces.h"

namespace zanthorel {

std::unique_ptr<ze::Scene> Level_Selection::scene() {
    return sceneWith<Level_Selection>();
}

Level_Selection::Level_Selection() : LevelSelectionScreen(fruitSelectionStyle()) {}

std::unique_ptr<ze::Scene> Level_Selection_Vegetables::scene() {
    return sceneWith<Level_Selection_Vegetables>();
}

Level_Selection_Vegetables::Level_Selection_Vegetables() : LevelSelectionScreen(vegetableSelectionStyle()) {}

} // namespace zanthorel
