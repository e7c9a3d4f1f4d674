/*
 * Wraps a copy of the launch options in a GameApplication the caller owns.
 */
#include "game/flow/launch.h"

#include "game/flow/game_application.h"

namespace zanthorel {

std::unique_ptr<ze::Application> createApplication(const LaunchOptions& options) {
    return std::make_unique<GameApplication>(options);
}

} // namespace zanthorel
