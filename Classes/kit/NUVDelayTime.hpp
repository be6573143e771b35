#pragma once
// The wait factory.

#include "stagekit/actions/DelayTime.hpp"

class NUVDelayTime {
public:
    // Does nothing for seconds (in sequences).
    static stagekit::DelayTime* applyDelayTime(float seconds) {
        return stagekit::DelayTime::create(seconds);
    }
};
