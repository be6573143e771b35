#pragma once
// Repeat: a finite action run a number of times in a row.

#include "stagekit/actions/CompositeAction.hpp"
#include "stagekit/core/Ref.hpp"

namespace stagekit {

// Lasts times * the inner duration. Each round restarts the inner action from the node's
// state at that moment, so a repeated MoveBy keeps going while a repeated MoveTo stays put.
class Repeat : public CompositeAction {
public:
    // inner run times times (0: nothing runs); null for a null inner action.
    static Repeat* create(FiniteTimeAction* inner, unsigned times);
    bool init(FiniteTimeAction* inner, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Ref<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned completed_ = 0; // rounds passed since the start
    bool innerStarted_ = false;
};

} // namespace stagekit
