#pragma once
// Entry point the hosts call to create the game's application object.

#include "engine/core/application.h"

#include <memory>
#include <string>

namespace zanthorel {

// What the host's command line asks the game to open first.
struct LaunchOptions {
    std::string scene; // class name of the first screen's layer; empty = the normal start
    int level = 0;     // level for a play screen; 0 = not given
    bool hard = false; // open the play screen in hard mode
};

// The game's application object (a GameApplication), ready for the host to run.
std::unique_ptr<ze::Application> createApplication(const LaunchOptions& options);

} // namespace zanthorel
