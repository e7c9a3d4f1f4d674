#pragma once
// Base classes of timed actions. An action runs on one target node, driven by the frame loop.
// Composite actions (sequence, spawn, repeat, easings) drive their children through
// startWithTarget(), update(t) and stop(), so a whole tree follows one clock.
//
// Custom actions derive from IntervalAction and override any of startWithTarget(), stop(),
// update(t), reverse(), clone(). Always call the base version of startWithTarget() and stop().

#include <memory>

namespace ze {

class Node;
class Action;
class IntervalAction;
using ActionPtr = std::unique_ptr<Action>;
using IntervalActionPtr = std::unique_ptr<IntervalAction>;

class Action {
public:
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Called when the action (or the sequence step that holds it) begins.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called when the action ends, is passed by its sequence, or is stopped with its node.
    // Clears the target, so isRunning() turns false.
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds of simulated time (the action manager calls this).
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    bool isRunning() const { return target_ != nullptr; }

protected:
    Action() = default;
    Node* target_ = nullptr;
};

// An action with a fixed duration in seconds. update(t) gets the progress t, 0 at the start and
// 1 at the end (eased actions may pass values outside 0..1). Duration 0 completes on its first
// step. Time carries over: getOvershoot() tells how far the last step went past the end, and
// sequences hand that rest to their next step.
class IntervalAction : public Action {
public:
    float getDuration() const { return duration_; }
    double getElapsed() const { return elapsed_; }
    double getOvershoot() const { return elapsed_ - duration_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    virtual void update(float t) { (void)t; }

    // Both return nullptr when the action cannot be copied or reversed.
    virtual IntervalActionPtr clone() const { return nullptr; }
    virtual IntervalActionPtr reverse() const { return nullptr; }

protected:
    explicit IntervalAction(float duration);

private:
    float duration_;
    double elapsed_ = 0;
    bool stepped_ = false;
};

// Time tolerance of the frame loop: a step that ends within this of a boundary counts as
// reaching it, so float frame steps (1/60 s) land exactly on 0.1 s, 0.3 s, ...
inline constexpr double kTimeEpsilon = 1e-5;

} // namespace ze
