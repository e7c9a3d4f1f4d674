#pragma once
// Base of the instant actions (engine-internal): duration 0, acts once when first updated.

#include "engine/actions/action.h"

namespace ze {

class InstantAction : public IntervalAction {
public:
    InstantAction() : IntervalAction(0) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        done_ = false;
    }
    void update(float) override {
        if (done_) return;
        done_ = true;
        execute();
    }

protected:
    virtual void execute() = 0;

private:
    bool done_ = false;
};

// a + (b - a) * t that lands exactly on b at t == 1.
inline float lerp(float a, float b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}

} // namespace ze
