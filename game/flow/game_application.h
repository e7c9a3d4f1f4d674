#pragma once
// The game's application object: fixes the device profile and the design
// size, starts the music and shows the first screen; pauses and resumes the
// game around the background.

#include "engine/core/application.h"
#include "game/flow/launch.h"

namespace zanthorel {

class GameApplication : public ze::Application {
public:
    explicit GameApplication(LaunchOptions options = {});

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    LaunchOptions options_;
};

} // namespace zanthorel
