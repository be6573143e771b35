/*
 * Plays an inner action a fixed number of times as one finite action. The progress given to update
 * is turned into rounds; each round that is passed gets its end state, is stopped and, while
 * rounds remain, is started again. A stop in the middle also ends the round in progress.
 */
#include "stagekit/actions/Repeat.hpp"

#include <cmath>

namespace stagekit {

Repeat* Repeat::create(FiniteTimeAction* inner, unsigned times) {
    return createAutoreleased<Repeat>(inner, times);
}

bool Repeat::init(FiniteTimeAction* inner, unsigned times) {
    if (!inner) return false;
    const float total = inner->getDuration() * static_cast<float>(times);
    if (!std::isfinite(total)) return false;
    inner_ = inner;
    times_ = times;
    return initWithDuration(total);
}

void Repeat::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
    if (times_ > 0) {
        startPart(inner_.get());
        innerStarted_ = true;
    }
}

void Repeat::stop() {
    if (innerStarted_) {
        // Cleared before the call, since update reads this flag after each callback to learn that
        // the repeat was stopped.
        innerStarted_ = false;
        inner_->stop();
    }
    CompositeAction::stop();
}

void Repeat::update(float t) {
    const bool atEnd = t >= 1;
    // Progress counted in rounds: 2.5 is half-way through the third round.
    const float rounds = t * static_cast<float>(times_);
    const Ref<FiniteTimeAction> inner = inner_; // a callback may drop the repeat
    // One large step can pass several rounds: with 4 rounds, t = 0.8 gives 3.2, so the loop
    // finishes rounds up to the third and the fourth then plays at 0.2.
    while (innerStarted_ && (atEnd || rounds >= static_cast<float>(completed_ + 1))) {
        inner->update(1);
        if (!innerStarted_) return; // the repeat was stopped from inside the round
        inner->stop();
        innerStarted_ = false;
        ++completed_;
        if (isChainCancelled()) return;
        if (completed_ < times_) {
            startPart(inner.get());
            innerStarted_ = true;
        }
    }
    if (innerStarted_ && inner->getDuration() > 0)
        inner->update(rounds - static_cast<float>(completed_));
}

} // namespace stagekit
