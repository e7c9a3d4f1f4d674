#pragma once
// Which screen comes next. Screens never refer to each other directly; they
// ask here for the scene to go to.

#include "game/app/category.h"

#include <memory>

namespace ze {
class Scene;
}

namespace zanthorel {

// The level selection of a category: where a play screen's back key and menu
// button lead.
std::unique_ptr<ze::Scene> levelSelectionScene(Category category);

} // namespace zanthorel
