/*
 * Fades a node's opacity between two byte values, with all three actions sharing one init and
 * update. A flag decides whether the start value is read from the node when the action starts or
 * is the fixed one given at creation.
 */
#include "stagekit/actions/FadeActions.hpp"

#include "stagekit/core/Node.hpp"

#include <algorithm>
#include <cmath>

namespace stagekit {

namespace {
// from..to at t, rounded and clamped to a byte (eased progress may leave [0, 1]).
std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
    const float v = static_cast<float>(from) + (static_cast<float>(to) - from) * t;
    // Halfway from 0 to 255 is 127.5, rounded to 128; fading 255 to 0 at t = 1.2 gives -51, held
    // at 0.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
} // namespace

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    // The 0 is only a placeholder, replaced by the node's own opacity at the start.
    return createAutoreleased<FadeTo>(duration, std::uint8_t{0}, opacity, true);
}

bool FadeTo::init(float duration, std::uint8_t from, std::uint8_t to, bool fromCurrent) {
    if (!std::isfinite(duration)) return false;
    from_ = from;
    to_ = to;
    fromCurrent_ = fromCurrent;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (fromCurrent_) from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration, std::uint8_t{0}, std::uint8_t{255}, false);
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration, std::uint8_t{255}, std::uint8_t{0}, false);
}

} // namespace stagekit
