#pragma once
// CompositeAction: the base of the interval actions that run other actions as their parts
// (sequences, spawns, repeats, eases).
//
// The action manager marks only the action it runs (the outermost one) as cancelled when a
// callback stops the node's actions or removes the node. Every composite therefore remembers
// that outermost action, so a sequence nested three levels deep still sees the cancellation
// and runs no further part in that step.

#include "stagekit/core/Action.hpp"

namespace stagekit {

class CompositeAction : public ActionInterval {
public:
    // Starts on target as an outermost action (an enclosing action re-ties it afterwards).
    void startWithTarget(Node* target) override;

    // Starts part on target; when part is a composite, cancelling root cancels it too.
    static void startPart(Action* part, Node* target, const Action* root);

protected:
    // Starts part on this action's target, under the same outermost action.
    void startPart(Action* part) { startPart(part, target_, root_ ? root_ : this); }
    // True when this action, or the outermost action running it, was taken off its node.
    bool isChainCancelled() const;

private:
    // Not owning: the outermost action, which owns this one (through its parts) while it runs.
    const Action* root_ = nullptr;
};

} // namespace stagekit
