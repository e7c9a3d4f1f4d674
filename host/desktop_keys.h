// The keys a desktop window answers itself, whatever screen the game shows: Ctrl+Q quits and F11
// switches between a window and full screen. (Escape and Backspace are the game's back key.)
#pragma once

union SDL_Event;

namespace zanthorel::host {

enum class DesktopKey { None, Quit, ToggleFullscreen };

// A held key's repeats count as nothing, so F11 held down does not flicker.
DesktopKey desktopKey(const SDL_Event& event);

} // namespace zanthorel::host
