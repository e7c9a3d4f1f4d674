// The SDL events that pause, resume or end the game. Hiding or minimising the window and the app
// going to the background each add a pause reason; showing, restoring and coming back remove
// it. (Touches, keys and resizes go to the engine's own SDL input.)
#pragma once

#include "host/pause_reasons.h"

union SDL_Event;

namespace zanthorel::host {

enum class LifecycleKind { None, Pause, Resume, Quit };

struct LifecycleEvent {
    LifecycleKind kind = LifecycleKind::None;
    PauseReason reason = PauseReason::Background;
};

LifecycleEvent lifecycleEvent(const SDL_Event& event);

} // namespace zanthorel::host
