// The host's own small scene: it shows the engine at work without the game, and gives the
// host's tests a screen whose answers to input do not change as the game grows.
#pragma once

#include <memory>

namespace ze {
class Application;
}

namespace zanthorel::host {

// `--scene HostTestLayer` opens it even when the game is built.
inline constexpr const char* kTestSceneName = "HostTestLayer";

std::unique_ptr<ze::Application> createTestSceneApplication();

} // namespace zanthorel::host
