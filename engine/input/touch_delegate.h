#pragma once
// Receiver of touches. Single-touch handlers (registered with addTargetedDelegate) get one touch
// at a time and only the touches they claimed in onTouchBegan. Multi-touch handlers (registered
// with addStandardDelegate) get each event's set of touches that no single-touch handler
// swallowed.

#include "engine/input/touch.h"

namespace ze {

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    // Single touch: return true to claim the touch and receive its moves and end.
    virtual bool onTouchBegan(Touch* touch) {
        (void)touch;
        return false;
    }
    virtual void onTouchMoved(Touch* touch) { (void)touch; }
    virtual void onTouchEnded(Touch* touch) { (void)touch; }
    virtual void onTouchCancelled(Touch* touch) { (void)touch; }
    // Multi touch.
    virtual void onTouchesBegan(const TouchSet& touches) { (void)touches; }
    virtual void onTouchesMoved(const TouchSet& touches) { (void)touches; }
    virtual void onTouchesEnded(const TouchSet& touches) { (void)touches; }
    virtual void onTouchesCancelled(const TouchSet& touches) { (void)touches; }
};

} // namespace ze
