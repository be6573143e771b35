#include "stagekit/actions/RotateActions.hpp"

#include "stagekit/core/Node.hpp"

#include <cmath>

namespace stagekit {

RotateTo* RotateTo::create(float duration, float angle) {
    return createAutoreleased<RotateTo>(duration, angle);
}

bool RotateTo::init(float duration, float angle) {
    if (!std::isfinite(duration) || !std::isfinite(angle)) return false;
    angle_ = angle;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    float diff = std::fmod(angle_ - start_, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    diff_ = diff;
}

void RotateTo::update(float t) {
    if (!target_) return;
    // The turn starts from the node's own angle (no jump at the start) and ends on the angle
    // asked for, which may differ from start + diff by whole turns (the same on screen).
    target_->setRotation(t == 1 ? angle_ : start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float delta) {
    return createAutoreleased<RotateBy>(duration, delta);
}

bool RotateBy::init(float duration, float delta) {
    if (!std::isfinite(duration) || !std::isfinite(delta)) return false;
    delta_ = delta;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

} // namespace stagekit
