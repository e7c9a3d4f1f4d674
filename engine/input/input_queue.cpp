/*
 * Collects touches and back key presses in one queue and hands them to the dispatchers in arrival
 * order. handleSdlEvent() turns SDL events into the same queue calls a host or test can make
 * directly, and dispatchQueuedInput() later empties the queue. The queue, the mouse button state
 * and the finger table live in one function-local static with no locking, so all calls belong on
 * the main thread.
 */
#include "engine/input/input_queue.h"

#include "engine/core/director.h"
#include "engine/input/key_dispatcher.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <vector>

namespace ze {

namespace {

// One waiting event. When backKey is set, the other fields are placeholders that dispatching does
// not read.
struct QueuedInput {
    bool backKey;
    TouchPhase phase;
    int id;
    Vec2 viewPoint;
};

// Enough for any real burst of input within one frame; a storm beyond it is dropped.
constexpr std::size_t kMaxQueued = 512;

struct InputState {
    std::vector<QueuedInput> queue;
    bool overflowLogged = false;
    bool mouseDown = false;
    std::map<SDL_FingerID, int> fingers; // SDL finger -> our touch id (1, 2, ...; 0 is the mouse)
};

InputState& input() {
    static InputState s;
    return s;
}

void enqueue(QueuedInput event) {
    InputState& s = input();
    if (s.queue.size() >= kMaxQueued) {
        // Logged once until the queue is next dispatched or cleared, so a flood of events does not
        // flood the log too.
        if (!s.overflowLogged) log("ze: too much input in one frame; dropping events");
        s.overflowLogged = true;
        return;
    }
    s.queue.push_back(event);
}

// Maps SDL's finger ids to small touch ids. With create false, an unknown finger gives -1, which
// lets the caller ignore moves and releases of a finger whose press was not recorded, for example
// after clearQueuedInput().
int touchIdForFinger(SDL_FingerID finger, bool create) {
    auto& fingers = input().fingers;
    auto it = fingers.find(finger);
    if (it != fingers.end()) return it->second;
    if (!create) return -1;
    // Takes the lowest id not in use: with 1 and 3 held down, a new finger becomes 2. Starting at
    // 1 keeps clear of the mouse's 0.
    int id = 1;
    while (
        std::any_of(fingers.begin(), fingers.end(), [id](const auto& entry) { return entry.second == id; }))
        ++id;
    fingers[finger] = id;
    return id;
}

// Mouse coordinates are window points; the frame may have more pixels (high-DPI windows).
Vec2 mouseToView(Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    Size frame = director().getFrameSize();
    // Without a usable window size the point passes through unscaled, which also avoids dividing
    // by zero.
    if (w <= 0 || h <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    // A 800 point wide window over a 1600 pixel frame turns x = 100 into 200.
    return {static_cast<float>(x) * frame.width / static_cast<float>(w),
            static_cast<float>(y) * frame.height / static_cast<float>(h)};
}

bool handleFinger(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return false; // made up from the mouse
    Size frame = director().getFrameSize();
    // SDL gives finger positions as fractions of the window, so 0.5 on a 1080 pixel wide frame is
    // 540.
    Vec2 p{e.x * frame.width, e.y * frame.height};
    if (e.type == SDL_FINGERDOWN) {
        queueTouchBegan(touchIdForFinger(e.fingerId, true), p);
        return true;
    }
    int id = touchIdForFinger(e.fingerId, false);
    if (id < 0) return false;
    if (e.type == SDL_FINGERMOTION) {
        queueTouchMoved(id, p);
    } else {
        queueTouchEnded(id, p);
        // Frees the touch id for the next finger. The queued end event carries its own copy of the
        // id and is not affected.
        input().fingers.erase(e.fingerId);
    }
    return true;
}

} // namespace

void queueTouchBegan(int id, Vec2 p) {
    enqueue({false, TouchPhase::Began, id, p});
}
void queueTouchMoved(int id, Vec2 p) {
    enqueue({false, TouchPhase::Moved, id, p});
}
void queueTouchEnded(int id, Vec2 p) {
    enqueue({false, TouchPhase::Ended, id, p});
}
void queueTouchCancelled(int id, Vec2 p) {
    enqueue({false, TouchPhase::Cancelled, id, p});
}
void queueBackKey() {
    enqueue({true, TouchPhase::Began, 0, {}});
}

bool handleSdlEvent(const SDL_Event& e) {
    InputState& s = input();
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        s.mouseDown = true;
        queueTouchBegan(0, mouseToView(e.button.windowID, e.button.x, e.button.y));
        return true;
    case SDL_MOUSEMOTION:
        // Motion counts as a touch move only between a left press and its release; plain hovering
        // is left unused.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !s.mouseDown) return false;
        queueTouchMoved(0, mouseToView(e.motion.windowID, e.motion.x, e.motion.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !s.mouseDown)
            return false;
        s.mouseDown = false;
        queueTouchEnded(0, mouseToView(e.button.windowID, e.button.x, e.button.y));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(e.tfinger);
    case SDL_KEYDOWN: {
        SDL_Keycode key = e.key.keysym.sym;
        // Key repeats are skipped, so holding the key down counts as one press.
        if (e.key.repeat || (key != SDLK_ESCAPE && key != SDLK_BACKSPACE && key != SDLK_AC_BACK))
            return false;
        queueBackKey();
        return true;
    }
    case SDL_WINDOWEVENT:
        // What the window showed may be gone (uncovered, resized): draw it again.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            if (Renderer* r = director().renderer()) r->forgetShownFrame();
            return true;
        }
        if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return false;
        if (Renderer* r = director().renderer()) {
            r->forgetShownFrame();
            int w = 0, h = 0;
            // Asks the renderer for its output size because that is in pixels, while the event
            // reports window points.
            SDL_GetRendererOutputSize(r->sdl(), &w, &h);
            director().setFrameSize(Size(static_cast<float>(w), static_cast<float>(h)));
        }
        return true;
    default:
        return false;
    }
}

void dispatchQueuedInput() {
    InputState& s = input();
    // Works on a local batch: input queued by a handler during the loop waits for the next
    // dispatch, and the vector being walked cannot be changed under it.
    std::vector<QueuedInput> events = std::move(s.queue);
    s.queue.clear();
    s.overflowLogged = false;
    Director& d = director();
    for (const QueuedInput& e : events) {
        // During a transition both scenes are on stage: like touches, the back key is ignored
        // then, so neither screen can start a second scene change.
        if (e.backKey) {
            if (!d.isInTransition()) d.keyDispatcher().dispatchBackKey();
        } else
            d.touchDispatcher().dispatch(e.phase, {{e.id, e.viewPoint}});
    }
}

// Forgets held buttons and fingers as well as the queue, so a touch still down is ignored until it
// is pressed again.
void clearQueuedInput() {
    InputState& s = input();
    s.queue.clear();
    s.overflowLogged = false;
    s.mouseDown = false;
    s.fingers.clear();
}

} // namespace ze
