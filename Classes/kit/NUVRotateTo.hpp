#pragma once
// Rotation factories (degrees, clockwise): each returns a new auto-released action.

#include "stagekit/actions/RotateActions.hpp"

class NUVRotateTo {
public:
    // Turns the node by angle from its current rotation. The scenes' turn angles are all
    // written as relative turns, so this is deliberately the same as NUVRotateBy.
    static stagekit::RotateBy* applyRotate(float duration, float angle) {
        return stagekit::RotateBy::create(duration, angle);
    }
};

class NUVRotateBy {
public:
    // Turns the node by angle.
    static stagekit::RotateBy* applyRotate(float duration, float angle) {
        return stagekit::RotateBy::create(duration, angle);
    }
};
