#pragma once
// RepeatForever: an interval action run round after round until it is stopped.

#include "stagekit/core/Action.hpp"
#include "stagekit/core/Ref.hpp"

namespace stagekit {

// Never done. The time left over when a round ends is carried into the next round, so a
// one-second loop stepped at 0.3 s stays in phase with the clock.
class RepeatForever : public Action {
public:
    // inner looped for ever; null for a null inner action.
    static RepeatForever* create(ActionInterval* inner);
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;

private:
    void restartInner();
    // Ends the round and starts the next; false when the action must not go on this step.
    bool finishRound(ActionInterval* inner);

    Ref<ActionInterval> inner_;
    float elapsed_ = 0; // seconds into the current round
    bool firstTick_ = true;
    bool innerStarted_ = false;
};

} // namespace stagekit
