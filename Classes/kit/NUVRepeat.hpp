#pragma once
// Repeat factories: each returns a new auto-released action.

#include "stagekit/actions/Repeat.hpp"
#include "stagekit/actions/RepeatForever.hpp"

class NUVRepeat {
public:
    // action repeated times times.
    static stagekit::Repeat* applyRepeat(stagekit::FiniteTimeAction* action, unsigned times) {
        return stagekit::Repeat::create(action, times);
    }
};

class NUVRepeatForever {
public:
    // action repeated until stopped.
    static stagekit::RepeatForever* applyRepeatForever(stagekit::ActionInterval* action) {
        return stagekit::RepeatForever::create(action);
    }
};
