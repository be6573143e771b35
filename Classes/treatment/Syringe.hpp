#pragma once
// Syringe: the injection's work, the same in every treatment scene: the docked syringe's parts
// placed at the wound, the push of its plunger (a move inside the plunger's box in the push's
// direction: the barrel shortens, the plunger and its box go in, the wound shrinks a step), and
// the parts parked again once the wound is done. The numbers are each scene's own; the docking,
// the hint and what a finished wound sets off are the scene's.

#include "treatment/ToolSprites.hpp"

#include "stagekit/core/Geometry.hpp"

namespace stagekit {
class Sprite;
}

// One push (canvas units): the direction the finger must move in (x and y signs), the barrel's
// change of its y scale, the plunger's and the barrel's moves, the wound's shrink and the scale
// below which the wound is done.
struct PlungerPush {
    stagekit::Vec2 direction;
    float barrelStretch;
    stagekit::Vec2 plungerMove;
    stagekit::Vec2 barrelMove;
    float woundStep;
    float woundDone;
};

class Syringe {
public:
    // The docked parts at the wound (design): the barrel and the plunger (with its box) at
    // their offsets from it, the tip on it.
    static void dock(SyringeSprites& syringe, stagekit::Vec2 wound, stagekit::Vec2 barrelAt,
                     stagekit::Vec2 plungerAt);
    // A move from prev to p (design points): one push when p lies in the plunger's box and the
    // move goes the push's way. True when the wound is then done.
    static bool push(SyringeSprites& syringe, stagekit::Sprite* wound, stagekit::Vec2 p,
                     stagekit::Vec2 prev, const PlungerPush& rule);
    // The barrel back to its length, and the docked parts far outside the window.
    static void park(SyringeSprites& syringe);
};
