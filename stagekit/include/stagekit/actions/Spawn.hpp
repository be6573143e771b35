#pragma once
// Spawn: finite actions run at the same time.

#include "stagekit/actions/CompositeAction.hpp"
#include "stagekit/core/Ref.hpp"

#include <vector>

namespace stagekit {

// Lasts as long as its longest part; every part starts with the spawn and ends (update(1),
// stop()) at its own duration.
class Spawn : public CompositeAction {
public:
    // The parts; null when the list is empty or holds a null.
    static Spawn* create(std::vector<FiniteTimeAction*> parts);
    bool init(std::vector<FiniteTimeAction*> parts);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<Ref<FiniteTimeAction>> parts_;
    std::vector<bool> running_; // per part: started and not ended yet
};

} // namespace stagekit
