/*
 * Moves a node along a straight line with parabolic hops added to its height. The relative form
 * works from the node's position at each update, so it combines with other movement; the absolute
 * form keeps the start it captured and sets the position outright.
 */
#include "stagekit/actions/JumpActions.hpp"

#include "stagekit/core/Node.hpp"

#include <cmath>

namespace stagekit {

namespace {
// The lift at progress t of a run of `jumps` hops of the given height.
float hopAt(float t, float height, int jumps) {
    // The fraction is the progress within the current hop. With 2 jumps, t = 0.25 gives 0.5, the
    // top of the first hop, where the lift is the full height; at t = 1 it is 0, back on the line.
    const float f = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return height * 4 * f * (1 - f);
}
} // namespace

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps) {
    if (!std::isfinite(duration) || jumps < 0) return false;
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Whatever else moved the node since the last update is added to the start, so that shift is
    // kept instead of overwritten.
    start_ += target_->getPosition() - previous_;
    const Vec2 p = start_ + Vec2{delta_.x * t, delta_.y * t + hopAt(t, height_, jumps_)};
    target_->setPosition(p);
    previous_ = p;
}

JumpTo* JumpTo::create(float duration, Vec2 target, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, target, height, jumps);
}

bool JumpTo::init(float duration, Vec2 target, float height, int jumps) {
    if (!std::isfinite(duration) || jumps < 0) return false;
    end_ = target;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    if (!target_) return;
    if (t == 1) {
        target_->setPosition(end_); // exactly on the target, whatever the float rounding
        return;
    }
    const Vec2 delta = end_ - start_;
    target_->setPosition(start_ + Vec2{delta.x * t, delta.y * t + hopAt(t, height_, jumps_)});
}

} // namespace stagekit
