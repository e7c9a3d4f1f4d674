// show, hide, place, callFunc.
#include "engine/actions/actions.h"
#include "engine/actions/instant_action.h"
#include "engine/core/node.h"

namespace ze {

namespace {

// Reversing flips the flag, so the reverse of show is hide, whatever the node's visibility was
// before.
class SetVisible : public InstantAction {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    IntervalActionPtr clone() const override { return std::make_unique<SetVisible>(visible_); }
    IntervalActionPtr reverse() const override { return std::make_unique<SetVisible>(!visible_); }

private:
    void execute() override { target_->setVisible(visible_); }
    bool visible_;
};

// Keeps no record of the position it replaces, and so does not override reverse().
class Place : public InstantAction {
public:
    explicit Place(Vec2 position) : position_(position) {}
    IntervalActionPtr clone() const override { return std::make_unique<Place>(position_); }

private:
    void execute() override { target_->setPosition(position_); }
    Vec2 position_;
};

// The callback has no opposite, so reverse() is a clone and a reversed sequence still calls it.
// Each clone holds its own copy of the std::function, including anything captured by value.
class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    IntervalActionPtr clone() const override { return std::make_unique<CallFunc>(fn_); }
    IntervalActionPtr reverse() const override { return clone(); }

private:
    void execute() override {
        // Calling an empty std::function throws std::bad_function_call, so an empty callback does
        // nothing instead.
        if (fn_) fn_();
    }
    std::function<void()> fn_;
};

} // namespace

IntervalActionPtr show() {
    return std::make_unique<SetVisible>(true);
}
IntervalActionPtr hide() {
    return std::make_unique<SetVisible>(false);
}
IntervalActionPtr place(Vec2 position) {
    return std::make_unique<Place>(position);
}
IntervalActionPtr callFunc(std::function<void()> fn) {
    return std::make_unique<CallFunc>(std::move(fn));
}

} // namespace ze
