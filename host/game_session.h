// One run of the game, the one every host drives (window, headless, browser and Java): the
// engine, the application, the pause reasons, the state kept between runs, and for replays the
// input script, the trace file, the screenshots and the frame figures.
#pragma once

#include "host/cli_options.h"
#include "host/frame_stats.h"
#include "host/kept_state.h"
#include "host/pause_reasons.h"
#include "host/script.h"
#include "host/trace_file.h"

#include "engine/core/engine.h"

#include <memory>
#include <optional>
#include <string>

namespace ze {
class Application;
}

namespace zanthorel {
class PlatformBridge;
}

namespace zanthorel::host {

// The script that --script names, parsed; an empty one without --script. None, with the reason
// on stderr, when the file cannot be used whole: missing, not a regular file, too large, or with
// a bad line. A replay that cannot be what was asked for must not run at all.
std::optional<Script> readScriptOption(const CliOptions& options);

class GameSession {
public:
    // Replays `script` (from readScriptOption) over the run. The game calls `bridge`, the host's
    // own, from the launch until close(); the host keeps it alive that long. The content and
    // writable folders are the options' as the host filled them in (an empty one: the engine's
    // default).
    GameSession(const CliOptions& options, PlatformBridge& bridge, Script script = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Opens the trace, starts the engine on `config` (the session fills in the folders and the
    // seed) and launches the application. False when the engine or the
    // application fails to start.
    bool start(ze::EngineConfig config);

    // One frame: applies the script events that are due, then updates the director by dt and
    // draws the frame as the drawing mode says. False, without stepping, once the run is over
    // (quit, or the end time reached).
    bool frame(float dt);
    // Window: every frame is drawn and presented. Headless runs draw nothing that nobody sees
    // (screenshots draw for themselves) unless asked to draw every frame; each such frame is
    // finished before the next, so the driver never queues frames.
    enum class Drawing { Window, OnlyScreenshots, EveryFrameFinished };
    void setDrawing(Drawing drawing) { drawing_ = drawing; }

    // Ends the run: writes the frame figures (--frame-stats), releases the application, shuts
    // the engine down and closes the trace.
    // False, with a message on stderr, when a trace was asked for and not all of it could be
    // written (the run must then not report success). The destructor does the same quietly.
    bool close();

    // The window and browser hosts: the sound switch and the like are restored at the start and
    // stored as they change (host/kept_state.h). Headless runs leave them out, so a run depends
    // on its command line alone. Call before start().
    void keepStateBetweenRuns(KeptState kept = KeptState::SoundSwitch) { kept_ = kept; }

    void pause(PauseReason reason);
    void resume(PauseReason reason);
    void quit() { quit_ = true; }
    // When the run stops by itself; none: only a quit ends it.
    void setEndTime(std::optional<double> seconds) { endTime_ = seconds; }
    // Time of the last script event (0 without events).
    double lastScriptTime() const;

private:
    void applyDueEvents(double now);
    void apply(const ScriptEvent& event);
    void saveShot(const std::string& name);
    void step(float dt);

    CliOptions options_;
    PlatformBridge& bridge_;
    TraceFile trace_;
    std::unique_ptr<ze::Application> app_;
    bool engineStarted_ = false;
    PauseReasons pauseReasons_;
    Script script_;
    size_t nextEvent_ = 0;
    bool quit_ = false;
    bool closed_ = false;
    std::optional<double> endTime_;
    std::optional<KeptState> kept_;
    Drawing drawing_ = Drawing::Window;
    FrameStats frameStats_;
};

} // namespace zanthorel::host
