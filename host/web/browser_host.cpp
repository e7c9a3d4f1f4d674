#include "host/web/browser_host.h"

#include "host/game_session.h"
#include "host/run_modes.h"
#include "host/sdl_event_pump.h"
#include "host/web/browser_bridge.h"
#include "host/web/browser_content_gate.h"
#include "host/web/frame_clock.h"
#include "host/web/settings_mirror.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/input/input_queue.h"
#include "engine/platform/content_gate.h"
#include "engine/platform/log.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>

namespace zanthorel::host {
namespace {

// The page's files: the content, fetched in parts (page_content.js), and a writable folder that
// the page keeps in IndexedDB (page_storage.js).
constexpr const char* kContentDir = "/content";
constexpr const char* kDataDir = "/data";
// Trace lines go to the page's console, one console line per trace line.
constexpr const char* kConsoleTrace = "/dev/stdout";

struct BrowserRun {
    SDL_Window* window = nullptr;
    BrowserBridge bridge; // before the session, which the game calls it through
    std::unique_ptr<GameSession> session;
    BrowserContentGate content;
    FrameClock clock;
    SettingsMirror settings;
    bool firstFrameReported = false;
};

// Tells the page that the game has drawn, so it can drop its loading text (and a test can time
// the first frame).
// The body is JavaScript, which clang-format would mangle.
// clang-format off
EM_JS(void, zanthorel_first_frame, (), {
    if (typeof Module.onFirstFrame === 'function') Module.onFirstFrame();
});
// clang-format on

void browserFrame(void* data) {
    auto& run = *static_cast<BrowserRun*>(data);
    pumpSdlEvents(*run.session); // a quit comes only as the page closes
    const double step = ze::director().getAnimationInterval();
    const int steps = run.clock.advance(emscripten_get_now() / 1000.0, step);
    for (int i = 0; i < steps; ++i) {
        if (!run.session->frame(static_cast<float>(step))) {
            // --until or a script's quit: the last picture stays on the page.
            emscripten_cancel_main_loop();
            return;
        }
    }
    if (steps > 0) run.settings.afterFrame();
    if (steps > 0 && !run.firstFrameReported) {
        run.firstFrameReported = true;
        zanthorel_first_frame();
    }
}

} // namespace

int runBrowser(const CliOptions& given) {
    CliOptions options = given;
    if (options.contentDir.empty()) options.contentDir = kContentDir;
    if (options.dataDir.empty()) options.dataDir = kDataDir;
    if (options.traceFile.empty()) options.traceFile = kConsoleTrace;

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "zanthorel: no canvas to draw on (%s)\n", SDL_GetError());
        return kExitNoWindow;
    }
    // The canvas follows the page's size (the page gives it the whole screen) at the device's
    // pixel density; the engine stretches the design area onto whatever size it has.
    static BrowserRun run; // lives as long as the page
    ze::requestColourOnlySurface();
    run.window =
        SDL_CreateWindow("Zanthorel", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!run.window) {
        std::fprintf(stderr, "zanthorel: cannot use the canvas (%s)\n", SDL_GetError());
        return kExitNoWindow;
    }
    // Levels whose files have not arrived yet wait for them.
    ze::setContentGate(&run.content);
    run.session = std::make_unique<GameSession>(options, run.bridge);
    // The kept values are back before the first screen is built, which reads them.
    run.session->keepStateBetweenRuns(KeptState::SoundSwitchAndProgress);
    ze::EngineConfig config;
    config.backend = ze::RenderBackend::Window;
    config.window = run.window;
    if (!run.session->start(config)) return kExitFailed;
    // The trace already carries every log line to the console; once is enough.
    ze::setLogSink([](const std::string&) {});

    // 0 frames per second: the browser's own display rate (requestAnimationFrame). Does not
    // return: main() ends here and the page keeps the game running.
    emscripten_set_main_loop_arg(browserFrame, &run, 0, 1);
    return kExitOk;
}

} // namespace zanthorel::host

// The page calls this for the browser's back button.
extern "C" EMSCRIPTEN_KEEPALIVE void zanthorel_back_key() {
    ze::queueBackKey();
}

// The game's clock in seconds, as the trace lines are stamped: what a test of the page waits on.
extern "C" EMSCRIPTEN_KEEPALIVE double zanthorel_game_time() {
    return ze::director().getTotalTime();
}
