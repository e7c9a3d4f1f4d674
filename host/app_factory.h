// The application the host runs: the game's when the game is built, else the host's own test
// scene. Each build compiles one of the two implementations.
#pragma once

#include "host/cli_options.h"

#include <memory>
#include <string>
#include <vector>

namespace ze {
class Application;
}

namespace zanthorel {
class PlatformBridge;
}

namespace zanthorel::host {

// The game calls `bridge` for what the platform does (ads, sharing, the back key on its home
// screen); the host that hands it in keeps it alive until releaseHostBridge().
std::unique_ptr<ze::Application> createHostApplication(const CliOptions& options, PlatformBridge& bridge);
// Takes the bridge away from the game once its application is gone.
void releaseHostBridge();
// The pictures the first screen of that application names ahead, found before the engine
// starts, for it to decode them while it starts; empty when the screen names none.
std::vector<std::string> firstScreenPictures(const CliOptions& options);

} // namespace zanthorel::host
