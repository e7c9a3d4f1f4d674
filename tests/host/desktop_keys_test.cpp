/*
 * Checks how desktopKey maps single SDL events to the window's own shortcuts. A helper builds each
 * key event, a table pairs events with the expected action, and one loop compares them, naming the
 * row that fails.
 */
#include "host/desktop_keys.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

using namespace zanthorel::host;

namespace {

// The defaults describe a fresh press without modifiers; a nonzero repeat marks the events SDL
// sends while a key is held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    return event;
}

// Only a fresh press counts; a plain q (a child at the keyboard) and the back keys are the game's.
TEST(DesktopKeys, CtrlQQuitsAndF11SwitchesFullScreen) {
    struct Case {
        const char* name;
        SDL_Event event;
        DesktopKey expected;
    };
    // The right Ctrl and Ctrl+Shift rows fail if the modifiers are compared for equality with left
    // Ctrl instead of tested as bits.
    const Case cases[] = {
        {"Ctrl+Q", key(SDL_KEYDOWN, SDLK_q, KMOD_LCTRL), DesktopKey::Quit},
        {"right Ctrl+Q", key(SDL_KEYDOWN, SDLK_q, KMOD_RCTRL), DesktopKey::Quit},
        {"Ctrl+Shift+Q", key(SDL_KEYDOWN, SDLK_q, KMOD_LCTRL | KMOD_LSHIFT), DesktopKey::Quit},
        {"F11", key(SDL_KEYDOWN, SDLK_F11), DesktopKey::ToggleFullscreen},
        {"F11 held", key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1), DesktopKey::None},
        {"F11 released", key(SDL_KEYUP, SDLK_F11), DesktopKey::None},
        {"q alone", key(SDL_KEYDOWN, SDLK_q), DesktopKey::None},
        {"Ctrl+Q released", key(SDL_KEYUP, SDLK_q, KMOD_LCTRL), DesktopKey::None},
        {"Escape", key(SDL_KEYDOWN, SDLK_ESCAPE), DesktopKey::None},
        {"Ctrl+W", key(SDL_KEYDOWN, SDLK_w, KMOD_LCTRL), DesktopKey::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktopKey(c.event), c.expected) << c.name;

    // SDL_Event is a union, so the type must be checked before the key fields mean anything.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(desktopKey(quit), DesktopKey::None);
}

} // namespace
