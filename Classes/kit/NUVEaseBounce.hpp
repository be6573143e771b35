#pragma once
// The bounce ease factories.

#include "stagekit/actions/EaseActions.hpp"

class NUVEaseBounce {
public:
    // Wraps inner without changing its timing: the tray paging that uses it moves linearly.
    static stagekit::EaseBounce* applyEaseBounce(stagekit::ActionInterval* inner) {
        return stagekit::EaseBounce::create(inner);
    }
};

class NUVEaseBounceIn {
public:
    // Bounces off the start.
    static stagekit::EaseBounceIn* applyEaseBounceIn(stagekit::ActionInterval* inner) {
        return stagekit::EaseBounceIn::create(inner);
    }
};

class NUVEaseBounceOut {
public:
    // Lands and bounces at the end.
    static stagekit::EaseBounceOut* applyEaseBounceOut(stagekit::ActionInterval* inner) {
        return stagekit::EaseBounceOut::create(inner);
    }
};
