#pragma once
// Timed callbacks of nodes, keyed by a name per node. Node::schedule() and friends are the usual
// entry points; this class is what they use.
//
// Rules:
// - A callback first fires after `delay` seconds (or after `interval` when delay is 0), then
//   every `interval` seconds; it fires repeat + 1 times in all, or forever with kRepeatForever.
//   Time carries over between firings, so repeating callbacks do not drift.
// - Scheduling a key that is already pending on the same node changes only its interval; its
//   pending delay, elapsed time, repeat count and callback stay.
// - Callbacks scheduled during a tick first run on the next tick (a delay of 0 fires on the next
//   tick, never within the call). Callbacks due in the same tick run in the order they were
//   first scheduled. Per-frame updates run before the timed callbacks.
// - Unscheduling (itself or another) inside a callback is safe.
// - Callbacks of nodes that are not on stage do not advance.

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ze {

class Node;

inline constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

class Scheduler {
public:
    void schedule(Node* target, const std::string& key, std::function<void()> fn, float interval,
                  unsigned repeat, float delay);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    // Calls target->update(dt) every tick.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    void unscheduleAll(Node* target);

    void tick(float dt);
    void clear();

private:
    struct Timer {
        Node* target;
        std::string key;
        std::function<void()> fn;
        float interval;
        unsigned repeat;
        float delay;
        double elapsed = 0;
        unsigned timesFired = 0;
        bool dead = false;
    };
    Timer* find(const Node* target, const std::string& key);
    const Timer* find(const Node* target, const std::string& key) const;
    void runTimer(Timer& timer, float dt);
    void sweep();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<Node*> updateTargets_;
    bool ticking_ = false;
};

} // namespace ze
