/*
 * Maps an SDL event to the window's own action; only a first press counts, and either Ctrl key
 * will do for Ctrl+Q.
 */
#include "host/desktop_keys.h"

#include <SDL_events.h>

namespace zanthorel::host {

DesktopKey desktopKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return DesktopKey::None;
    const SDL_Keysym& key = event.key.keysym;
    if (key.sym == SDLK_q && (key.mod & KMOD_CTRL)) return DesktopKey::Quit;
    if (key.sym == SDLK_F11) return DesktopKey::ToggleFullscreen;
    return DesktopKey::None;
}

} // namespace zanthorel::host
