/*
 * Keeps keyed timers and per-frame update targets for nodes and advances them once per tick().
 * Removal only marks a timer dead or nulls a target; sweep() erases such entries, and waits until
 * the tick is over if one is in progress. This keeps indices and the running callback valid while
 * callbacks change the lists.
 */
#include "engine/core/scheduler.h"

#include "engine/actions/action.h"
#include "engine/core/node.h"

#include <algorithm>

namespace ze {

void Scheduler::schedule(Node* target, const std::string& key, std::function<void()> fn, float interval,
                         unsigned repeat, float delay) {
    // find() skips dead timers, so a key unscheduled earlier in the same tick gets a fresh timer
    // with the new callback.
    if (Timer* pending = find(target, key)) {
        pending->interval = std::max(0.0f, interval); // re-arming keeps the pending delay
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->fn = std::move(fn);
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* timer = find(target, key)) timer->dead = true;
    sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target) {
    if (std::find(updateTargets_.begin(), updateTargets_.end(), target) == updateTargets_.end())
        updateTargets_.push_back(target);
}

void Scheduler::unscheduleUpdate(Node* target) {
    std::replace(updateTargets_.begin(), updateTargets_.end(), target, static_cast<Node*>(nullptr));
    sweep();
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& timer : timers_)
        if (timer->target == target) timer->dead = true;
    std::replace(updateTargets_.begin(), updateTargets_.end(), target, static_cast<Node*>(nullptr));
    sweep();
}

void Scheduler::tick(float dt) {
    ticking_ = true;
    // Entries added during the tick wait for the next one.
    std::size_t updates = updateTargets_.size();
    for (std::size_t i = 0; i < updates; ++i) {
        Node* target = updateTargets_[i];
        if (target && target->isRunning()) target->update(dt);
    }
    std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference stays valid if a callback schedules more, since the vector holds pointers
        // and only those move when it grows.
        Timer& timer = *timers_[i];
        if (!timer.dead && timer.target->isRunning()) runTimer(timer, dt);
    }
    ticking_ = false;
    sweep();
}

void Scheduler::runTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    // A long frame can fire several times: with interval 0.5 and no delay, dt 1.2 fires twice and
    // carries 0.2 over.
    for (;;) {
        float due = (timer.timesFired == 0 && timer.delay > 0) ? timer.delay : timer.interval;
        if (timer.elapsed + kTimeEpsilon < due) return;
        timer.elapsed -= due;
        ++timer.timesFired;
        // Marked before the call, so the last firing can schedule its own key anew. With repeat 2,
        // the third firing is the last.
        if (timer.repeat != kRepeatForever && timer.timesFired > timer.repeat) timer.dead = true;
        timer.fn();
        if (timer.dead) return;
        // Without this exit, an interval of 0 would always be due and the loop would never end.
        if (timer.interval <= 0) { // every-frame callbacks fire once per tick, also after a delay
            timer.elapsed = 0;
            return;
        }
    }
}

void Scheduler::clear() {
    timers_.clear();
    updateTargets_.clear();
}

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) {
    for (auto& timer : timers_)
        if (!timer->dead && timer->target == target && timer->key == key) return timer.get();
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) const {
    return const_cast<Scheduler*>(this)->find(target, key);
}

void Scheduler::sweep() {
    // Erasing during a tick would destroy the callable being run and shift the entries still to be
    // visited.
    if (ticking_) return;
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->dead; });
    std::erase(updateTargets_, nullptr);
}

} // namespace ze
