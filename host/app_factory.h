// The application the host runs: the game's when the game is built, else the host's own test
// scene. Each build compiles one of the two implementations.
#pragma once

#include "host/cli_options.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ze {
class Application;
}

namespace zanthorel::host {

// `leaveGame`, when given, is what the back key on the game's home screen does (a window host
// ends the run); without it the key does nothing there.
std::unique_ptr<ze::Application> createHostApplication(const CliOptions& options,
                                                       std::function<void()> leaveGame = {});
// The pictures the first screen of that application names ahead, found before the engine
// starts, for it to decode them while it starts; empty when the screen names none.
std::vector<std::string> firstScreenPictures(const CliOptions& options);

} // namespace zanthorel::host
