#pragma once
// Sequence and spawn factories. The list forms take actions up to the first null.

#include "kit/KitArgs.hpp"

#include "stagekit/actions/Sequence.hpp"
#include "stagekit/actions/Spawn.hpp"

class NUVSequence {
public:
    // The actions one after another; null when the first is null.
    template <class... More>
    static stagekit::Sequence* applySequence(stagekit::FiniteTimeAction* first, More&&... more) {
        if (!first) return nullptr;
        auto parts = kit::untilNull<stagekit::FiniteTimeAction>(static_cast<More&&>(more)...);
        parts.insert(parts.begin(), first);
        return stagekit::Sequence::create(std::move(parts));
    }
    // a, then b.
    static stagekit::Sequence* applyWithTwoActions(stagekit::FiniteTimeAction* a,
                                                   stagekit::FiniteTimeAction* b) {
        if (!a || !b) return nullptr;
        return stagekit::Sequence::create({a, b});
    }
};

class NUVSpawn {
public:
    // The actions at the same time, lasting as long as the longest; null when the first is
    // null.
    template <class... More>
    static stagekit::Spawn* applySpawn(stagekit::FiniteTimeAction* first, More&&... more) {
        if (!first) return nullptr;
        auto parts = kit::untilNull<stagekit::FiniteTimeAction>(static_cast<More&&>(more)...);
        parts.insert(parts.begin(), first);
        return stagekit::Spawn::create(std::move(parts));
    }
    // a and b at the same time.
    static stagekit::Spawn* applyWithTwoActions(stagekit::FiniteTimeAction* a,
                                                stagekit::FiniteTimeAction* b) {
        if (!a || !b) return nullptr;
        return stagekit::Spawn::create({a, b});
    }
};
