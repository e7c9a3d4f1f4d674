/*
 * Owns the running actions in a list and steps them in order. Action code may call back into the
 * manager, so a removal during a walk only marks its entry dead, and sweep() erases marked entries
 * once busy_ is back to 0. Walks use indices because an added action can reallocate the list.
 */
#include "engine/actions/action_manager.h"

#include "engine/core/node.h"

#include <algorithm>

namespace ze {

Action* ActionManager::addAction(ActionPtr action, Node* target) {
    // The action lives on the heap, so this pointer stays valid when the list moves its entries.
    Action* raw = action.get();
    entries_.push_back({target, std::move(action)});
    raw->startWithTarget(target);
    return raw;
}

void ActionManager::removeAction(Action* action) {
    ++busy_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead || entries_[i].action.get() != action) continue;
        // Marked before stop() runs, so a nested removal from inside stop() skips this entry and
        // does not stop it twice.
        entries_[i].dead = true;
        action->stop();
        break;
    }
    --busy_;
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    ++busy_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead || entries_[i].target != target) continue;
        entries_[i].dead = true;
        entries_[i].action->stop();
    }
    --busy_;
    sweep();
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [target](const Entry& e) {
        return !e.dead && e.target == target;
    }));
}

void ActionManager::update(float dt) {
    ++busy_;
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Entries may grow while actions run: index again after every call.
        if (entries_[i].dead || !entries_[i].target->isRunning()) continue;
        Action* action = entries_[i].action.get();
        action->step(dt);
        // The step may have removed this very action; the dead mark then prevents a second stop().
        // The object still exists here because busy_ holds back the sweep.
        if (!entries_[i].dead && action->isDone()) {
            entries_[i].dead = true;
            action->stop();
        }
    }
    --busy_;
    sweep();
}

void ActionManager::clear() {
    ++busy_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead) continue;
        entries_[i].dead = true;
        entries_[i].action->stop();
    }
    --busy_;
    entries_.clear();
}

void ActionManager::sweep() {
    if (busy_ > 0) return; // someone is walking the entries
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

} // namespace ze
