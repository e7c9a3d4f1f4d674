#include "host/desktop_bridge.h"
#include "host/game_session.h"
#include "host/paths.h"
#include "host/run_modes.h"

#include "engine/core/engine.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace zanthorel::host {
namespace {

// Without --until or a quit in the script, a run ends 1 s after the last script event, and
// lasts at least this long, so that a plain `--headless` shows the first screen at work.
constexpr double kDefaultRunSeconds = 10;

// Only Ctrl-C reaches a headless run (SDL turns it into SDL_QUIT).
bool quitRequested() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) return true;
    return false;
}

} // namespace

int runHeadless(const CliOptions& options) {
    std::optional<Script> script = readScriptOption(options);
    if (!script) return kExitUsage;
    // The back key on the home screen does nothing here: the run goes on.
    DesktopBridge bridge(picturesDir());
    GameSession session(withDesktopFolders(options), bridge, std::move(*script));
    ze::EngineConfig config;
    config.backend = ze::RenderBackend::OffscreenGL;
    config.width = options.width;
    config.height = options.height;
    session.setDrawing(options.drawEveryFrame ? GameSession::Drawing::EveryFrameFinished
                                              : GameSession::Drawing::OnlyScreenshots);
    if (!session.start(config)) return kExitFailed;
    if (!options.until) session.setEndTime(std::max(kDefaultRunSeconds, session.lastScriptTime() + 1));

    while (session.frame(ze::kFrameStep))
        if (quitRequested()) session.quit();
    return session.close() ? kExitOk : kExitTraceLost;
}

} // namespace zanthorel::host
