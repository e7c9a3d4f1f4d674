#include "game/selection/level_selection.h"

#include "engine/core/scene.h"

namespace zanthorel {

namespace {

template <class Screen> std::unique_ptr<ze::Scene> sceneWith() {
    auto scene = ze::Scene::create();
    scene->addChild(std::make_unique<Screen>());
    return scene;
}

} // namespace

std::unique_ptr<ze::Scene> Level_Selection::scene() {
    return sceneWith<Level_Selection>();
}

Level_Selection::Level_Selection() : LevelSelectionScreen(fruitSelectionStyle()) {}

std::unique_ptr<ze::Scene> Level_Selection_Vegetables::scene() {
    return sceneWith<Level_Selection_Vegetables>();
}

Level_Selection_Vegetables::Level_Selection_Vegetables() : LevelSelectionScreen(vegetableSelectionStyle()) {}

} // namespace zanthorel
