#include "stagekit/actions/MoveActions.hpp"

#include "stagekit/core/Node.hpp"

#include <cmath>

namespace stagekit {

MoveTo* MoveTo::create(float duration, Vec2 target) {
    return createAutoreleased<MoveTo>(duration, target);
}

bool MoveTo::init(float duration, Vec2 target) {
    if (!std::isfinite(duration)) return false;
    end_ = target;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    delta_ = end_ - start_;
}

void MoveTo::update(float t) {
    if (!target_) return;
    // The end is set, not computed, so that the node lands exactly on the target. Eased
    // progress above 1 (an overshoot) is interpolated like any other.
    target_->setPosition(t == 1 ? end_ : start_ + delta_ * t);
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Vec2 delta) {
    if (!std::isfinite(duration)) return false;
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    start_ += target_->getPosition() - previous_;
    const Vec2 p = start_ + delta_ * t;
    target_->setPosition(p);
    previous_ = p;
}

} // namespace stagekit
