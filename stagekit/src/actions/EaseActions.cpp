/*
 * Wraps an interval action and bends the progress it sees. ActionEase takes the inner action's
 * duration, starts and stops it together with itself, and hands it ease(t) in place of t; the
 * concrete subclasses supply the curve through a function in easing. EaseRateAction and
 * EaseElastic sit in between to check and keep one extra number before the common init. Some
 * curves leave [0, 1] on the way, so the inner update has to cope with progress outside that
 * range.
 */
#include "stagekit/actions/EaseActions.hpp"

#include <cmath>

namespace stagekit {

bool ActionEase::init(ActionInterval* inner) {
    if (!inner) return false;
    inner_ = inner;
    // The duration is read once, here, so the wrapper and the inner action run over the same span;
    // the null check has to come before it.
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    // The base start comes first: it clears root_, as the ease runs on its own until an enclosing
    // action ties it.
    CompositeAction::startWithTarget(target);
    startPart(inner_.get());
    innerStarted_ = true;
}

void ActionEase::stop() {
    if (innerStarted_) {
        // Cleared before the call, so a stop that comes back in from the inner action does not
        // stop it twice. A wrapper that was not started skips the inner stop altogether.
        innerStarted_ = false;
        inner_->stop();
    }
    CompositeAction::stop();
}

void ActionEase::update(float t) {
    // After stop the flag is false and progress is dropped, so an inner action that was stopped is
    // not moved again from here.
    if (innerStarted_) inner_->update(ease(t));
}

bool EaseRateAction::init(ActionInterval* inner, float rate) {
    // Zero is refused because easeOut divides by the rate, and a negative power would push easeIn
    // above 1: t = 0.5 at rate -1 gives 2.
    if (!std::isfinite(rate) || rate <= 0) return false;
    rate_ = rate;
    return ActionEase::init(inner);
}

bool EaseElastic::init(ActionInterval* inner, float period) {
    // The elastic wave divides by the period, so zero is refused along with negative and
    // non-finite values.
    if (!std::isfinite(period) || period <= 0) return false;
    period_ = period;
    return ActionEase::init(inner);
}

EaseIn* EaseIn::create(ActionInterval* inner, float rate) {
    return createAutoreleased<EaseIn>(inner, rate);
}

float EaseIn::ease(float t) const {
    return easing::easeIn(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* inner, float rate) {
    return createAutoreleased<EaseOut>(inner, rate);
}

float EaseOut::ease(float t) const {
    return easing::easeOut(t, rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) {
    return createAutoreleased<EaseInOut>(inner, rate);
}

float EaseInOut::ease(float t) const {
    return easing::easeInOut(t, rate_);
}

EaseBackIn* EaseBackIn::create(ActionInterval* inner) {
    return createAutoreleased<EaseBackIn>(inner);
}

float EaseBackIn::ease(float t) const {
    return easing::backIn(t);
}

EaseBackOut* EaseBackOut::create(ActionInterval* inner) {
    return createAutoreleased<EaseBackOut>(inner);
}

float EaseBackOut::ease(float t) const {
    return easing::backOut(t);
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* inner) {
    return createAutoreleased<EaseBackInOut>(inner);
}

float EaseBackInOut::ease(float t) const {
    return easing::backInOut(t);
}

EaseBounce* EaseBounce::create(ActionInterval* inner) {
    return createAutoreleased<EaseBounce>(inner);
}

// linear returns t as it is, so this one leaves the inner action's timing unchanged; the bounces
// are in the three classes that follow.
float EaseBounce::ease(float t) const {
    return easing::linear(t);
}

EaseBounceIn* EaseBounceIn::create(ActionInterval* inner) {
    return createAutoreleased<EaseBounceIn>(inner);
}

float EaseBounceIn::ease(float t) const {
    return easing::bounceIn(t);
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* inner) {
    return createAutoreleased<EaseBounceOut>(inner);
}

float EaseBounceOut::ease(float t) const {
    return easing::bounceOut(t);
}

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* inner) {
    return createAutoreleased<EaseBounceInOut>(inner);
}

float EaseBounceInOut::ease(float t) const {
    return easing::bounceInOut(t);
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* inner, float period) {
    return createAutoreleased<EaseElasticIn>(inner, period);
}

float EaseElasticIn::ease(float t) const {
    return easing::elasticIn(t, period_);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period) {
    return createAutoreleased<EaseElasticOut>(inner, period);
}

float EaseElasticOut::ease(float t) const {
    return easing::elasticOut(t, period_);
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* inner, float period) {
    return createAutoreleased<EaseElasticInOut>(inner, period);
}

float EaseElasticInOut::ease(float t) const {
    return easing::elasticInOut(t, period_);
}

EaseSineIn* EaseSineIn::create(ActionInterval* inner) {
    return createAutoreleased<EaseSineIn>(inner);
}

float EaseSineIn::ease(float t) const {
    return easing::sineIn(t);
}

EaseSineOut* EaseSineOut::create(ActionInterval* inner) {
    return createAutoreleased<EaseSineOut>(inner);
}

float EaseSineOut::ease(float t) const {
    return easing::sineOut(t);
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* inner) {
    return createAutoreleased<EaseSineInOut>(inner);
}

float EaseSineInOut::ease(float t) const {
    return easing::sineInOut(t);
}

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* inner) {
    return createAutoreleased<EaseExponentialIn>(inner);
}

float EaseExponentialIn::ease(float t) const {
    return easing::exponentialIn(t);
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* inner) {
    return createAutoreleased<EaseExponentialOut>(inner);
}

float EaseExponentialOut::ease(float t) const {
    return easing::exponentialOut(t);
}

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* inner) {
    return createAutoreleased<EaseExponentialInOut>(inner);
}

float EaseExponentialInOut::ease(float t) const {
    return easing::exponentialInOut(t);
}

} // namespace stagekit
