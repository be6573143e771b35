#pragma once
// RainbowWalk: the studio's rainbow brush colour. Each step moves one channel by one, round a
// six-state hue walk: red, magenta, blue, cyan, green, yellow and back to red in 6 x 255 =
// 1530 steps. The walk starts at state 1 with (255, 0, 0).

#include "stagekit/core/Geometry.hpp"

class RainbowWalk {
public:
    // One step of the walk (the state changes on the step that makes its moving channel reach
    // its end).
    void step();

    int state() const { return state_; }
    stagekit::Color3B colour() const;
    int r() const { return r_; }
    int g() const { return g_; }
    int b() const { return b_; }

private:
    int state_ = 1;
    int r_ = 255;
    int g_ = 0;
    int b_ = 0;
};
