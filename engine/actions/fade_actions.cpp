// fadeIn, fadeOut, fadeTo, and delay.
#include "engine/actions/actions.h"
#include "engine/core/node.h"

#include <algorithm>
#include <cmath>

namespace ze {

namespace {

// Fades from `from` (or from the node's opacity when `from` is negative) to `to`.
class Fade : public IntervalAction {
public:
    Fade(float duration, int from, int to) : IntervalAction(duration), from_(from), to_(to) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        // Read at each start rather than in the constructor, so a fadeTo that is started again
        // begins from the opacity the node has by then.
        start_ = from_ >= 0 ? from_ : target->getOpacity();
    }
    void update(float t) override {
        float value = std::round(static_cast<float>(start_) + static_cast<float>(to_ - start_) * t);
        // An overshooting easing passes t beyond 0..1. A fade from 0 to 255 at t = 1.1 gives about
        // 281, which must be clamped because converting an out-of-range float to uint8_t is
        // undefined.
        target_->setOpacity(static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)));
    }
    IntervalActionPtr clone() const override { return std::make_unique<Fade>(getDuration(), from_, to_); }
    IntervalActionPtr reverse() const override {
        if (from_ < 0) return nullptr; // fadeTo has no defined way back
        return std::make_unique<Fade>(getDuration(), to_, from_);
    }

private:
    int from_, to_, start_ = 0;
};

// Leaves the target alone and only takes up time, which is the same in both directions, so its
// reverse is a plain copy.
class Delay : public IntervalAction {
public:
    explicit Delay(float duration) : IntervalAction(duration) {}
    IntervalActionPtr clone() const override { return std::make_unique<Delay>(getDuration()); }
    IntervalActionPtr reverse() const override { return clone(); }
};

} // namespace

IntervalActionPtr fadeIn(float duration) {
    return std::make_unique<Fade>(duration, 0, 255);
}
IntervalActionPtr fadeOut(float duration) {
    return std::make_unique<Fade>(duration, 255, 0);
}
IntervalActionPtr fadeTo(float duration, std::uint8_t opacity) {
    // The -1 marks the start as unknown until startWithTarget, and also makes reverse() return
    // null.
    return std::make_unique<Fade>(duration, -1, opacity);
}
IntervalActionPtr delay(float duration) {
    return std::make_unique<Delay>(duration);
}

} // namespace ze
