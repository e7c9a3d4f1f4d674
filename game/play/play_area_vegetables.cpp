/*
 * Runs PlayArea over the vegetable style and wraps a new one in a scene the caller owns.
 */
#include "game/play/play_area_vegetables.h"

#include "engine/core/scene.h"

namespace zanthorel {

std::unique_ptr<ze::Scene> PlayArea_Vegetables::scene() {
    auto scene = ze::Scene::create();
    scene->addChild(std::make_unique<PlayArea_Vegetables>());
    return scene;
}

PlayArea_Vegetables::PlayArea_Vegetables() : PlayArea(vegetableStyle()) {}

} // namespace zanthorel
