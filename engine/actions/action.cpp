/*
 * Keeps the clock of timed actions: each step adds to the elapsed time and passes the resulting
 * progress to update(), while starting again resets the clock for reuse.
 */
#include "engine/actions/action.h"

#include <algorithm>

namespace ze {

IntervalAction::IntervalAction(float duration) : duration_(std::max(0.0f, duration)) {}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    stepped_ = false;
}

void IntervalAction::step(float dt) {
    elapsed_ += dt;
    stepped_ = true;
    // Asking isDone() first gives exactly 1 at the end, even within the tolerance, and avoids
    // dividing by zero when the duration is 0.
    double t = isDone() ? 1.0 : std::clamp(elapsed_ / duration_, 0.0, 1.0);
    update(static_cast<float>(t));
}

bool IntervalAction::isDone() const {
    // Without stepped_, an action of duration 0 would count as done before its update() had ever
    // run.
    return stepped_ && elapsed_ >= duration_ - kTimeEpsilon;
}

} // namespace ze
