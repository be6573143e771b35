#pragma once
// NUVFrameAnimation: frame animations from lists of picture names.

#include "stagekit/actions/Animate.hpp"

class NUVArray;

class NUVFrameAnimation {
public:
    // Shows the pictures named by the array's NUVStrings in order, each for delay seconds;
    // the sprite keeps the last frame at the end. Null for an empty array.
    static stagekit::Animate* applyFrame(float delay, const NUVArray* names);
};
