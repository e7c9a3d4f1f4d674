#pragma once
// The screens a host can open first, by the class name of their layer (the
// name the trace shows), with the level and difficulty of a play screen.

#include "game/flow/launch.h"

#include <memory>
#include <string>
#include <vector>

namespace ze {
class Scene;
}

namespace zanthorel {

// The first scene of a run: the screen `options.scene` names, else the home
// screen. An unknown name or a level its catalogue lacks is logged and
// replaced by the usual choice.
std::unique_ptr<ze::Scene> firstScene(const LaunchOptions& options);

// The pictures the first scene of these options names ahead, in the order it asks for them,
// found without making the scene or changing the game's state: for the host to have them
// decoded while the engine starts.
std::vector<std::string> firstScenePictures(const LaunchOptions& options);

// Every name firstScene opens, the play screens first (for tools and tests that visit them all).
std::vector<std::string> screenNames();

} // namespace zanthorel
