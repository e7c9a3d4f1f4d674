#pragma once
// Runs the actions of all nodes, one step per frame. Node::runAction() and friends are the
// usual entry points; this class is what they use.

#include "engine/actions/action.h"

#include <cstddef>
#include <vector>

namespace ze {

class ActionManager {
public:
    // Starts the action on the target at once; it advances from the next update on.
    Action* addAction(ActionPtr action, Node* target);
    // Stops the action (calls its stop()) and drops it. Safe inside action callbacks.
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    // Steps every action whose target is on stage, in the order they were added; actions added
    // during the update start stepping on the next one. Finished actions are stopped and dropped.
    void update(float dt);
    void clear();

private:
    struct Entry {
        Node* target;
        ActionPtr action;
        bool dead = false;
    };
    void sweep();
    std::vector<Entry> entries_;
    int busy_ = 0;
};

} // namespace ze
