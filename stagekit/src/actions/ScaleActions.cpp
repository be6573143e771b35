/*
 * Scales a node on each axis from the scale it has at the start to an end scale. The relative form
 * reuses the absolute one's interpolation and only works out its own end values, once the start
 * scale is known.
 */
#include "stagekit/actions/ScaleActions.hpp"

#include "stagekit/core/Node.hpp"

#include <cmath>

namespace stagekit {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return createAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    if (!std::isfinite(duration)) return false;
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // Sets the exact end values, so that no float rounding is left in the final scale.
    if (t == 1) {
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return createAutoreleased<ScaleBy>(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    // The factors passed here only fill the end values until startWithTarget replaces them.
    return ScaleTo::init(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scale read just above: a node at 2 with a factor of 1.5 ends at 3. The
    // factors stay untouched, so another start multiplies the scale of that moment.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

} // namespace stagekit
