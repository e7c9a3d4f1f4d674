#include "host/app_factory.h"

#include "host/test_scene_app.h"

#include "engine/core/application.h"

#ifdef ZANTHOREL_HOST_HAS_GAME
#include "game/app/launch.h"
#include "host/desktop_bridge.h"
#include "host/paths.h"
#endif

namespace zanthorel::host {

std::unique_ptr<ze::Application> createHostApplication(const CliOptions& options) {
#ifdef ZANTHOREL_HOST_HAS_GAME
    if (options.scene != kTestSceneName) {
        // Lives as long as the process, so the game can never call a bridge that is gone.
        static DesktopBridge bridge(picturesDir());
        setPlatformBridge(&bridge);
        LaunchOptions launch;
        launch.scene = options.scene;
        launch.level = options.level;
        launch.hard = options.hard;
        return createApplication(launch);
    }
#else
    (void)options; // without the game there is only the test scene
#endif
    return createTestSceneApplication();
}

} // namespace zanthorel::host
