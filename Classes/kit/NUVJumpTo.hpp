#pragma once
// Jump factories: each returns a new auto-released action.

#include "stagekit/actions/JumpActions.hpp"

class NUVJumpTo {
public:
    // Jumps to (x, y) in the given number of hops of the given height.
    static stagekit::JumpTo* applyJump(float duration, float x, float y, float height, int jumps) {
        return stagekit::JumpTo::create(duration, {x, y}, height, jumps);
    }
};

class NUVJumpBy {
public:
    // Jumps by (dx, dy) in the given number of hops of the given height.
    static stagekit::JumpBy* applyJump(float duration, float dx, float dy, float height,
                                       int jumps) {
        return stagekit::JumpBy::create(duration, {dx, dy}, height, jumps);
    }
};
