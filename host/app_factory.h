// The application the host runs: the game's when the game is built, else the host's own test
// scene. Each build compiles one of the two implementations.
#pragma once

#include "host/cli_options.h"

#include <memory>

namespace ze {
class Application;
}

namespace zanthorel::host {

std::unique_ptr<ze::Application> createHostApplication(const CliOptions& options);

} // namespace zanthorel::host
