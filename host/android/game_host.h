// The game inside a Java host: one session (host/game_session.h, as in every other host)
// launched once per process on the first drawing surface, stepped by the host's renderer, paused
// and resumed with the activity. Nothing here knows JNI; the native methods of ZeNative
// (engine_natives.cpp) forward to it.
#pragma once

#include "host/android/jni_bridge.h"

#include "host/game_session.h"

#include <memory>
#include <string>

namespace zanthorel::android {

class GameHost {
public:
    // Where the resources are and where the game may write; set before the first surface. The
    // writable folder takes effect at once, so a setting stored before the launch lands there.
    void setFolders(std::string contentDir, std::string writableDir);

    // The host created a drawing surface of `width` x `height` pixels. The first time this starts
    // the engine and launches the game; later (the surface was lost and re-created) it only
    // reloads the graphics state and posts "event_come_to_foreground": the game keeps its state.
    void surfaceCreated(int width, int height);
    bool isLaunched() const { return session_ != nullptr; }

    // A touch from the host, queued for the game when the game runs and the point is a finite
    // one within the window limits; any other is refused with a log line.
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    void touch(TouchPhase phase, int id, float x, float y);

    // One frame of `seconds` (the renderer's time since the last frame).
    void frame(float seconds);
    void enterBackground();
    void enterForeground();
    // The activity is destroyed: the game and the engine stop.
    void shutdown();

private:
    void launch(int width, int height);
    void reloadGraphics(int width, int height);

    std::string contentDir_, writableDir_;
    JniBridge bridge_;
    std::unique_ptr<host::GameSession> session_; // after the bridge, which it calls
};

// The one game of the process.
GameHost& gameHost();

} // namespace zanthorel::android
