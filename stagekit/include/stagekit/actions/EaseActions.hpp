#pragma once
// Ease wrappers: an interval action whose progress goes through an easing curve (Easing.hpp).
// A wrapper lasts as long as the action it wraps and starts and stops it with itself.

#include "stagekit/actions/CompositeAction.hpp"
#include "stagekit/actions/Easing.hpp"
#include "stagekit/core/Ref.hpp"

namespace stagekit {

// The base of every wrapper: update(t) runs the inner action at ease(t).
class ActionEase : public CompositeAction {
public:
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    // The eased progress for t.
    virtual float ease(float t) const = 0;

private:
    Ref<ActionInterval> inner_;
    bool innerStarted_ = false;
};

// The base of the wrappers with a rate (the power of the curve).
class EaseRateAction : public ActionEase {
public:
    // A rate must be positive and finite.
    bool init(ActionInterval* inner, float rate);
    float getRate() const { return rate_; }

protected:
    float rate_ = 1;
};

// t^rate.
class EaseIn : public EaseRateAction {
public:
    // null for a null inner action or a rate that is not positive and finite.
    static EaseIn* create(ActionInterval* inner, float rate);

protected:
    float ease(float t) const override;
};

// t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    // null for a null inner action or a rate that is not positive and finite.
    static EaseOut* create(ActionInterval* inner, float rate);

protected:
    float ease(float t) const override;
};

// easeIn over the first half, easeOut over the second.
class EaseInOut : public EaseRateAction {
public:
    // null for a null inner action or a rate that is not positive and finite.
    static EaseInOut* create(ActionInterval* inner, float rate);

protected:
    float ease(float t) const override;
};

class EaseBackIn : public ActionEase {
public:
    // null for a null inner action.
    static EaseBackIn* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

class EaseBackOut : public ActionEase {
public:
    // null for a null inner action.
    static EaseBackOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

class EaseBackInOut : public ActionEase {
public:
    // null for a null inner action.
    static EaseBackInOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

// The bare bounce wrapper: passes the time through unchanged. The bounce curves derive from
// it, and wrappers built on it rely on its own curve being linear.
class EaseBounce : public ActionEase {
public:
    // null for a null inner action.
    static EaseBounce* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

class EaseBounceIn : public EaseBounce {
public:
    // null for a null inner action.
    static EaseBounceIn* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

class EaseBounceOut : public EaseBounce {
public:
    // null for a null inner action.
    static EaseBounceOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

class EaseBounceInOut : public EaseBounce {
public:
    // null for a null inner action.
    static EaseBounceInOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

// The base of the elastic wrappers, with the period of the wobble.
class EaseElastic : public ActionEase {
public:
    // A period must be positive and finite.
    bool init(ActionInterval* inner, float period);
    float getPeriod() const { return period_; }

protected:
    float period_ = easing::kElasticPeriod;
};

class EaseElasticIn : public EaseElastic {
public:
    // null for a null inner action or a period that is not positive and finite.
    static EaseElasticIn* create(ActionInterval* inner, float period = easing::kElasticPeriod);

protected:
    float ease(float t) const override;
};

class EaseElasticOut : public EaseElastic {
public:
    // null for a null inner action or a period that is not positive and finite.
    static EaseElasticOut* create(ActionInterval* inner, float period = easing::kElasticPeriod);

protected:
    float ease(float t) const override;
};

class EaseElasticInOut : public EaseElastic {
public:
    // null for a null inner action or a period that is not positive and finite.
    static EaseElasticInOut* create(ActionInterval* inner,
                                    float period = easing::kElasticInOutPeriod);

protected:
    float ease(float t) const override;
};

class EaseSineIn : public ActionEase {
public:
    // null for a null inner action.
    static EaseSineIn* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

class EaseSineOut : public ActionEase {
public:
    // null for a null inner action.
    static EaseSineOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

class EaseSineInOut : public ActionEase {
public:
    // null for a null inner action.
    static EaseSineInOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

class EaseExponentialIn : public ActionEase {
public:
    // null for a null inner action.
    static EaseExponentialIn* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

class EaseExponentialOut : public ActionEase {
public:
    // null for a null inner action.
    static EaseExponentialOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

class EaseExponentialInOut : public ActionEase {
public:
    // null for a null inner action.
    static EaseExponentialInOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

} // namespace stagekit
