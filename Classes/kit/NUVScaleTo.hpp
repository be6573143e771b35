#pragma once
// Scale factories: each returns a new auto-released action.

#include "stagekit/actions/ScaleActions.hpp"

class NUVScaleTo {
public:
    // Scales both axes to s.
    static stagekit::ScaleTo* applyScale(float duration, float s) {
        return stagekit::ScaleTo::create(duration, s);
    }
    // Scales the axes to sx and sy.
    static stagekit::ScaleTo* applyScale(float duration, float sx, float sy) {
        return stagekit::ScaleTo::create(duration, sx, sy);
    }
};

class NUVScaleBy {
public:
    // Multiplies both scales by factor.
    static stagekit::ScaleBy* applyScale(float duration, float factor) {
        return stagekit::ScaleBy::create(duration, factor);
    }
    // Multiplies the scales by fx and fy.
    static stagekit::ScaleBy* applyScale(float duration, float fx, float fy) {
        return stagekit::ScaleBy::create(duration, fx, fy);
    }
};
