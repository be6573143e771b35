/*
 * Flashes a node by cutting the interval into equal slots, hidden in the first half of each and
 * visible in the second. Stopping puts back the visibility found at the start.
 */
#include "stagekit/actions/Blink.hpp"

#include "stagekit/core/Node.hpp"

#include <cmath>

namespace stagekit {

Blink* Blink::create(float duration, unsigned times) {
    return createAutoreleased<Blink>(duration, times);
}

bool Blink::init(float duration, unsigned times) {
    if (!std::isfinite(duration)) return false;
    times_ = times;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_ || times_ == 0) return;
    const float slot = 1.0f / static_cast<float>(times_);
    // With 2 blinks a slot is 0.5: t = 0.1 hides, t = 0.3 shows.
    const float within = std::fmod(t, slot);
    target_->setVisible(within > slot / 2);
}

} // namespace stagekit
