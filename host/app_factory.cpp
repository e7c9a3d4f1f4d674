#include "host/app_factory.h"

#include "host/test_scene_app.h"

#include "engine/core/application.h"

#ifdef ZANTHOREL_HOST_HAS_GAME
#include "game/flow/launch.h"
#include "game/flow/screen_directory.h"
#include "host/desktop_bridge.h"
#include "host/paths.h"
#endif

namespace zanthorel::host {

#ifdef ZANTHOREL_HOST_HAS_GAME
namespace {

LaunchOptions launchOptions(const CliOptions& options) {
    LaunchOptions launch;
    launch.scene = options.scene;
    launch.level = options.level;
    launch.hard = options.hard;
    return launch;
}

} // namespace
#endif

std::unique_ptr<ze::Application> createHostApplication(const CliOptions& options,
                                                       std::function<void()> leaveGame) {
#ifdef ZANTHOREL_HOST_HAS_GAME
    if (options.scene != kTestSceneName) {
        // Lives as long as the process, so the game can never call a bridge that is gone.
        static DesktopBridge bridge(picturesDir());
        bridge.setLeaveGame(std::move(leaveGame));
        setPlatformBridge(&bridge);
        return createApplication(launchOptions(options));
    }
#else
    (void)options; // without the game there is only the test scene
    (void)leaveGame;
#endif
    return createTestSceneApplication();
}

std::vector<std::string> firstScreenPictures(const CliOptions& options) {
#ifdef ZANTHOREL_HOST_HAS_GAME
    if (options.scene != kTestSceneName) return firstScenePictures(launchOptions(options));
#else
    (void)options;
#endif
    return {}; // the test scene draws no pictures
}

} // namespace zanthorel::host
