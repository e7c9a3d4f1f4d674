/*
 * Drives a run from launch to shutdown: the host calls start() once, then frame() until it returns
 * false, then close(). Each frame feeds the due script events into the engine's input queue or the
 * session itself, then updates and draws through the director. Script times are measured on the
 * director's total time, not the wall clock, so a replay depends on the steps it is given. Trace
 * lines arrive through a sink that points back at this object, which close() takes away again.
 */
#include "host/game_session.h"

#include "host/app_factory.h"
#include "host/kept_state.h"

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/input/input_queue.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "engine/render/renderer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

namespace zanthorel::host {
namespace {

// Script times are decimals; a frame whose clock is a rounding error short of t still counts.
constexpr double kTimeTolerance = 1e-6;

} // namespace

GameSession::GameSession(const CliOptions& options, PlatformBridge& bridge, Script script)
    : options_(options), bridge_(bridge), script_(std::move(script)), endTime_(options.until) {}

// Covers the paths that never reach an explicit close(), such as a failed start(). After one, this
// second call finds the application and engine gone.
GameSession::~GameSession() {
    close();
}

bool GameSession::close() {
    // A run whose engine never started has no figures to write, and engineStarted_, cleared below,
    // keeps a second call from writing them again.
    if (!options_.frameStatsFile.empty() && !closed_ && engineStarted_)
        frameStats_.write(options_.frameStatsFile);
    // The values are stored before the application and the engine go, which also catches a change
    // made since the last frame.
    if (app_ && kept_) storeKeptState(*kept_);
    // The order matters: the application goes first, as it may use the bridge and the engine until
    // its end, then the bridge, then the engine.
    app_.reset();
    releaseHostBridge();
    if (engineStarted_) ze::shutdownEngine();
    engineStarted_ = false;
    // The sink captures `this`, so it must not outlive the session. It is removed after the
    // shutdown, so that lines traced during the shutdown still reach the file.
    ze::setTraceSink(nullptr);
    if (options_.traceFile.empty() || closed_) return true;
    closed_ = true;
    // Read before closing, to tell a trace that never opened from one that was cut short; the
    // message differs.
    const bool opened = trace_.isOpen();
    if (trace_.close() && opened) return true;
    std::fprintf(stderr, "zanthorel: the trace %s could not be written%s\n", options_.traceFile.c_str(),
                 opened ? " completely" : "");
    return false;
}

bool GameSession::start(ze::EngineConfig config) {
    // Opened ahead of the engine, so that events traced while it starts are kept. A file that
    // cannot be opened does not stop the run here; close() reports it as a failure.
    if (!options_.traceFile.empty()) {
        if (trace_.open(options_.traceFile))
            ze::setTraceSink([this](double time, std::string_view kind, std::string_view details) {
                trace_.write(time, std::string(kind), std::string(details));
            });
    }
    config.contentDir = options_.contentDir;
    config.writableDir = options_.dataDir;
    // Without --seed the host's own config.seed stays in force.
    if (options_.seedGiven) config.seed = options_.seed;
    config.firstPictures = [this] { return firstScreenPictures(options_); };
    engineStarted_ = ze::initEngine(config);
    if (!engineStarted_) return false;
    if (options_.drawUnchangedFrames) ze::director().renderer()->setSkipsUnchangedFrames(false);
    if (!options_.traceFile.empty() && !trace_.isOpen())
        ze::log("Trace: cannot write %s, running without a trace", options_.traceFile.c_str());

    app_ = createHostApplication(options_, bridge_);
    // Restored before the launch, so the first screen already sees the kept values;
    // applyKeptState() follows once the launch has succeeded, for values that need an action to
    // take effect.
    if (kept_) restoreKeptState(*kept_);
    if (!app_ || !app_->applicationDidFinishLaunching()) {
        ze::log("The application did not start");
        return false;
    }
    if (kept_) applyKeptState(*kept_);
    return true;
}

std::optional<Script> readScriptOption(const CliOptions& options) {
    if (options.scriptFile.empty()) return Script{};
    const char* path = options.scriptFile.c_str();
    // Only a regular file of a sensible size is read: a device or a pipe could be endless.
    std::error_code statusError;
    const auto status = std::filesystem::status(options.scriptFile, statusError);
    // A missing file passes this check and is reported by the failed open below.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        std::fprintf(stderr, "zanthorel: the script %s is not a regular file\n", path);
        return std::nullopt;
    }
    std::ifstream in(options.scriptFile, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "zanthorel: cannot read the script %s\n", path);
        return std::nullopt;
    }
    // One byte more than allowed tells a file that is too large, without reading all of it.
    std::string text(static_cast<size_t>(kMaxScriptBytes) + 1, '\0');
    // A file shorter than the buffer ends the read early, which is expected; gcount() gives the
    // true length.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > static_cast<size_t>(kMaxScriptBytes)) {
        std::fprintf(stderr, "zanthorel: the script %s is larger than %lld bytes\n", path, kMaxScriptBytes);
        return std::nullopt;
    }
    Script script = parseScript(text);
    for (const std::string& error : script.errors)
        std::fprintf(stderr, "zanthorel: %s: %s\n", path, error.c_str());
    // All bad lines are printed before the script is refused, so they can be mended in one go.
    if (!script.errors.empty()) return std::nullopt;
    return script;
}

double GameSession::lastScriptTime() const {
    // Takes the last event as the latest, so the events must be in time order; applyDueEvents()
    // relies on the same.
    return script_.events.empty() ? 0 : script_.events.back().time;
}

bool GameSession::frame(float dt) {
    const auto start = std::chrono::steady_clock::now();
    const double now = ze::director().getTotalTime();
    // Events come before the end check, so one timed exactly at the end time, such as a
    // screenshot, is still applied although no step follows.
    applyDueEvents(now);
    if (quit_ || (endTime_ && now + kTimeTolerance >= *endTime_)) return false;
    step(dt);
    if (options_.frameStatsFile.empty()) return true;
    const ze::Director& director = ze::director();
    // With OnlyScreenshots step() draws nothing, so lastFrameShown() says nothing about this frame
    // and it is not counted as unchanged.
    const bool unchanged =
        drawing_ != Drawing::OnlyScreenshots && director.isAnimating() && !director.lastFrameShown();
    const ze::Scene* scene = director.getRunningScene();
    frameStats_.add(scene ? scene->traceName() : "none",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                    unchanged);
    return true;
}

void GameSession::step(float dt) {
    ze::Director& director = ze::director();
    director.update(dt);
    // Called every frame, yet it writes and flushes only when a value differs from the stored one.
    if (kept_) storeKeptState(*kept_);
    if (drawing_ == Drawing::OnlyScreenshots) return;
    director.draw();
    if (drawing_ == Drawing::EveryFrameFinished && director.renderer()) director.renderer()->finish();
}

void GameSession::applyDueEvents(double now) {
    // Catches up with all events that are due, in order, when one step passes several. A quit
    // drops the rest. With a clock at 0.4999999 an event at 0.5 is due, being within the
    // tolerance.
    while (!quit_ && nextEvent_ < script_.events.size() &&
           script_.events[nextEvent_].time <= now + kTimeTolerance)
        apply(script_.events[nextEvent_++]);
}

void GameSession::apply(const ScriptEvent& event) {
    const ze::Vec2 point(event.x, event.y);
    switch (event.command) {
    case ScriptCommand::Down:
        ze::queueTouchBegan(event.finger, point);
        break;
    case ScriptCommand::Move:
        ze::queueTouchMoved(event.finger, point);
        break;
    case ScriptCommand::Up:
        ze::queueTouchEnded(event.finger, point);
        break;
    case ScriptCommand::Back:
        ze::queueBackKey();
        break;
    case ScriptCommand::Background:
        pause(PauseReason::Background);
        break;
    case ScriptCommand::Foreground:
        resume(PauseReason::Background);
        break;
    case ScriptCommand::Shot:
        saveShot(event.name);
        break;
    case ScriptCommand::Quit:
        quit_ = true;
        break;
    }
}

void GameSession::saveShot(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path folder = options_.shotsDir.empty() ? fs::path("shots") : fs::path(options_.shotsDir);
    std::error_code error;
    fs::create_directories(folder, error);
    // The name must be longer than the extension: "a.png" is kept, "a" becomes "a.png", and a bare
    // ".png" becomes ".png.png".
    const bool hasExtension = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    const fs::path path = folder / (hasExtension ? name : name + ".png");
    // The engine puts relative names into the writable folder; a command-line folder is
    // relative to the current one. The trace keeps the path as it was given.
    if (ze::director().saveScreenshot(fs::absolute(path, error).string())) ze::trace("shot", path.string());
}

void GameSession::pause(PauseReason reason) {
    // The application hears of a pause only when add() returns true, and resume() mirrors this
    // with remove(), so overlapping reasons need not each reach it.
    if (!pauseReasons_.add(reason) || !app_) return;
    app_->applicationDidEnterBackground();
    // A system may end an app in the background without a word.
    if (kept_) storeKeptState(*kept_);
}

void GameSession::resume(PauseReason reason) {
    if (pauseReasons_.remove(reason) && app_) app_->applicationWillEnterForeground();
}

} // namespace zanthorel::host
