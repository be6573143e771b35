#pragma once
// Sequence: finite actions run one after the other.

#include "stagekit/actions/CompositeAction.hpp"
#include "stagekit/core/Ref.hpp"

#include <cstddef>
#include <vector>

namespace stagekit {

// Lasts the sum of its parts. Instant parts may stand anywhere. A part is started when the
// sequence reaches it, and every part gets update(1) and stop() exactly once when it is
// passed, also when one frame jumps over several parts. A part whose callback stops the
// node's actions (or removes the node) ends the step: no later part runs.
class Sequence : public CompositeAction {
public:
    // The parts in order; null when the list is empty or holds a null.
    static Sequence* create(std::vector<FiniteTimeAction*> parts);
    bool init(std::vector<FiniteTimeAction*> parts);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<Ref<FiniteTimeAction>> parts_;
    std::vector<float> ends_; // each part's end, in seconds from the sequence's start
    std::size_t current_ = 0; // the first part not passed yet
    bool currentStarted_ = false;
};

} // namespace stagekit
