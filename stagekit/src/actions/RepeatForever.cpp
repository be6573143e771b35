#include "stagekit/actions/RepeatForever.hpp"

#include "stagekit/actions/CompositeAction.hpp"

namespace stagekit {

RepeatForever* RepeatForever::create(ActionInterval* inner) {
    return createAutoreleased<RepeatForever>(inner);
}

bool RepeatForever::init(ActionInterval* inner) {
    if (!inner) return false;
    inner_ = inner;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
    restartInner();
}

void RepeatForever::restartInner() {
    CompositeAction::startPart(inner_.get(), target_, this);
    innerStarted_ = true;
}

void RepeatForever::stop() {
    if (innerStarted_) {
        innerStarted_ = false;
        inner_->stop();
    }
    Action::stop();
}

bool RepeatForever::finishRound(ActionInterval* inner) {
    inner->update(1);
    if (!innerStarted_) return false; // stopped from inside the round
    inner->stop();
    innerStarted_ = false;
    if (isCancelled()) return false; // a callback took this action off its node
    restartInner();
    return true;
}

void RepeatForever::step(float dt) {
    // Like an interval action, the first step after the start counts from zero.
    if (firstTick_) {
        firstTick_ = false;
    } else {
        elapsed_ += dt;
    }
    if (!innerStarted_) return;
    const Ref<ActionInterval> inner = inner_; // a callback may drop this action
    const float length = inner->getDuration();
    if (length <= 0) {
        // One round per frame: looping a zero-length round within the frame would never end.
        finishRound(inner.get());
        return;
    }
    while (elapsed_ >= length) {
        if (!finishRound(inner.get())) return;
        elapsed_ -= length; // the leftover goes into the next round
    }
    inner->update(elapsed_ / length);
}

} // namespace stagekit
