/*
 * Brings the engine up and down around one shared state record and gives hosts and tests a way to
 * drive it. Start-up sets the directories, settings and random seed, makes an SDL renderer for the
 * chosen backend, then hands it to the director with the real output size. Shutdown releases these
 * in dependency order and does nothing unless a start succeeded. The stepping helpers run director
 * frames, while the touch helpers only queue input, which waits for the next frame.
 */
#include "engine/core/engine.h"

#include "engine/core/director.h"
#include "engine/input/input_queue.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/platform/time_of_day.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace ze {

namespace {

// Holds the SDL objects the engine itself created, so that shutdown frees exactly those. A window
// supplied by the host is never stored here.
struct EngineState {
    bool initialised = false;
    bool headless = true;
    bool videoStarted = false;
    SDL_Surface* surface = nullptr;  // Software backend
    SDL_Window* ownWindow = nullptr; // OffscreenGL backend
    std::vector<std::function<void()>> shutdownHooks;
};

EngineState& state() {
    static EngineState s;
    return s;
}

// A fixed clock base for headless runs, so replays see the same times of day.
constexpr std::int64_t kHeadlessEpoch = 1700000000;

// SDL's software renderer draws into the surface without owning it, so the surface stays in the
// state and must outlive the renderer. Returns null after logging if either step fails.
SDL_Renderer* createSoftwareRenderer(int width, int height) {
    state().surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!state().surface) {
        log("ze: cannot create a %dx%d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(state().surface);
    if (!renderer) log("ze: cannot create the software renderer: %s", SDL_GetError());
    return renderer;
}

// Matches by prefix, so both "opengl" and "opengles2" pass.
bool isOpenGL(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name).starts_with("opengl");
}

// Each failure falls back to the software renderer, so a null result means that one failed too.
SDL_Renderer* createOffscreenRenderer(int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("ze: offscreen video unavailable (%s); using the software renderer", SDL_GetError());
        return createSoftwareRenderer(width, height);
    }
    // Recorded only after SDL accepted the subsystem, since shutdown must balance a successful
    // start. It stays set on the later fallback, where video is still running.
    state().videoStarted = true;
    requestColourOnlySurface();
    state().ownWindow =
        SDL_CreateWindow("zanthorel", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = nullptr;
    if (state().ownWindow) {
        // Naming a driver turns batching off unless asked for; the driver is only a preference.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        renderer = SDL_CreateRenderer(state().ownWindow, -1, SDL_RENDERER_ACCELERATED);
    }
    if (renderer && isOpenGL(renderer)) return renderer;
    log("ze: OpenGL renderer unavailable (%s); using the software renderer", SDL_GetError());
    // The renderer goes before the window it draws to. Clearing the pointer afterwards keeps
    // shutdown from destroying the window twice.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (state().ownWindow) SDL_DestroyWindow(state().ownWindow);
    state().ownWindow = nullptr;
    return createSoftwareRenderer(width, height);
}

// The process id keeps engines in different processes apart. This only builds the path and creates
// no directory.
std::string defaultWritableDir() {
    auto dir = std::filesystem::temp_directory_path() / ("zanthorel-" + std::to_string(getpid()));
    return dir.string();
}

} // namespace

// SDL reads these attributes while creating a window, so later calls don't change an existing one.
void requestColourOnlySurface() {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

bool initEngine(const EngineConfig& config) {
    if (state().initialised) shutdownEngine();
    setContentDir(config.contentDir);
    // Started first: the decode overlaps the slowest part of the start, the GL driver loading
    // and starting. No renderer limits the picture size yet, so the largest one any takes does.
    if (config.firstPictures) textureCache().prefetch(config.firstPictures());
    // Settings live in the writable directory, so it has to be chosen before they are reloaded.
    setWritableDir(config.writableDir.empty() ? defaultWritableDir() : config.writableDir);
    userDefault().reload();
    seedRandom(config.seed);
    // SDL applies this hint when a texture is created, so it is set before the renderer exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    int width = config.width, height = config.height;
    // One bad dimension replaces both: 800x0 becomes 1024x768, not 800x768.
    if (width <= 0 || height <= 0) {
        log("ze: odd window size %dx%d; using 1024x768", width, height);
        width = 1024;
        height = 768;
    }
    SDL_Renderer* renderer = nullptr;
    state().headless = config.backend != RenderBackend::Window;
    switch (config.backend) {
    case RenderBackend::Software:
        renderer = createSoftwareRenderer(width, height);
        break;
    case RenderBackend::OffscreenGL:
        renderer = createOffscreenRenderer(width, height);
        break;
    case RenderBackend::Window:
        if (!config.window) {
            log("ze: Window backend without a window");
            break;
        }
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        renderer = SDL_CreateRenderer(config.window, -1, SDL_RENDERER_ACCELERATED);
        // Falls back to software drawing in the same window; the run still doesn't count as
        // headless.
        if (!renderer) renderer = SDL_CreateRenderer(config.window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) log("ze: cannot create a renderer for the window: %s", SDL_GetError());
        break;
    }
    if (!renderer) {
        textureCache().removeAllTextures(); // no screen will take the first pictures
        return false;
    }
    // The renderer's output size overrides the configured one, which for a host window may be
    // unrelated to its real pixels.
    SDL_GetRendererOutputSize(renderer, &width, &height);
    director().reset();
    director().setFrameSize(Size(static_cast<float>(width), static_cast<float>(height)));
    director().setRenderer(std::make_unique<Renderer>(renderer));
    auto now = std::chrono::system_clock::now().time_since_epoch();
    setTimeOfDayBase(state().headless ? kHeadlessEpoch
                                      : std::chrono::duration_cast<std::chrono::seconds>(now).count());
    state().initialised = true;
    return true;
}

void shutdownEngine() {
    EngineState& s = state();
    if (!s.initialised) return;
    // Scenes and nodes go first, while the hooks' subsystems, the textures and the renderer still
    // exist.
    director().reset();
    for (auto it = s.shutdownHooks.rbegin(); it != s.shutdownHooks.rend(); ++it)
        (*it)();
    s.shutdownHooks.clear();
    // Textures belong to an SDL renderer, so the cache is emptied before the renderer is dropped.
    // The surface and window follow, because the renderer draws to them, and the video subsystem
    // stops last.
    textureCache().removeAllTextures();
    userDefault().flush();
    director().setRenderer(nullptr);
    if (s.surface) SDL_FreeSurface(s.surface);
    s.surface = nullptr;
    if (s.ownWindow) SDL_DestroyWindow(s.ownWindow);
    s.ownWindow = nullptr;
    if (s.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    s.videoStarted = false;
    s.initialised = false;
}

bool isEngineInitialised() {
    return state().initialised;
}

bool isHeadless() {
    return state().headless;
}

void addShutdownHook(std::function<void()> hook) {
    state().shutdownHooks.push_back(std::move(hook));
}

void stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        director().step(dt);
}

// Rounds up to whole frames: 0.51 s at the default step is about 30.6 frames, so 31 run. The small
// subtraction absorbs rounding noise, so a quotient of 3.0000005 gives 3 frames, not 4.
void stepSeconds(double seconds, float dt) {
    stepFrames(static_cast<int>(std::ceil(seconds / dt - 1e-6)), dt);
}

void touchDown(Vec2 viewPoint, int id) {
    queueTouchBegan(id, viewPoint);
}
void touchMove(Vec2 viewPoint, int id) {
    queueTouchMoved(id, viewPoint);
}
void touchUp(Vec2 viewPoint, int id) {
    queueTouchEnded(id, viewPoint);
}

// Both events enter the queue together, so the next frame dispatches the press and then the
// release.
void tap(Vec2 viewPoint, int id) {
    queueTouchBegan(id, viewPoint);
    queueTouchEnded(id, viewPoint);
}

} // namespace ze
