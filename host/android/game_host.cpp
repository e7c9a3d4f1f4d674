#include "host/android/game_host.h"

#include "engine/core/engine.h"
#include "engine/core/notification_center.h"
#include "engine/input/input_queue.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "host/frame_lag.h"
#include "host/outside_limits.h"
#include "host/pause_reasons.h"

#include <algorithm>
#include <cmath>

namespace zanthorel::android {
namespace {

const char* phaseName(GameHost::TouchPhase phase) {
    switch (phase) {
    case GameHost::TouchPhase::Began:
        return "began";
    case GameHost::TouchPhase::Moved:
        return "moved";
    case GameHost::TouchPhase::Ended:
        return "ended";
    case GameHost::TouchPhase::Cancelled:
        return "cancelled";
    }
    return "?";
}

bool isUsablePoint(float x, float y) {
    return std::isfinite(x) && std::isfinite(y) && std::abs(x) <= host::kMaxPointCoordinate &&
           std::abs(y) <= host::kMaxPointCoordinate;
}

} // namespace

void GameHost::setFolders(std::string contentDir, std::string writableDir) {
    contentDir_ = std::move(contentDir);
    writableDir_ = std::move(writableDir);
    if (writableDir_.empty()) {
        ze::log("Native folders: no writable folder given; nothing is stored until one is");
        return;
    }
    ze::setWritableDir(writableDir_);
    ze::userDefault().reload();
}

void GameHost::surfaceCreated(int width, int height) {
    if (isLaunched())
        reloadGraphics(width, height);
    else
        launch(width, height);
}

void GameHost::launch(int width, int height) {
    if (width < host::kMinWindowSide || height < host::kMinWindowSide || width > host::kMaxWindowSide ||
        height > host::kMaxWindowSide) {
        ze::log("Native init: a %dx%d surface is not from %dx%d to %dx%d; drawing at %dx%d", width, height,
                host::kMinWindowSide, host::kMinWindowSide, host::kMaxWindowSide, host::kMaxWindowSide,
                host::kDefaultWindowWidth, host::kDefaultWindowHeight);
        width = host::kDefaultWindowWidth;
        height = host::kDefaultWindowHeight;
    }
    host::CliOptions options;
    options.contentDir = contentDir_;
    options.dataDir = writableDir_;
    auto session = std::make_unique<host::GameSession>(options, bridge_);
    session->keepStateBetweenRuns();
    ze::EngineConfig config;
    // The engine draws into memory here; a phone build draws into the host's GL surface.
    config.backend = ze::RenderBackend::Software;
    config.width = width;
    config.height = height;
    if (!session->start(config)) {
        // The session has taken the engine down again: the next surface tries once more.
        ze::log("Native init: the game did not start on a %dx%d surface", width, height);
        return;
    }
    session_ = std::move(session);
}

void GameHost::reloadGraphics(int width, int height) {
    // The engine's textures live with its renderer, which outlives the host's surface here, so
    // there is nothing to upload again; the game is told that it is back in front.
    ze::log("Native init: surface re-created (%dx%d), graphics state kept", width, height);
    ze::notificationCenter().post(ze::kEventComeToForeground);
}

void GameHost::touch(TouchPhase phase, int id, float x, float y) {
    if (!isLaunched()) return;
    if (!isUsablePoint(x, y)) {
        ze::log("Native touch: %s of finger %d at (%g, %g) refused: not a point within %g pixels",
                phaseName(phase), id, x, y, host::kMaxPointCoordinate);
        return;
    }
    switch (phase) {
    case TouchPhase::Began:
        ze::queueTouchBegan(id, {x, y});
        break;
    case TouchPhase::Moved:
        ze::queueTouchMoved(id, {x, y});
        break;
    case TouchPhase::Ended:
        ze::queueTouchEnded(id, {x, y});
        break;
    case TouchPhase::Cancelled:
        ze::queueTouchCancelled(id, {x, y});
        break;
    }
}

void GameHost::frame(float seconds) {
    if (!isLaunched() || !(seconds > 0)) return;
    // After a stall (the activity paused, a slow frame) the game goes on from where it was
    // instead of racing through the missed time, as in the window host.
    session_->frame(std::min(seconds, static_cast<float>(host::kMaxFrameLagSeconds)));
}

void GameHost::enterBackground() {
    if (isLaunched()) session_->pause(host::PauseReason::Background);
}

void GameHost::enterForeground() {
    if (isLaunched()) session_->resume(host::PauseReason::Background);
}

void GameHost::shutdown() {
    if (!isLaunched()) return;
    session_->close();
    session_.reset();
}

GameHost& gameHost() {
    // Never destroyed: the host ends the game through shutdown(), and a process that simply
    // exits must not tear the engine down from a static destructor.
    static GameHost* host = new GameHost;
    return *host;
}

} // namespace zanthorel::android
