#pragma once
// Factories of every built-in action. Build trees as values and hand them to Node::runAction:
//   node->runAction(ze::sequence(ze::delay(0.5f), ze::scaleTo(0.2f, 1.2f, 1.2f), ze::hide()));
// "To" actions read their start state from the node when they begin (for a sequence step: when
// the step is reached). Opacity values are 0-255, angles in degrees (positive clockwise).

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

#include <functional>
#include <utility>
#include <vector>

namespace ze {

// Timed changes of a node's state.
IntervalActionPtr moveTo(float duration, Vec2 position);
IntervalActionPtr scaleTo(float duration, float scale);
IntervalActionPtr scaleTo(float duration, float scaleX, float scaleY);
IntervalActionPtr rotateTo(float duration, float degrees); // takes the shorter way round
IntervalActionPtr rotateBy(float duration, float degrees);
// Hops `jumps` times with the given height while moving by `delta`; lands exactly on start + delta.
IntervalActionPtr jumpBy(float duration, Vec2 delta, float height, int jumps);
IntervalActionPtr fadeIn(float duration);  // opacity 0 -> 255
IntervalActionPtr fadeOut(float duration); // opacity 255 -> 0
IntervalActionPtr fadeTo(float duration, std::uint8_t opacity);
IntervalActionPtr delay(float duration);

// Instant actions (duration 0).
IntervalActionPtr show();
IntervalActionPtr hide();
IntervalActionPtr place(Vec2 position);
IntervalActionPtr callFunc(std::function<void()> fn);

// Composites. A sequence runs its steps one after another; a step ending inside a frame hands
// the rest of that frame to the next step. A spawn runs its steps together and lasts as long
// as the longest. Each step is stopped as soon as it has finished.
IntervalActionPtr sequence(std::vector<IntervalActionPtr> steps);
IntervalActionPtr spawn(std::vector<IntervalActionPtr> steps);
template <class... A> IntervalActionPtr sequence(IntervalActionPtr first, A&&... rest);
template <class... A> IntervalActionPtr spawn(IntervalActionPtr first, A&&... rest);
IntervalActionPtr repeat(IntervalActionPtr action, unsigned times);
// Runs until stopped; cannot be a step of a sequence or spawn.
ActionPtr repeatForever(IntervalActionPtr action);

// Easing wrappers: the inner action sees an eased progress.
IntervalActionPtr easeBackIn(IntervalActionPtr action);
IntervalActionPtr easeBackOut(IntervalActionPtr action);
IntervalActionPtr easeBackInOut(IntervalActionPtr action);
IntervalActionPtr easeBounceOut(IntervalActionPtr action);
IntervalActionPtr easeBounceInOut(IntervalActionPtr action);
IntervalActionPtr easeElasticInOut(IntervalActionPtr action, float period = 0.3f);

template <class... A> IntervalActionPtr sequence(IntervalActionPtr first, A&&... rest) {
    std::vector<IntervalActionPtr> steps;
    steps.push_back(std::move(first));
    (steps.push_back(IntervalActionPtr(std::forward<A>(rest))), ...);
    return sequence(std::move(steps));
}

template <class... A> IntervalActionPtr spawn(IntervalActionPtr first, A&&... rest) {
    std::vector<IntervalActionPtr> steps;
    steps.push_back(std::move(first));
    (steps.push_back(IntervalActionPtr(std::forward<A>(rest))), ...);
    return spawn(std::move(steps));
}

} // namespace ze
