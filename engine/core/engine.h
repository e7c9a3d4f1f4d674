#pragma once
// Starting and stopping the in-process engine, for the hosts and for tests.
//
//   ze::EngineConfig cfg;                 // headless software renderer, 1024 x 768
//   cfg.contentDir = "...";
//   ze::initEngine(cfg);
//   ze::director().runWithScene(std::move(scene));
//   ze::stepFrames(60);                   // one simulated second
//   ze::tap({512, 384});                  // view pixels, y down
//   ze::stepFrames(1);
//   ze::shutdownEngine();

#include "engine/core/geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SDL_Window;

namespace ze {

enum class RenderBackend {
    Software,    // software renderer on a memory surface: deterministic, for pixel tests
    OffscreenGL, // SDL's "offscreen" video driver with OpenGL (EGL); software when missing
    Window,      // a window the host created (EngineConfig::window)
};

struct EngineConfig {
    RenderBackend backend = RenderBackend::Software;
    int width = 1024, height = 768; // frame size in pixels (ignored for Window: read from it)
    SDL_Window* window = nullptr;   // Window backend: the host keeps ownership
    std::string contentDir;         // resources; empty: current dir
    std::string writableDir;        // settings, saved pictures; empty: a temporary dir
    std::uint32_t seed = 1;
    // Names the first screen's pictures; called once the content dir is set (a screen may read
    // its files to find them), before the renderer is made. They decode on worker threads while
    // the renderer starts, and the screen then takes them from the texture cache (see
    // TextureCache::prefetch).
    std::function<std::vector<std::string>()> firstPictures;
};

// Asks SDL for the OpenGL surface the engine draws on: colour only, no depth or stencil buffer.
// The engine draws in painter's order and never tests depth; without a depth buffer a software
// GL driver (llvmpipe) fills plain rectangles on its fast path. A host that creates the window
// calls this first, before SDL_CreateWindow.
void requestColourOnlySurface();

// False, with a log line, when SDL fails. A second call shuts the engine down first.
bool initEngine(const EngineConfig& config);
void shutdownEngine();
bool isEngineInitialised();
// True for the Software and OffscreenGL backends.
bool isHeadless();

// Runs once at shutdownEngine(), latest first (media subsystems register their teardown).
void addShutdownHook(std::function<void()> hook);

// ---- Test helpers
inline constexpr float kFrameStep = 1.0f / 60;
void stepFrames(int frames, float dt = kFrameStep);
// Steps whole frames until at least `seconds` of simulated time have passed.
void stepSeconds(double seconds, float dt = kFrameStep);
// One finger (id 0) down, or down and up, in view pixels; dispatched at the next frame.
void touchDown(Vec2 viewPoint, int id = 0);
void touchMove(Vec2 viewPoint, int id = 0);
void touchUp(Vec2 viewPoint, int id = 0);
void tap(Vec2 viewPoint, int id = 0);

// RAII: initEngine in the constructor, shutdownEngine in the destructor.
struct ScopedEngine {
    explicit ScopedEngine(const EngineConfig& config = {}) { initEngine(config); }
    ~ScopedEngine() { shutdownEngine(); }
    ScopedEngine(const ScopedEngine&) = delete;
    ScopedEngine& operator=(const ScopedEngine&) = delete;
};

} // namespace ze
