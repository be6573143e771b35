#pragma once
// MoveTo and MoveBy: moving a node's position over a duration.

#include "stagekit/core/Action.hpp"
#include "stagekit/core/Geometry.hpp"

namespace stagekit {

// Moves the node to an absolute position; it lands exactly on it at the end.
class MoveTo : public ActionInterval {
public:
    // A move to target over duration seconds; null for a non-finite duration.
    static MoveTo* create(float duration, Vec2 target);
    bool init(float duration, Vec2 target);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 end_;
    Vec2 start_;
    Vec2 delta_;
};

// Moves the node by an offset. Stackable: every step adds its own increment to wherever the
// node is now, so a position set from outside during the move sticks (and two MoveBy add up).
class MoveBy : public ActionInterval {
public:
    // A move by delta over duration seconds; null for a non-finite duration.
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 delta_;
    Vec2 start_;
    // Where this action last put the node; any difference found at the next step came from
    // outside and shifts start_ by the same amount.
    Vec2 previous_;
};

} // namespace stagekit
