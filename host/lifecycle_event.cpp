/*
 * Sorts one SDL event into a pause, a resume, a quit or nothing, keeping no state between calls.
 * Pauses and resumes name the same reason in pairs, so the caller can track several reasons
 * independently.
 */
#include "host/lifecycle_event.h"

#include <SDL_events.h>

namespace zanthorel::host {
namespace {

LifecycleEvent windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
        return {LifecycleKind::Pause, PauseReason::Hidden};
    case SDL_WINDOWEVENT_SHOWN:
        return {LifecycleKind::Resume, PauseReason::Hidden};
    case SDL_WINDOWEVENT_MINIMIZED:
        return {LifecycleKind::Pause, PauseReason::Minimized};
    case SDL_WINDOWEVENT_RESTORED:
    // Maximising a minimised window also ends the minimised state. If it was not minimised,
    // PauseReasons::remove finds nothing to erase and returns false.
    case SDL_WINDOWEVENT_MAXIMIZED:
        return {LifecycleKind::Resume, PauseReason::Minimized};
    default:
        return {};
    }
}

} // namespace

LifecycleEvent lifecycleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        return windowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        return {LifecycleKind::Pause, PauseReason::Background};
    case SDL_APP_DIDENTERFOREGROUND:
        return {LifecycleKind::Resume, PauseReason::Background};
    case SDL_QUIT:
        return {LifecycleKind::Quit};
    default:
        return {};
    }
}

} // namespace zanthorel::host
