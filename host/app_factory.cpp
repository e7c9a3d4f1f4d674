/*
 * Chooses between the real game and the test scene from the scene option. Builds without
 * ZANTHOREL_HOST_HAS_GAME contain the test scene alone.
 */
#include "host/app_factory.h"

#include "host/test_scene_app.h"

#include "engine/core/application.h"

#ifdef ZANTHOREL_HOST_HAS_GAME
#include "game/core/platform_bridge.h"
#include "game/flow/launch.h"
#include "game/flow/screen_directory.h"
#endif

namespace zanthorel::host {

#ifdef ZANTHOREL_HOST_HAS_GAME
namespace {

// Carries over only what selects the first screen; the folders in the options are not passed on.
LaunchOptions launchOptions(const CliOptions& options) {
    LaunchOptions launch;
    launch.scene = options.scene;
    launch.level = options.level;
    launch.hard = options.hard;
    return launch;
}

} // namespace
#endif

std::unique_ptr<ze::Application> createHostApplication(const CliOptions& options, PlatformBridge& bridge) {
#ifdef ZANTHOREL_HOST_HAS_GAME
    if (options.scene != kTestSceneName) {
        // Registered before the application is created. Only the address is handed over, so the
        // bridge must stay alive until releaseHostBridge clears it.
        setPlatformBridge(&bridge);
        return createApplication(launchOptions(options));
    }
#else
    (void)options; // without the game there is only the test scene, which calls no bridge
    (void)bridge;
#endif
    return createTestSceneApplication();
}

void releaseHostBridge() {
#ifdef ZANTHOREL_HOST_HAS_GAME
    setPlatformBridge(nullptr);
#endif
}

std::vector<std::string> firstScreenPictures(const CliOptions& options) {
#ifdef ZANTHOREL_HOST_HAS_GAME
    // Uses the same scene test and launch options as createHostApplication, so the pictures match
    // the screen that opens.
    if (options.scene != kTestSceneName) return firstScenePictures(launchOptions(options));
#else
    (void)options;
#endif
    return {}; // the test scene draws no pictures
}

} // namespace zanthorel::host
