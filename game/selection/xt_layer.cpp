/*
 * Sorts each release into a swipe, a long tap or a counted tap, then passes it on as raw touch
 * hooks. The began handler stores the start time and point that the ended handler measures
 * against, so a release is judged relative to the latest began event. Taps are not reported at
 * once: the first release of a series starts a timer, and tapHandler reads the count when it
 * fires.
 */
#include "game/selection/xt_layer.h"

#include "engine/core/director.h"
#include "engine/input/touch.h"
#include "engine/platform/time_of_day.h"

#include <algorithm>
#include <cmath>

namespace zanthorel {

std::int64_t XTLayer::millisecondNow() {
    const ze::TimeOfDay now = ze::timeOfDay();
    // Integer division drops the fraction: 2 s and 345678 µs give 2345.
    return now.seconds * 1000 + now.microseconds / 1000;
}

std::vector<ze::Touch*> XTLayer::xtAllTouchextromSet(const ze::TouchSet& touches) {
    return {touches.begin(), touches.end()};
}

bool XTLayer::firstTouchPoint(const ze::TouchSet& touches, ze::Vec2& point) const {
    const std::vector<ze::Touch*> all = xtAllTouchextromSet(touches);
    if (all.empty()) return false;
    point = convertToNodeSpace(all.front()->getLocation());
    return true;
}

void XTLayer::onTouchesBegan(const ze::TouchSet& touches) {
    ze::Vec2 point;
    if (!firstTouchPoint(touches, point)) return;
    moved_ = false;
    touchStartTime_ = millisecondNow();
    touchStart_ = point;
    xtTouchesBegan(point);
    xtTouchesBegan(touches);
}

void XTLayer::onTouchesMoved(const ze::TouchSet& touches) {
    ze::Vec2 point;
    if (!firstTouchPoint(touches, point)) return;
    moved_ = true;
    xtTouchesMoved(point);
    xtTouchesMoved(touches);
}

// The axis with the larger travel decides, and equal travel on both is no swipe. In a window 1000
// wide, moving 400 to the right in 200 ms gives dx = -400, 40 percent, direction right and speed 2
// units per ms.
bool XTLayer::recogniseSwipe(std::int64_t duration) {
    const double dx = touchStart_.x - touchEnd_.x;
    const double dy = touchStart_.y - touchEnd_.y;
    const ze::Size window = ze::director().getWinSize();
    if (!(duration < swipeMaximumMilliseconds_)) return false;
    // A swipe within one frame has no measurable duration; its speed is taken over 1 ms.
    const double milliseconds = static_cast<double>(std::max<std::int64_t>(duration, 1));
    double distance = 0;
    if (std::abs(dx) > std::abs(dy) && std::abs(dx / window.width * 100) > swipeMinimumPercent_) {
        lastSwipeDirection_ = dx < 0 ? XTTouchDirectionRight : XTTouchDirectionLeft;
        distance = std::abs(dx);
    } else if (std::abs(dy) > std::abs(dx) && std::abs(dy / window.height * 100) > swipeMinimumPercent_) {
        lastSwipeDirection_ = dy < 0 ? XTTouchDirectionUp : XTTouchDirectionDown;
        distance = std::abs(dy);
    } else {
        return false;
    }
    xtSwipeGesture(lastSwipeDirection_, static_cast<float>(distance),
                   static_cast<float>(distance / milliseconds));
    return true;
}

void XTLayer::onTouchesEnded(const ze::TouchSet& touches) {
    ze::Vec2 point;
    if (!firstTouchPoint(touches, point)) return;
    const std::int64_t duration = millisecondNow() - touchStartTime_;
    touchEnd_ = point;
    if (!recogniseSwipe(duration)) {
        // A slow or short movement falls through to here too, so a release after 600 ms still
        // counts towards a tap series.
        if (duration >= longTapMinimumMilliseconds_) {
            xtLongTapGesture(touchEnd_);
        } else {
            // Only the first release starts the timer; later ones just raise the count and do not
            // extend the wait.
            if (tapCount_ == 0)
                scheduleOnce(
                    "tapHandler", [this] { tapHandler(); }, tapWaitMilliseconds_ / 1000);
            ++tapCount_;
        }
    }
    xtTouchesEnded(touchEnd_);
    xtTouchesEnded(touches);
}

void XTLayer::tapHandler() {
    unschedule("tapHandler");
    if (tapCount_ == 1) {
        // moved_ is checked for a single tap only; two releases count as a double tap even if the
        // finger moved.
        if (!moved_) xtTapGesture(touchEnd_);
    } else if (tapCount_ == 2) {
        xtDoubleTapGesture(touchEnd_);
    }
    // Cleared for any count, so three or more releases report nothing and the next release starts
    // a new series.
    tapCount_ = 0;
}

} // namespace zanthorel
