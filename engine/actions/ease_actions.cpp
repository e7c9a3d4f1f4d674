// Easing wrappers: the inner action sees the eased progress.
#include "engine/actions/actions.h"
#include "engine/actions/easing.h"

namespace ze {

namespace {

// The order matters: reverse() uses these values as indices into its table.
enum class Curve { BackIn, BackOut, BackInOut, BounceOut, BounceInOut, ElasticInOut };

// Wraps one owned action and bends its progress. The wrapper's own clock decides when it is
// finished; the inner action is driven through update() and its step() is not called. Without an
// inner action it has duration 0 and finishes on its first step with no effect.
class Ease : public IntervalAction {
public:
    // The base class is initialised before the members, so the duration is read before inner is
    // moved away.
    Ease(IntervalActionPtr inner, Curve curve, float period = 0)
        : IntervalAction(inner ? inner->getDuration() : 0), inner_(std::move(inner)), curve_(curve),
          period_(period) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        if (inner_) inner_->startWithTarget(target);
    }
    void update(float t) override {
        // The curve's result is passed on without clamping, so the inner action has to cope with
        // values outside 0..1.
        if (inner_) inner_->update(apply(t));
    }
    void stop() override {
        // The check avoids stopping an inner action that was never started or has already stopped.
        if (inner_ && inner_->isRunning()) inner_->stop();
        IntervalAction::stop();
    }
    IntervalActionPtr clone() const override {
        auto inner = inner_ ? inner_->clone() : nullptr;
        // An inner action that cannot be copied makes the whole wrapper impossible to copy, rather
        // than yielding an empty one.
        return inner ? std::make_unique<Ease>(std::move(inner), curve_, period_) : nullptr;
    }
    IntervalActionPtr reverse() const override {
        // Indexed by Curve. Playing backwards swaps the start and end of a curve, so BackIn and
        // BackOut trade places while the InOut curves stand for themselves. The BounceOut entry
        // just fills its slot, since that curve returns before the lookup.
        static constexpr Curve kReversed[] = {Curve::BackOut,   Curve::BackIn,      Curve::BackInOut,
                                              Curve::BounceOut, Curve::BounceInOut, Curve::ElasticInOut};
        if (curve_ == Curve::BounceOut || !inner_) return nullptr; // no bounce-in curve
        // The inner action is reversed as well: the table turns the timing around, and this turns
        // the change itself around.
        auto inner = inner_->reverse();
        return inner ? std::make_unique<Ease>(std::move(inner), kReversed[static_cast<int>(curve_)], period_)
                     : nullptr;
    }

private:
    float apply(float t) const {
        switch (curve_) {
        case Curve::BackIn:
            return ease::backIn(t);
        case Curve::BackOut:
            return ease::backOut(t);
        case Curve::BackInOut:
            return ease::backInOut(t);
        case Curve::BounceOut:
            return ease::bounceOut(t);
        case Curve::BounceInOut:
            return ease::bounceInOut(t);
        case Curve::ElasticInOut:
            return ease::elasticInOut(t, period_);
        }
        return t;
    }

    IntervalActionPtr inner_;
    Curve curve_;
    // Read by the ElasticInOut curve alone; the other factories leave it at 0.
    float period_;
};

} // namespace

// The factories take ownership of the action. A null argument still gives a valid wrapper, so a
// composite's check for null steps does not catch it.
IntervalActionPtr easeBackIn(IntervalActionPtr a) {
    return std::make_unique<Ease>(std::move(a), Curve::BackIn);
}
IntervalActionPtr easeBackOut(IntervalActionPtr a) {
    return std::make_unique<Ease>(std::move(a), Curve::BackOut);
}
IntervalActionPtr easeBackInOut(IntervalActionPtr a) {
    return std::make_unique<Ease>(std::move(a), Curve::BackInOut);
}
IntervalActionPtr easeBounceOut(IntervalActionPtr a) {
    return std::make_unique<Ease>(std::move(a), Curve::BounceOut);
}
IntervalActionPtr easeBounceInOut(IntervalActionPtr a) {
    return std::make_unique<Ease>(std::move(a), Curve::BounceInOut);
}
IntervalActionPtr easeElasticInOut(IntervalActionPtr a, float period) {
    return std::make_unique<Ease>(std::move(a), Curve::ElasticInOut, period);
}

} // namespace ze
