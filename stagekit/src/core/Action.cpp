/*
 * Turns frame time into progress from 0 to 1: ActionManager calls startWithTarget once, then step
 * each frame until isDone, then stop, while step hands the progress to update.
 */
#include "stagekit/core/Action.hpp"

namespace stagekit {

void Action::startWithTarget(Node* target) {
    target_ = target;
    cancelled_ = false;
}

void Action::stop() {
    target_ = nullptr;
}

bool Action::isDone() const {
    return true;
}

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float d) {
    duration_ = d < 0 ? 0 : d;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

bool ActionInterval::isDone() const {
    return elapsed_ >= duration_;
}

void ActionInterval::step(float dt) {
    // The first tick counts as time zero whatever its dt: with duration 1 and dt 0.5, update gets
    // 0, 0.5, then 1.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    // A zero-length action reaches its end state on its very first step.
    float t = duration_ > 0 ? static_cast<float>(elapsed_ / duration_) : 1;
    if (t > 1) t = 1;
    if (t < 0) t = 0;
    update(t);
}

void ActionInstant::step(float) {
    update(1);
}

} // namespace stagekit
