// scaleTo, rotateTo, rotateBy.
#include "engine/actions/actions.h"
#include "engine/actions/instant_action.h"
#include "engine/core/node.h"

#include <cmath>

namespace ze {

namespace {

// Scales both axes independently from the values found at the start. The end values are absolute,
// so a clone needs only those and the duration.
class ScaleTo : public IntervalAction {
public:
    ScaleTo(float duration, float x, float y) : IntervalAction(duration), endX_(x), endY_(y) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        startX_ = target->getScaleX();
        startY_ = target->getScaleY();
    }
    // lerp returns the end value itself at t == 1, so no rounding error remains in the final
    // scale.
    void update(float t) override { target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t)); }
    IntervalActionPtr clone() const override {
        return std::make_unique<ScaleTo>(getDuration(), endX_, endY_);
    }

private:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// Turns to an absolute angle by the shorter way. The direction depends on the node's rotation at
// the start, so it is worked out anew for every run.
class RotateTo : public IntervalAction {
public:
    RotateTo(float duration, float degrees) : IntervalAction(duration), end_(degrees) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        start_ = target->getRotation();
        // The shorter way round: a difference within [-180, 180].
        diff_ = static_cast<float>(std::remainder(static_cast<double>(end_) - start_, 360.0));
    }
    // From 350 to 10 the difference is 20, not -340, so the last value passed on is 370: the same
    // direction as 10, but a different number.
    void update(float t) override { target_->setRotation(start_ + diff_ * t); }
    IntervalActionPtr clone() const override { return std::make_unique<RotateTo>(getDuration(), end_); }

private:
    float start_ = 0, diff_ = 0, end_;
};

// Turns by the full angle given, without reducing it to the shorter way: 720 makes two whole
// turns. Each run adds to the rotation found at its start.
class RotateBy : public IntervalAction {
public:
    RotateBy(float duration, float degrees) : IntervalAction(duration), angle_(degrees) {}
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        start_ = target->getRotation();
    }
    void update(float t) override { target_->setRotation(start_ + angle_ * t); }
    IntervalActionPtr clone() const override { return std::make_unique<RotateBy>(getDuration(), angle_); }
    // Negating the angle is enough, because the reversed action also starts from the rotation it
    // finds.
    IntervalActionPtr reverse() const override { return std::make_unique<RotateBy>(getDuration(), -angle_); }

private:
    float start_ = 0, angle_;
};

} // namespace

IntervalActionPtr scaleTo(float duration, float scale) {
    // One factor for both axes. It replaces different x and y scales with equal ones and does not
    // keep their ratio.
    return std::make_unique<ScaleTo>(duration, scale, scale);
}
IntervalActionPtr scaleTo(float duration, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(duration, scaleX, scaleY);
}
IntervalActionPtr rotateTo(float duration, float degrees) {
    return std::make_unique<RotateTo>(duration, degrees);
}
IntervalActionPtr rotateBy(float duration, float degrees) {
    return std::make_unique<RotateBy>(duration, degrees);
}

} // namespace ze
