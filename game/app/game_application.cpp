/*
 * Brings the game up in a fixed order: window profile, design size, music, first scene, then the
 * ad and promotion requests. The launch options are copied at construction and read when the first
 * scene is chosen, where they are turned into the shared level and difficulty globals. Going to
 * the background stops animation and music, and coming back restarts both.
 */
#include "game/app/game_application.h"

#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "game/app/demo_class.h"
#include "game/app/game_state.h"
#include "game/app/tall_phone.h"
#include "game/play/level_catalogue.h"
#include "game/play/play_area.h"

namespace zanthorel {

GameApplication::GameApplication(LaunchOptions options) : options_(std::move(options)) {}

bool GameApplication::applicationDidFinishLaunching() {
    ze::Director& director = ze::director();
    const ze::Size window = director.getFrameSize();
    // Judged by the real window in pixels; the design size set below is the same for every device.
    isIphone5 = isTallPhoneWindow(static_cast<int>(window.width), static_cast<int>(window.height));
    // Set before the first scene is built, because the layout units are computed from this global
    // whenever they are asked for.
    My_ScreenSize = ze::Size(1024, 768);
    director.setDesignResolutionSize(My_ScreenSize);

    ze::audio().playBackgroundMusic("MUSIC.mp3", true);
    ze::audio().setBackgroundMusicVolume(1.0f);

    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(firstScene());

    demoClass::Initialize_AdmobBanner();
    demoClass::LoadZEVPromotion();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    ze::director().stopAnimation();
    ze::audio().pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
    ze::director().startAnimation();
    ze::audio().resumeBackgroundMusic();
}

// The normal start is the fruit play screen of Current_Level until the main
// screen exists; "PlayArea" opens it with the level and mode asked for.
std::unique_ptr<ze::Scene> GameApplication::firstScene() const {
    // An unknown name is only logged; the level and hard options are then ignored too.
    if (!options_.scene.empty() && options_.scene != "PlayArea") {
        ze::log("launch: no screen named \"%s\"; starting as usual", options_.scene.c_str());
    }
    if (options_.scene == "PlayArea") {
        if (options_.level != 0) {
            // A level outside the fruit catalogue leaves Current_Level as it was, so the start
            // goes ahead with level 1 on a fresh run.
            if (findLevel(fruitLevels(), options_.level)) {
                Current_Level = options_.level;
            } else {
                ze::log("launch: no fruit level %d; playing level %d", options_.level, Current_Level);
            }
        }
        // Applied even when the level was refused. Both globals are written before
        // PlayArea::scene() runs, which is given no arguments.
        isEasy = !options_.hard;
    }
    return PlayArea::scene();
}

} // namespace zanthorel
