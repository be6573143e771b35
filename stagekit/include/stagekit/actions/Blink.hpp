#pragma once
// Blink: the node blinks a number of times over a duration.

#include "stagekit/core/Action.hpp"

namespace stagekit {

// Each blink hides the node for the first half of its slot and shows it for the second;
// when the action stops the node gets back the visibility it had at the start.
class Blink : public ActionInterval {
public:
    // times blinks over duration seconds (0 blinks: the node is left alone); null for a
    // non-finite duration.
    static Blink* create(float duration, unsigned times);
    bool init(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    unsigned times_ = 0;
    bool originalVisible_ = true;
};

} // namespace stagekit
