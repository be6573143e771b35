#pragma once
// Shower: the shower's work, the same in every treatment scene: the drops that dry at its
// pick-up, the held shower following the finger (no higher than its top), the dirt its water
// rinses a step a move, and the hidden drops its water shows. The numbers are each scene's own
// (ShowerReach); what follows a rinse (the completion, its sparkle) is the scene's.

#include "treatment/ToolSprites.hpp"

#include "stagekit/core/Geometry.hpp"

#include <span>

namespace stagekit {
class Node;
class Sprite;
} // namespace stagekit

// Where the shower may go and where its water falls (canvas): the head stays at or below top;
// the water's box sits box from the head, at boxTop while the head is held at the top. A move
// over the dirt rinses dirtStep of its opacity.
struct ShowerReach {
    float top;
    stagekit::Vec2 box;
    float boxTop;
    int dirtStep;
};

class Shower {
public:
    // The 50 drops on the leg layer, in drop order, the same in every scene: each shown (its
    // state), dripping with its own random timings, hidden, far below the window until
    // placeDrops puts it at its place.
    static void addDrops(WaterDrops& drops, stagekit::Node* legLayer);
    // Every drop at its place on the leg (the scene's table, canvas), whatever its state or
    // visibility; its drip goes on from the new place (relative moves).
    static void placeDrops(WaterDrops& drops, std::span<const stagekit::Vec2, 50> places);
    // At the pick-up (after the scene put the drops back at their places): every drop not
    // showing dries, with a fresh drip (the drop's random timings drawn anew, in drop order).
    static void dryHiddenDrops(WaterDrops& drops);
    // The held shower at the finger p (design points), no higher than the top; the water's box
    // and the water beside its head.
    static void follow(ShowerSprites& shower, stagekit::Vec2 p, const ShowerReach& reach);
    // The water's box meets the dirt's box.
    static bool overDirt(const ShowerSprites& shower, const stagekit::Sprite* dirt);
    // The dirt fades a step; false (and nothing changes) once it is clean.
    static bool rinse(stagekit::Sprite* dirt, const ShowerReach& reach);
    // Every hidden drop that the water's box meets shows, as shown.
    static void showDrops(const ShowerSprites& shower, WaterDrops& drops);

    // Where the water waits by the tray while the shower is not held (canvas; the later two
    // scenes park it there at the pick-up and glide it back at the put-back).
    static constexpr stagekit::Vec2 kSprayRest{198, 105};
};
