#include "host/desktop_bridge.h"
#include "host/desktop_keys.h"
#include "host/frame_lag.h"
#include "host/game_session.h"
#include "host/paths.h"
#include "host/run_modes.h"
#include "host/sdl_event_pump.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/picture_decoder.h"

#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace zanthorel::host {
namespace {

struct SdlWindow {
    SDL_Window* window = nullptr;
    ~SdlWindow() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// The application icon from the content folder; without it the window keeps the default.
void setWindowIcon(SDL_Window* window) {
    const std::string path = ze::fullPathForFilename("zanthorel-icon-64.png");
    std::string error;
    SDL_Surface* icon = ze::decodePictureFile(path, error);
    if (!icon) {
        ze::log("Window: no icon at %s (%s)", path.c_str(), error.c_str());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// F11: full screen at the desktop's own resolution, or back to the window it came from.
void toggleFullscreen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        ze::log("Window: cannot switch full screen %s (%s)", full ? "off" : "on", SDL_GetError());
}

// Sleeps until the real clock reaches the simulated one.
class FramePacer {
public:
    void wait(double simulatedSeconds) {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        double real = static_cast<double>(SDL_GetPerformanceCounter() - start_) / frequency + offset_;
        if (real - simulatedSeconds > kMaxFrameLagSeconds)
            offset_ -= real - simulatedSeconds;
        else if (simulatedSeconds > real)
            SDL_Delay(static_cast<Uint32>((simulatedSeconds - real) * 1000));
    }

private:
    Uint64 start_ = SDL_GetPerformanceCounter();
    double offset_ = 0;
};

} // namespace

int runWindow(const CliOptions& options) {
    std::optional<Script> script = readScriptOption(options);
    if (!script) return kExitUsage;
    SdlWindow host;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "zanthorel: no display to open a window on (%s)\n", SDL_GetError());
        return kExitNoWindow;
    }
    // With no display SDL falls back to drivers that show nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        std::fprintf(stderr, "zanthorel: no display to open a window on (use --headless)\n");
        return kExitNoWindow;
    }
    // An OpenGL window from the start: otherwise SDL re-creates it for the OpenGL renderer,
    // hiding and showing it, which would pause and resume the game at once.
    ze::requestColourOnlySurface();
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    host.window = SDL_CreateWindow("Zanthorel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags);
    if (!host.window) {
        std::fprintf(stderr, "zanthorel: cannot open a window (%s)\n", SDL_GetError());
        return kExitNoWindow;
    }

    {
        DesktopBridge bridge(picturesDir());
        GameSession session(withDesktopFolders(options), bridge, std::move(*script));
        session.keepStateBetweenRuns();
        // The back key on the home screen ends the run, as a phone's back key leaves an app
        // from its first screen.
        bridge.setLeaveGame([&session] { session.quit(); });
        ze::EngineConfig config;
        config.backend = ze::RenderBackend::Window;
        config.window = host.window;
        if (!session.start(config)) return kExitFailed;
        setWindowIcon(host.window);

        const auto desktopKeys = [&](const SDL_Event& event) {
            switch (desktopKey(event)) {
            case DesktopKey::Quit:
                session.quit();
                return true;
            case DesktopKey::ToggleFullscreen:
                toggleFullscreen(host.window);
                return true;
            case DesktopKey::None:
                break;
            }
            return false;
        };
        FramePacer pacer;
        double simulated = 0;
        for (;;) {
            pumpSdlEvents(session, desktopKeys);
            const auto dt = static_cast<float>(ze::director().getAnimationInterval());
            if (!session.frame(dt)) break;
            simulated += dt;
            pacer.wait(simulated);
        }
        // The engine shuts down before the window goes.
        if (!session.close()) return kExitTraceLost;
    }
    return kExitOk;
}

} // namespace zanthorel::host
