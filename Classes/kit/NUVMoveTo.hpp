#pragma once
// Move factories: each returns a new auto-released action.

#include "stagekit/actions/MoveActions.hpp"

class NUVMoveTo {
public:
    // Moves to the absolute point (x, y) in duration seconds.
    static stagekit::MoveTo* applyMove(float duration, float x, float y) {
        return stagekit::MoveTo::create(duration, {x, y});
    }
};

class NUVMoveBy {
public:
    // Moves by (dx, dy) in duration seconds.
    static stagekit::MoveBy* applyMove(float duration, float dx, float dy) {
        return stagekit::MoveBy::create(duration, {dx, dy});
    }
};
