// Steps together; lasts as long as the longest. Each step stops when it has finished.
#include "engine/actions/actions.h"
#include "engine/actions/composite_steps.h"

#include <algorithm>

namespace ze {

namespace {

// Returns 0 for an empty list, so a spawn without steps has no duration.
float longestDuration(const std::vector<IntervalActionPtr>& steps) {
    float longest = 0;
    for (const auto& s : steps)
        longest = std::max(longest, s->getDuration());
    return longest;
}

// Starts all steps at once and converts its own progress to seconds, from which each step gets
// progress over its own duration.
class Spawn : public IntervalAction {
public:
    explicit Spawn(std::vector<IntervalActionPtr> steps)
        : IntervalAction(longestDuration(steps)), steps_(std::move(steps)), finished_(steps_.size(), false) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        // Needed for a second run, since update() skips the steps still marked from the first.
        std::fill(finished_.begin(), finished_.end(), false);
        for (auto& s : steps_)
            s->startWithTarget(target);
    }

    void update(float t) override {
        double time = static_cast<double>(t) * getDuration();
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            if (finished_[i]) continue;
            IntervalAction& step = *steps_[i];
            // With steps of 1 s and 2 s, t = 0.75 is 1.5 s: the first step ends with update(1) and
            // the second gets 0.75. Testing t as well ends every remaining step at t = 1 despite
            // rounding, and a step of duration 0 never reaches the division.
            if (t < 1 && time < step.getDuration() - kTimeEpsilon) {
                step.update(static_cast<float>(time / step.getDuration()));
            } else {
                step.update(1);
                // A callback in the step may have stopped the whole spawn, and stop() has then
                // already dealt with the unfinished steps.
                if (!isRunning()) return;
                step.stop();
                finished_[i] = true;
            }
            if (!isRunning()) return;
        }
    }

    void stop() override {
        for (std::size_t i = 0; i < steps_.size(); ++i)
            if (!finished_[i] && steps_[i]->isRunning()) steps_[i]->stop();
        IntervalAction::stop();
    }

    IntervalActionPtr clone() const override {
        return transformed([](const IntervalAction& a) { return a.clone(); });
    }
    IntervalActionPtr reverse() const override {
        // The steps begin together in either direction, so their order stays as it is.
        return transformed([](const IntervalAction& a) { return a.reverse(); });
    }

private:
    template <class F> IntervalActionPtr transformed(F f) const {
        std::vector<IntervalActionPtr> out;
        for (const auto& s : steps_) {
            auto copy = f(*s);
            // One step without a reverse, such as a fadeTo, makes the whole result null rather
            // than a spawn with a step left out.
            if (!copy) return nullptr;
            out.push_back(std::move(copy));
        }
        return std::make_unique<Spawn>(std::move(out));
    }

    std::vector<IntervalActionPtr> steps_;
    std::vector<bool> finished_;
};

} // namespace

IntervalActionPtr spawn(std::vector<IntervalActionPtr> steps) {
    // Null steps must go first, because the constructor reads the duration of each one.
    return std::make_unique<Spawn>(withoutEmptySteps(std::move(steps), "spawn"));
}

} // namespace ze
