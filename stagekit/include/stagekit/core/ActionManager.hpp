#pragma once
// Runs every node's actions once per frame, in the order they were added.

#include "stagekit/core/Ref.hpp"

#include <cstddef>
#include <memory>

namespace stagekit {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    // Starts action on target; a paused target's actions wait until it is resumed.
    void addAction(Action* action, Node* target, bool paused);
    // Takes one action off its target (safe from inside the action's own callbacks).
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Steps every running action by dt; finished actions are stopped and dropped.
    void update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace stagekit
