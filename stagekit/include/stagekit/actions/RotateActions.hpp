#pragma once
// RotateTo and RotateBy: turning a node (degrees, clockwise).

#include "stagekit/core/Action.hpp"

namespace stagekit {

// Turns the node to an absolute angle the shorter way round (from 350 to 10 it turns +20);
// at the end the rotation is exactly the requested angle.
class RotateTo : public ActionInterval {
public:
    // A turn to angle degrees; null for a non-finite duration or angle.
    static RotateTo* create(float duration, float angle);
    bool init(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float angle_ = 0;
    float start_ = 0;
    float diff_ = 0; // in [-180, 180]: the short way from start_ to angle_
};

// Turns the node by a number of degrees (more than 360 turns several times).
class RotateBy : public ActionInterval {
public:
    // A turn by delta degrees; null for a non-finite duration or delta.
    static RotateBy* create(float duration, float delta);
    bool init(float duration, float delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_ = 0;
    float start_ = 0;
};

} // namespace stagekit
