#pragma once
// LegMotion: the motions of a treatment scene's leg layer, the same in all three scenes: the
// idle sway the board starts with, the sway a tool restarts, the stop that puts the leg back at
// rest, and the pain squash. The scenes' STOP_LEG_MOVEMENT, START_LEG_MOVEMENT and
// LEG_SHOCK_EFFECT are built from these (a scene adds its own guards and the restart 0.6 s
// after a squash, which is an action on the scene).

#include "stagekit/core/Geometry.hpp"

namespace stagekit {
class Node;
}

class LegMotion {
public:
    // The board's first sway: every action stopped, then forever a breath of the scale (to
    // (1, 1.01) in 1 s, back in 2 s) and a turn to -2 degrees and back to 0, 3 s each
    // (absolute angles).
    static void startIdle(stagekit::Node* leg);
    // At rest: every action stopped, scale 1, no turn, at home (design).
    static void stop(stagekit::Node* leg, stagekit::Vec2 home);
    // The sway a tool restarts: the same breath, and turns by -2 and +2 degrees (relative, so
    // from rest it swings between 0 and -2).
    static void sway(stagekit::Node* leg);
    // The pain squash (0.6 s): down to (0.97, 0.95) while dropping 10 units, then back.
    static void shock(stagekit::Node* leg);
    // Still where it is: every action stopped, scale 1, no turn (a tool's leg reset).
    static void still(stagekit::Node* leg);
    // The ice's shiver while it cools: 5 units right and back, 0.05 s each way, forever.
    static void shiver(stagekit::Node* leg);

    // How long after a squash the scene restarts the sway.
    static constexpr float kShockTime = 0.6f;
};
