/*
 * Feeds hand-built SDL events to lifecycleEvent and compares the kind and reason that come back,
 * then drives PauseReasons through overlapping pauses. The two halves meet in PauseReason: it
 * tells which pause a resume undoes, so one cause ending cannot cancel another.
 */
#include "host/lifecycle_event.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

using namespace zanthorel::host;

namespace {

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    // SDL gives window changes one shared type and puts the actual change in window.event, so both
    // fields are needed.
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

} // namespace

TEST(LifecycleEvent, WindowAndAppEventsPauseAndResumeForTheirReason) {
    struct Case {
        SDL_Event event;
        LifecycleKind kind;
        PauseReason reason;
    };
    // A resume carries the reason of the pause it ends. Minimized has two ways back, since a
    // minimised window can be restored or maximised.
    const Case cases[] = {
        {windowEvent(SDL_WINDOWEVENT_HIDDEN), LifecycleKind::Pause, PauseReason::Hidden},
        {windowEvent(SDL_WINDOWEVENT_SHOWN), LifecycleKind::Resume, PauseReason::Hidden},
        {windowEvent(SDL_WINDOWEVENT_MINIMIZED), LifecycleKind::Pause, PauseReason::Minimized},
        {windowEvent(SDL_WINDOWEVENT_RESTORED), LifecycleKind::Resume, PauseReason::Minimized},
        {windowEvent(SDL_WINDOWEVENT_MAXIMIZED), LifecycleKind::Resume, PauseReason::Minimized},
        {appEvent(SDL_APP_WILLENTERBACKGROUND), LifecycleKind::Pause, PauseReason::Background},
        {appEvent(SDL_APP_DIDENTERFOREGROUND), LifecycleKind::Resume, PauseReason::Background},
    };
    for (const Case& c : cases) {
        LifecycleEvent e = lifecycleEvent(c.event);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.reason, c.reason);
    }
    EXPECT_EQ(lifecycleEvent(appEvent(SDL_QUIT)).kind, LifecycleKind::Quit);
    EXPECT_EQ(lifecycleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)).kind, LifecycleKind::None);
    EXPECT_EQ(lifecycleEvent(appEvent(SDL_MOUSEMOTION)).kind, LifecycleKind::None);
}

// A window both minimised and hidden comes back only when neither holds any more.
TEST(PauseReasons, BackgroundOnFirstReasonForegroundWhenAllAreGone) {
    // add returns true when the set stops being empty, and remove when it becomes empty again;
    // other calls return false.
    PauseReasons reasons;
    EXPECT_TRUE(reasons.add(PauseReason::Minimized));
    EXPECT_FALSE(reasons.add(PauseReason::Hidden));
    // Adding a reason twice holds it once, so the single remove of Hidden below is enough to
    // resume.
    EXPECT_FALSE(reasons.add(PauseReason::Hidden));
    EXPECT_FALSE(reasons.remove(PauseReason::Minimized));
    EXPECT_TRUE(reasons.paused());
    EXPECT_FALSE(reasons.remove(PauseReason::Background)); // was not there
    EXPECT_TRUE(reasons.remove(PauseReason::Hidden));
    EXPECT_FALSE(reasons.paused());
    EXPECT_FALSE(reasons.remove(PauseReason::Hidden));
}
