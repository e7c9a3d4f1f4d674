/*
 * Empties SDL's event queue in one call, giving each event to a single taker: the host's callback,
 * the session or the engine.
 */
#include "host/sdl_event_pump.h"

#include "host/game_session.h"
#include "host/lifecycle_event.h"

#include "engine/input/input_queue.h"

#include <SDL.h>

namespace zanthorel::host {

void pumpSdlEvents(GameSession& session, const std::function<bool(const SDL_Event&)>& hostFirst) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Tested first because calling an empty std::function throws.
        if (hostFirst && hostFirst(event)) continue;
        const LifecycleEvent lifecycle = lifecycleEvent(event);
        switch (lifecycle.kind) {
        case LifecycleKind::Pause:
            session.pause(lifecycle.reason);
            break;
        case LifecycleKind::Resume:
            session.resume(lifecycle.reason);
            break;
        case LifecycleKind::Quit:
            // The loop goes on, so events queued behind the quit are still handed out.
            session.quit();
            break;
        case LifecycleKind::None:
            ze::handleSdlEvent(event);
            break;
        }
    }
}

} // namespace zanthorel::host
