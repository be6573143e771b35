#include "stagekit/actions/Sequence.hpp"

#include <cmath>

namespace stagekit {

Sequence* Sequence::create(std::vector<FiniteTimeAction*> parts) {
    return createAutoreleased<Sequence>(std::move(parts));
}

bool Sequence::init(std::vector<FiniteTimeAction*> parts) {
    if (parts.empty()) return false;
    float end = 0;
    for (FiniteTimeAction* part : parts) {
        if (!part) return false;
        end += part->getDuration();
        parts_.emplace_back(part);
        ends_.push_back(end);
    }
    if (!std::isfinite(end)) return false;
    return initWithDuration(end);
}

void Sequence::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < parts_.size()) {
        currentStarted_ = false;
        parts_[current_]->stop();
    }
    CompositeAction::stop();
}

void Sequence::update(float t) {
    // At t = 1 every part is passed, whatever the rounding of t * duration.
    const bool atEnd = t >= 1;
    const float now = t * getDuration();
    while (current_ < parts_.size()) {
        // Hold the part: a callback may drop the last other reference to this sequence.
        const Ref<FiniteTimeAction> part = parts_[current_];
        if (!currentStarted_) {
            startPart(part.get());
            currentStarted_ = true;
        }
        const float end = ends_[current_];
        const float length = part->getDuration();
        if (atEnd || now >= end) {
            part->update(1);
            if (!currentStarted_) return; // the sequence was stopped from inside the part
            part->stop();
            currentStarted_ = false;
            ++current_;
            if (isChainCancelled()) return;
            continue;
        }
        // Not reached yet (only eased progress below 0 gets here for an instant part).
        if (length <= 0) return;
        part->update((now - (end - length)) / length);
        return;
    }
}

} // namespace stagekit
