#pragma once
// A layer that turns the engine's multi-touch callbacks into raw touch hooks
// and recognised gestures: swipes, long taps, taps and double taps. Every hook
// is empty here; a subclass overrides the ones it needs and switches the whole
// machinery on and off with setTouchEnabled().
//
// Each handler looks at the first touch of the event only. Taps are counted
// from the release that starts a series and evaluated 0.25 s later, after that
// release's own xtTouchesEnded hooks ran: one release is a tap (when the finger
// did not move), two are a double tap, more are nothing.

#include "engine/core/layer.h"

#include <cstdint>
#include <vector>

namespace zanthorel {

// The way the finger travelled (y grows upwards).
enum XTTouchDirection {
    XTTouchDirectionRight = 0,
    XTTouchDirectionLeft = 1,
    XTTouchDirectionDown = 2,
    XTTouchDirectionUp = 3,
};

class XTLayer : public ze::Layer {
public:
    XTLayer() = default;

    // ---- Hooks, in the order a release calls them: gesture first, raw touch last.
    virtual void xtTouchesBegan(const ze::TouchSet& touches) { (void)touches; }
    virtual void xtTouchesMoved(const ze::TouchSet& touches) { (void)touches; }
    virtual void xtTouchesEnded(const ze::TouchSet& touches) { (void)touches; }
    virtual void xtTouchesBegan(ze::Vec2 point) { (void)point; }
    virtual void xtTouchesMoved(ze::Vec2 point) { (void)point; }
    virtual void xtTouchesEnded(ze::Vec2 point) { (void)point; }
    virtual void xtTapGesture(ze::Vec2 point) { (void)point; }
    virtual void xtDoubleTapGesture(ze::Vec2 point) { (void)point; }
    virtual void xtLongTapGesture(ze::Vec2 point) { (void)point; }
    virtual void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) {
        (void)direction;
        (void)distance;
        (void)speed;
    }

    void onTouchesBegan(const ze::TouchSet& touches) override;
    void onTouchesMoved(const ze::TouchSet& touches) override;
    void onTouchesEnded(const ze::TouchSet& touches) override;

    // The engine's clock in milliseconds (simulated when headless, so replays are exact).
    static std::int64_t millisecondNow();
    // The touches of a set, in the set's order.
    static std::vector<ze::Touch*> xtAllTouchextromSet(const ze::TouchSet& touches);
    // Reports the tap series that began 0.25 s ago.
    void tapHandler();

protected:
    XTTouchDirection lastSwipeDirection_ = XTTouchDirectionRight;
    float swipeMinimumPercent_ = 30; // of the window width (or height) a swipe exceeds
    float swipeMaximumMilliseconds_ = 500;
    float longTapMinimumMilliseconds_ = 2000;
    float tapWaitMilliseconds_ = 250;
    ze::Vec2 touchStart_;
    ze::Vec2 touchEnd_;
    bool moved_ = false;
    std::int64_t touchStartTime_ = 0;
    int tapCount_ = 0;

private:
    // The first touch of the event in this layer's space, or false for an empty set.
    bool firstTouchPoint(const ze::TouchSet& touches, ze::Vec2& point) const;
    // Calls the swipe hook and returns true when the release is a swipe.
    bool recogniseSwipe(std::int64_t duration);
};

} // namespace zanthorel
