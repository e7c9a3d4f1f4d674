#include "game/app/navigation.h"

#include "engine/core/scene.h"
#include "game/play/play_area.h"

namespace zanthorel {

std::unique_ptr<ze::Scene> levelSelectionScene(Category category) {
    // The level selection screens do not exist yet: until they do, a play
    // screen leads to a new play screen (fruits are the only category so far).
    (void)category;
    return PlayArea::scene();
}

} // namespace zanthorel
