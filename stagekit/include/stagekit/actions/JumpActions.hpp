#pragma once
// JumpBy and JumpTo: moving a node in hops. Each hop lifts the node by
// height * 4 * f * (1 - f), f being the progress within the hop.

#include "stagekit/core/Action.hpp"
#include "stagekit/core/Geometry.hpp"

namespace stagekit {

// Jumps by an offset in `jumps` hops. Stackable in the same way as MoveBy.
class JumpBy : public ActionInterval {
public:
    // A jump by delta; null for a non-finite duration or a negative number of jumps.
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    bool init(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 0;
    Vec2 start_;
    Vec2 previous_; // where this action last put the node (see MoveBy)
};

// Jumps to an absolute position in `jumps` hops; lands exactly on it at the end.
class JumpTo : public ActionInterval {
public:
    // A jump to target; null for a non-finite duration or a negative number of jumps.
    static JumpTo* create(float duration, Vec2 target, float height, int jumps);
    bool init(float duration, Vec2 target, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 end_;
    float height_ = 0;
    int jumps_ = 0;
    Vec2 start_;
};

} // namespace stagekit
