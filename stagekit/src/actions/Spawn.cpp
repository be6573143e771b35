/*
 * Plays several actions side by side on one node, for as long as the longest of them lasts. All
 * parts start together, and running_ records which ones still need a stop. A part that reaches its
 * own length is finished and stopped while the others go on.
 */
#include "stagekit/actions/Spawn.hpp"

#include <algorithm>
#include <cmath>

namespace stagekit {

Spawn* Spawn::create(std::vector<FiniteTimeAction*> parts) {
    return createAutoreleased<Spawn>(std::move(parts));
}

bool Spawn::init(std::vector<FiniteTimeAction*> parts) {
    if (parts.empty()) return false;
    float longest = 0;
    for (FiniteTimeAction* part : parts) {
        if (!part) return false;
        longest = std::max(longest, part->getDuration());
        parts_.emplace_back(part);
    }
    if (!std::isfinite(longest)) return false;
    running_.assign(parts_.size(), false);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        startPart(parts_[i].get());
        running_[i] = true;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (running_[i]) {
            // Cleared before the part is stopped; update checks the flag after a callback to see
            // whether the whole spawn was stopped.
            running_[i] = false;
            parts_[i]->stop();
        }
    }
    CompositeAction::stop();
}

void Spawn::update(float t) {
    const bool atEnd = t >= 1;
    const float now = t * getDuration();
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (!running_[i]) continue;
        const Ref<FiniteTimeAction> part = parts_[i]; // a callback may drop the spawn
        const float length = part->getDuration();
        // Each part has its own progress: with parts of 1 and 4 seconds, t = 0.5 means now = 2, so
        // the first gets its end state and the second gets 0.5.
        if (atEnd || now >= length) {
            part->update(1);
            if (!running_[i]) return; // the spawn was stopped from inside the part
            running_[i] = false;
            part->stop();
        } else if (length > 0) {
            part->update(now / length);
        }
        if (isChainCancelled()) return;
    }
}

} // namespace stagekit
