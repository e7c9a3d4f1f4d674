// Steps one after another on one clock: the time a step runs past its end goes to the next.
#include "engine/actions/actions.h"
#include "engine/actions/composite_steps.h"
#include "engine/platform/log.h"

#include <algorithm>

namespace ze {

namespace {

float totalDuration(const std::vector<IntervalActionPtr>& steps) {
    double sum = 0;
    for (const auto& s : steps)
        sum += s->getDuration();
    return static_cast<float>(sum);
}

class Sequence : public IntervalAction {
public:
    explicit Sequence(std::vector<IntervalActionPtr> steps)
        : IntervalAction(totalDuration(steps)), steps_(std::move(steps)) {
        double end = 0;
        for (const auto& s : steps_)
            ends_.push_back(end += s->getDuration());
    }

    // The first step starts with the sequence (a sound cue first plays at once); each later
    // step starts when it is reached.
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        current_ = 0;
        currentStarted_ = !steps_.empty();
        if (currentStarted_) steps_.front()->startWithTarget(target);
    }

    void update(float t) override {
        double time = static_cast<double>(t) * getDuration();
        while (current_ < steps_.size()) {
            IntervalAction& step = *steps_[current_];
            if (!currentStarted_) {
                step.startWithTarget(target_);
                currentStarted_ = true;
            }
            // The last step ends only with the sequence: under an easing that overshoots
            // (t > 1) it is driven past its end, and comes back, as a single eased action would.
            const bool last = current_ + 1 == steps_.size();
            bool finished =
                last ? t == 1 || step.getDuration() <= 0 : t >= 1 || time >= ends_[current_] - kTimeEpsilon;
            if (!finished) {
                double start = ends_[current_] - step.getDuration();
                step.update(static_cast<float>((time - start) / step.getDuration()));
                return;
            }
            step.update(1);
            if (!isRunning()) return; // a step's callback stopped this sequence
            step.stop();
            ++current_;
            currentStarted_ = false;
        }
    }

    void stop() override {
        if (current_ < steps_.size() && currentStarted_ && steps_[current_]->isRunning())
            steps_[current_]->stop();
        IntervalAction::stop();
    }

    IntervalActionPtr clone() const override {
        return transformed([](const IntervalAction& a) { return a.clone(); }, false);
    }
    IntervalActionPtr reverse() const override {
        return transformed([](const IntervalAction& a) { return a.reverse(); }, true);
    }

private:
    template <class F> IntervalActionPtr transformed(F f, bool reversed) const {
        std::vector<IntervalActionPtr> out;
        for (const auto& s : steps_) {
            auto copy = f(*s);
            if (!copy) return nullptr;
            out.push_back(std::move(copy));
        }
        if (reversed) std::reverse(out.begin(), out.end());
        return std::make_unique<Sequence>(std::move(out));
    }

    std::vector<IntervalActionPtr> steps_;
    std::vector<double> ends_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

} // namespace

std::vector<IntervalActionPtr> withoutEmptySteps(std::vector<IntervalActionPtr> steps, const char* what) {
    auto empty = std::remove(steps.begin(), steps.end(), nullptr);
    if (empty != steps.end()) {
        log("ze: %s with a missing step; the step is left out", what);
        steps.erase(empty, steps.end());
    }
    return steps;
}

IntervalActionPtr sequence(std::vector<IntervalActionPtr> steps) {
    return std::make_unique<Sequence>(withoutEmptySteps(std::move(steps), "sequence"));
}

} // namespace ze
