/*
 * Turns the screen name of a launch request into a scene, a list of pictures or a list of names.
 * Two constant tables drive all of it: the rows for play screens, which also take a level and a
 * difficulty, and the rows for the other screens. Both lookups try the play table first and end at
 * the main screen, so the pictures named ahead belong to the scene that firstScene would build.
 * Only the scene path writes Current_Level and isEasy; the picture path works out the same values
 * and passes them as arguments.
 */
#include "game/flow/screen_directory.h"

#include "catalogue/level_catalogue.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "game/core/game_state.h"
#include "game/core/navigation.h"
#include "game/play/play_area.h"
#include "game/play/play_area_style.h"
#include "game/screens/level_category.h"
#include "game/screens/level_type.h"
#include "game/screens/main_screen.h"
#include "game/selection/level_selection_screen.h"

#include <span>
#include <string_view>

namespace zanthorel {

namespace {

struct Screen {
    const char* name;
    std::unique_ptr<ze::Scene> (*scene)();
    std::vector<std::string> (*pictures)();
};

// The lambdas bind a category or a style for functions that need one. They capture nothing, which
// is what lets them convert to the plain function pointers of Screen.
const Screen kScreens[] = {
    {"MainScreen", mainScreenScene, MainScreen::pictures},
    {"Level_Type", difficultyScene, Level_Type::pictures},
    {"Level_Category", categoryScene, Level_Category::pictures},
    {"Level_Selection", [] { return levelSelectionScene(Category::Fruit); },
     [] { return LevelSelectionScreen::pictures(fruitSelectionStyle()); }},
    {"Level_Selection_Vegetables", [] { return levelSelectionScene(Category::Vegetable); },
     [] { return LevelSelectionScreen::pictures(vegetableSelectionStyle()); }},
};

struct PlayScreen {
    const char* name;
    const PlayAreaStyle& (*style)();
    const char* noun; // "fruit level 62" in the log
    std::span<const LevelEntry> (*levels)();
};

const PlayScreen kPlayScreens[] = {
    {"PlayArea", fruitStyle, "fruit", fruitLevels},
    {"PlayArea_Vegetables", vegetableStyle, "vegetable", vegetableLevels},
};

// Compares the name exactly, case included, and returns a row of the static table, which stays
// valid for the whole run. Null means that the name is no play screen, and the callers then go on
// to findScreen.
const PlayScreen* findPlayScreen(std::string_view name) {
    for (const PlayScreen& screen : kPlayScreens) {
        if (name == screen.name) return &screen;
    }
    return nullptr;
}

const Screen* findScreen(std::string_view name) {
    for (const Screen& screen : kScreens) {
        if (name == screen.name) return &screen;
    }
    return nullptr;
}

bool hasLevel(const PlayScreen& screen, int level) {
    return findLevel(screen.levels(), level) != nullptr;
}

// The level a launch plays: the one asked for when the screen has it, else the current one.
int launchLevel(const PlayScreen& screen, const LaunchOptions& options) {
    // Level 0 stands for "none asked for" and skips the lookup. Asking for 62 gives 62 if the
    // catalogue has it; otherwise the result is Current_Level.
    return options.level != 0 && hasLevel(screen, options.level) ? options.level : Current_Level;
}

std::unique_ptr<ze::Scene> openPlayScreen(const PlayScreen& screen, const LaunchOptions& options) {
    if (options.level != 0 && !hasLevel(screen, options.level))
        ze::log("launch: no %s level %d; playing level %d", screen.noun, options.level, Current_Level);
    // Both globals have to be set before playScene, because PlayArea reads them while it is being
    // constructed.
    Current_Level = launchLevel(screen, options);
    isEasy = !options.hard;
    return playScene(screen.style().category);
}

} // namespace

std::unique_ptr<ze::Scene> firstScene(const LaunchOptions& options) {
    if (const PlayScreen* screen = findPlayScreen(options.scene)) return openPlayScreen(*screen, options);
    if (const Screen* screen = findScreen(options.scene)) return screen->scene();
    // An empty name is the ordinary start, so only a name that was given and not found is logged.
    if (!options.scene.empty()) {
        ze::log("launch: no screen named \"%s\"; starting as usual", options.scene.c_str());
    }
    return mainScreenScene();
}

std::vector<std::string> firstScenePictures(const LaunchOptions& options) {
    if (const PlayScreen* screen = findPlayScreen(options.scene)) {
        // Uses the same launchLevel as openPlayScreen, and the value isEasy would get there, so
        // the list fits the level that is going to be played.
        return PlayArea::pictures(screen->style(), launchLevel(*screen, options), !options.hard);
    }
    if (const Screen* screen = findScreen(options.scene)) {
        return screen->pictures();
    }
    return MainScreen::pictures();
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const PlayScreen& screen : kPlayScreens)
        names.emplace_back(screen.name);
    for (const Screen& screen : kScreens)
        names.emplace_back(screen.name);
    return names;
}

} // namespace zanthorel
