#pragma once
// The back-curve ease factories: the inner action with a curve that pulls back or overshoots.

#include "stagekit/actions/EaseActions.hpp"

class NUVEaseBackIn {
public:
    // Pulls back, then goes.
    static stagekit::EaseBackIn* applyAction(stagekit::ActionInterval* inner) {
        return stagekit::EaseBackIn::create(inner);
    }
};

class NUVEaseBackOut {
public:
    // Overshoots, then settles.
    static stagekit::EaseBackOut* applyAction(stagekit::ActionInterval* inner) {
        return stagekit::EaseBackOut::create(inner);
    }
};

class NUVEaseBackInOut {
public:
    // Pulls back at the start and overshoots at the end.
    static stagekit::EaseBackInOut* applyAction(stagekit::ActionInterval* inner) {
        return stagekit::EaseBackInOut::create(inner);
    }
};
