#include "stagekit/actions/CompositeAction.hpp"

namespace stagekit {

void CompositeAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Run on its own unless the enclosing action ties it again right after this.
    root_ = nullptr;
}

void CompositeAction::startPart(Action* part, Node* target, const Action* root) {
    part->startWithTarget(target);
    if (auto* composite = dynamic_cast<CompositeAction*>(part)) composite->root_ = root;
}

bool CompositeAction::isChainCancelled() const {
    return isCancelled() || (root_ && root_->isCancelled());
}

} // namespace stagekit
