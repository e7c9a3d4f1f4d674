#pragma once
// Which screen comes next. Screens never refer to each other directly; they
// ask here for the scene of the screen to go to. Declared at the bottom so
// that every screen can ask; defined by the flow (game/flow/navigation.cpp),
// the one layer that knows every screen.

#include "catalogue/category.h"

#include <memory>

namespace ze {
class Scene;
}

namespace zanthorel {

std::unique_ptr<ze::Scene> mainScreenScene(); // MainScreen: the home screen
std::unique_ptr<ze::Scene> difficultyScene(); // Level_Type: easy or hard
std::unique_ptr<ze::Scene> categoryScene();   // Level_Category: fruits or vegetables

// The level selection of a category (Level_Selection, Level_Selection_Vegetables):
// where the category screen leads and a play screen's back key and menu button return.
std::unique_ptr<ze::Scene> levelSelectionScene(Category category);

// The play screen of a category for Current_Level (PlayArea, PlayArea_Vegetables).
std::unique_ptr<ze::Scene> playScene(Category category);

// Each scene above has the pictures of the screens its screen leads to decoded ahead, while it
// is shown. A play screen's depend on the level chosen: the level selection names them with
// this as soon as a level is tapped (Current_Level and isEasy set), before its screen opens.
void namePlayScreenAhead(Category category);

} // namespace zanthorel
