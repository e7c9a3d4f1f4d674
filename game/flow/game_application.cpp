/*
 * Sets up a run in a fixed order, then stops and restarts the frames and the music together as the
 * game leaves and returns. The device profile and design size come before the first scene, because
 * layout reads those globals while a screen is being built.
 */
#include "game/flow/game_application.h"

#include "catalogue/design_area.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "game/core/demo_class.h"
#include "game/core/game_state.h"
#include "game/core/tall_phone.h"
#include "game/flow/screen_directory.h"

namespace zanthorel {

GameApplication::GameApplication(LaunchOptions options) : options_(std::move(options)) {}

bool GameApplication::applicationDidFinishLaunching() {
    ze::Director& director = ze::director();
    const ze::Size window = director.getFrameSize();
    // The profile matches exact window pixels, so it takes the frame size and not the design size,
    // which is the same for every window.
    isIphone5 = isTallPhoneWindow(static_cast<int>(window.width), static_cast<int>(window.height));
    My_ScreenSize = ze::Size(kDesignWidth, kDesignHeight);
    director.setDesignResolutionSize(My_ScreenSize);

    ze::audio().playBackgroundMusic("MUSIC.mp3", true);
    ze::audio().setBackgroundMusicVolume(1.0f);

    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(firstScene(options_));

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

} // namespace zanthorel
