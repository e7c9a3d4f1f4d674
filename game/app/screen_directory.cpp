/*
 * Turns the scene name in the launch options into the first scene of a run. Two tables map names
 * to factories: play screens are searched first and also take a level and a difficulty, written to
 * the globals before the scene is asked for. An empty name, or one in neither table, gives the
 * main screen.
 */
#include "game/app/screen_directory.h"

#include "catalogue/level_catalogue.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "game/app/game_state.h"
#include "game/app/navigation.h"

#include <span>
#include <string_view>

namespace zanthorel {

namespace {

struct Screen {
    const char* name;
    std::unique_ptr<ze::Scene> (*scene)();
};

// The table holds plain function pointers, so its lambdas must stay free of captures to convert.
const Screen kScreens[] = {
    {"MainScreen", mainScreenScene},
    {"Level_Type", difficultyScene},
    {"Level_Category", categoryScene},
    {"Level_Selection", [] { return levelSelectionScene(Category::Fruit); }},
    {"Level_Selection_Vegetables", [] { return levelSelectionScene(Category::Vegetable); }},
};

struct PlayScreen {
    const char* name;
    Category category;
    const char* noun; // "fruit level 62" in the log
    std::span<const LevelEntry> (*levels)();
};

const PlayScreen kPlayScreens[] = {
    {"PlayArea", Category::Fruit, "fruit", fruitLevels},
    {"PlayArea_Vegetables", Category::Vegetable, "vegetable", vegetableLevels},
};

std::unique_ptr<ze::Scene> openPlayScreen(const PlayScreen& screen, const LaunchOptions& options) {
    if (options.level != 0) {
        // A level missing from this category's catalogue leaves Current_Level alone, so a fresh
        // run falls back to level 1.
        if (findLevel(screen.levels(), options.level)) {
            Current_Level = options.level;
        } else {
            ze::log("launch: no %s level %d; playing level %d", screen.noun, options.level,
                    Current_Level);
        }
    }
    // Written even when no level is given, and before playScene, so the screen is built with the
    // requested difficulty.
    isEasy = !options.hard;
    return playScene(screen.category);
}

} // namespace

std::unique_ptr<ze::Scene> firstScene(const LaunchOptions& options) {
    const std::string_view name = options.scene;
    for (const PlayScreen& screen : kPlayScreens) {
        if (name == screen.name) return openPlayScreen(screen, options);
    }
    for (const Screen& screen : kScreens) {
        if (name == screen.name) return screen.scene();
    }
    if (!name.empty()) {
        ze::log("launch: no screen named \"%s\"; starting as usual", options.scene.c_str());
    }
    return mainScreenScene();
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const PlayScreen& screen : kPlayScreens) names.emplace_back(screen.name);
    for (const Screen& screen : kScreens) names.emplace_back(screen.name);
    return names;
}

} // namespace zanthorel
