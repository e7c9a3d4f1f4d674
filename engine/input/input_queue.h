#pragma once
// Input from the host (or a test), queued and dispatched at the start of the next frame.
// Touch points are view coordinates: frame pixels, y down, origin top-left.

#include "engine/core/geometry.h"

union SDL_Event;

namespace ze {

void queueTouchBegan(int id, Vec2 viewPoint);
void queueTouchMoved(int id, Vec2 viewPoint);
void queueTouchEnded(int id, Vec2 viewPoint);
void queueTouchCancelled(int id, Vec2 viewPoint);
void queueBackKey();

// Translates an SDL event: the left mouse button acts as finger 0 (mouse events that SDL made
// up from touches are skipped), touch-screen fingers are real touches (touch events made up
// from the mouse are skipped), Escape, Backspace and AC Back are the back key, a window size
// change updates the frame size, and an exposed or resized window is drawn again at the next
// frame. Returns true when the event was used.
bool handleSdlEvent(const SDL_Event& event);

// Dispatches everything queued (the director calls this at the start of a frame).
void dispatchQueuedInput();
void clearQueuedInput();

} // namespace ze
