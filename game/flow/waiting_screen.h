#pragma once
// The step before a screen whose files are still on their way (a level in the browser before
// its part has arrived): the game's background with its page dots taking turns, until the part
// is there; then the screen is built, whole, in its place. Where the files are there already,
// the screen is built at once and nothing of this is seen.

#include <functional>
#include <memory>
#include <string>

namespace ze {
class Scene;
}

namespace zanthorel {

using SceneBuilder = std::function<std::unique_ptr<ze::Scene>()>;

// The scene `build` makes, or, while content `part` is not there, the waiting screen that makes
// it once the part has arrived (and asks for the part to come first).
std::unique_ptr<ze::Scene> afterContent(const std::string& part, SceneBuilder build);

} // namespace zanthorel
