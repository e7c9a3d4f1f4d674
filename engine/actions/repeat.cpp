// repeat (a timed action of n runs) and repeatForever. Both restart the inner action on the
// same clock, so no time is lost between runs and long repeats do not drift.
#include "engine/actions/actions.h"
#include "engine/platform/log.h"

namespace ze {

namespace {

// Maps its own progress back to seconds and from there to a run of the inner action. One update
// may finish several runs when a frame is long.
class Repeat : public IntervalAction {
public:
    // The inner action must not be null. The base is initialised before inner_, so the duration is
    // read before the pointer is moved away.
    Repeat(IntervalActionPtr inner, unsigned times)
        : IntervalAction(static_cast<float>(static_cast<double>(inner->getDuration()) * times)),
          inner_(std::move(inner)), times_(times) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        runs_ = 0;
        if (times_ > 0) inner_->startWithTarget(target);
    }

    void update(float t) override {
        double d = inner_->getDuration();
        double time = static_cast<double>(t) * getDuration();
        while (runs_ < times_) {
            // With an inner duration of 0.5 and 3 runs, t = 0.8 is 1.2 s: runs 0 and 1 finish, and
            // run 2 gets (1.2 - 1.0) / 0.5 = 0.4. An inner duration of 0 always counts as
            // finished, so the division below never sees it and all runs happen in one update.
            bool finished = t >= 1 || time >= (runs_ + 1) * d - kTimeEpsilon;
            if (!finished) {
                inner_->update(static_cast<float>((time - runs_ * d) / d));
                return;
            }
            inner_->update(1);
            // The inner update may run a callback that stops this action. Going on would start the
            // inner action again after the stop.
            if (!isRunning()) return;
            inner_->stop();
            if (++runs_ < times_) inner_->startWithTarget(target_);
        }
    }

    void stop() override {
        if (inner_->isRunning()) inner_->stop();
        IntervalAction::stop();
    }

    IntervalActionPtr clone() const override {
        auto inner = inner_->clone();
        // An inner action that cannot be copied or reversed makes the whole repeat return null.
        return inner ? std::make_unique<Repeat>(std::move(inner), times_) : nullptr;
    }
    IntervalActionPtr reverse() const override {
        auto inner = inner_->reverse();
        return inner ? std::make_unique<Repeat>(std::move(inner), times_) : nullptr;
    }

private:
    IntervalActionPtr inner_;
    unsigned times_;
    unsigned runs_ = 0;
};

// Steps the inner action directly and restarts it whenever it is done. It is an Action without a
// duration, so it cannot be a step of a sequence or spawn.
class RepeatForever : public Action {
public:
    explicit RepeatForever(IntervalActionPtr inner) : inner_(std::move(inner)) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        inner_->startWithTarget(target);
    }

    void step(float dt) override {
        inner_->step(dt);
        // A run of duration 0 repeats once per frame; longer runs hand their overshoot on.
        bool instant = inner_->getDuration() <= kTimeEpsilon;
        // A frame may span several runs: with an inner duration of 0.25, a first step of 0.6
        // completes two runs and leaves 0.1 for the third. isRunning() ends the loop when a
        // callback has stopped this action.
        while (isRunning() && inner_->isDone()) {
            double overshoot = inner_->getOvershoot();
            inner_->stop();
            inner_->startWithTarget(target_);
            // Without this return, a run of duration 0 would be done again at once and the loop
            // would not end.
            if (instant) return;
            inner_->step(static_cast<float>(overshoot));
        }
    }

    bool isDone() const override { return false; }

    void stop() override {
        if (inner_->isRunning()) inner_->stop();
        Action::stop();
    }

private:
    IntervalActionPtr inner_;
};

} // namespace

IntervalActionPtr repeat(IntervalActionPtr action, unsigned times) {
    if (!action) {
        log("ze: repeat with no action");
        return delay(0);
    }
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(IntervalActionPtr action) {
    if (!action) {
        log("ze: repeatForever with no action");
        return delay(0);
    }
    return std::make_unique<RepeatForever>(std::move(action));
}

} // namespace ze
