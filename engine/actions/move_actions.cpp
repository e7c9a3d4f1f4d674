// moveTo and jumpBy.
#include "engine/actions/actions.h"
#include "engine/actions/instant_action.h"
#include "engine/core/node.h"

#include <cmath>

namespace ze {

namespace {

// Knows only its end point until it is started. It therefore has no way back to offer and leaves
// reverse() to the base class.
class MoveTo : public IntervalAction {
public:
    MoveTo(float duration, Vec2 end) : IntervalAction(duration), end_(end) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        // Taken at every start, so a second run on the same node begins where the first one left
        // it.
        start_ = target->getPosition();
    }
    void update(float t) override {
        target_->setPosition(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t));
    }
    IntervalActionPtr clone() const override { return std::make_unique<MoveTo>(getDuration(), end_); }

private:
    Vec2 start_, end_;
};

// Moves relative to the position found at the start, so repeated runs add up: two runs with a
// delta of (50, 0) carry the node 100 along x.
class JumpBy : public IntervalAction {
public:
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : IntervalAction(duration), delta_(delta), height_(height), jumps_(jumps) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        start_ = target->getPosition();
    }
    void update(float t) override {
        // Each hop is a parabola of the given height; at t == 1 every hop is over (y offset 0).
        float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
        // The factor 4 makes the peak equal to height_, since hop * (1 - hop) is at most 0.25.
        // With 2 jumps and height 40, t = 0.25 gives hop = 0.5 and lift = 40.
        float lift = t == 1 ? 0 : height_ * 4 * hop * (1 - hop);
        target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + lift);
    }
    IntervalActionPtr clone() const override {
        return std::make_unique<JumpBy>(getDuration(), delta_, height_, jumps_);
    }
    IntervalActionPtr reverse() const override {
        // Only the travel is negated. The height keeps its sign, so the way back hops to the same
        // side.
        return std::make_unique<JumpBy>(getDuration(), Vec2(-delta_.x, -delta_.y), height_, jumps_);
    }

private:
    Vec2 start_, delta_;
    float height_;
    // With 0 jumps, hop stays 0 and the node moves in a straight line.
    int jumps_;
};

} // namespace

IntervalActionPtr moveTo(float duration, Vec2 position) {
    return std::make_unique<MoveTo>(duration, position);
}

IntervalActionPtr jumpBy(float duration, Vec2 delta, float height, int jumps) {
    return std::make_unique<JumpBy>(duration, delta, height, jumps);
}

} // namespace ze
