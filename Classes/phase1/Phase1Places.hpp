#pragma once
// Phase1Places: the fixed points of the first treatment scene's tool cycle (canvas units), read
// by the pick-ups, the put-back and the touch dispatcher: where each held tool comes in and goes
// back, where its helpers rest, and the offsets of the hit boxes, particles and hints from the
// finger or from their targets.

#include "phase1/Limbwick_Phase1.hpp"

#include "stagekit/Geometry.hpp"

#include <iterator>

namespace phase1 {

using stagekit::Vec2;

// Where each held tool comes in and goes back to, and whether it pops about the uniform scale s
// or about (sx, sy); in tray order.
struct HeldHome {
    Vec2 home;
    bool uniform;
};
inline constexpr HeldHome kHomes[] = {
    {{70, 80}, false},  // plucker
    {{200, 80}, false}, // shower
    {{350, 80}, false}, // vacuum
    {{500, 80}, false}, // injection
    {{650, 60}, true},  // foot stone
    {{100, 50}, true},  // ice
    {{225, 80}, false}, // spray
    {{375, 80}, false}, // germ killer
    {{525, 65}, false}, // needle
    {{675, 50}, true},  // cotton
    {{200, 75}, true},  // band-aid
    {{525, 80}, true},  // scissors
};
static_assert(std::size(kHomes) == Limbwick_Phase1::Scissors + 1);

// The shower's fan of drops and the vacuum's nozzle rest beside their tools; the spray's mist
// starts at its nozzle.
inline constexpr Vec2 kShowerSprayHome{298, 105};
inline constexpr Vec2 kNozzleHome{410, 120};
inline constexpr Vec2 kSprayMistStart{297, 188};

// --- from the finger -------------------------------------------------------------------------
inline constexpr Vec2 kPluckerTip{-130, -90};
inline constexpr Vec2 kShowerBox{98, 25};
// Held high, the shower stops at this height (its box and fan a little above it).
inline constexpr float kShowerTop = 900;
inline constexpr float kShowerBoxTop = 925;
inline constexpr Vec2 kVacuumNozzle{60, 40};
inline constexpr Vec2 kVacuumBox{70, 40};
// Far right, the vacuum stops at this x (its nozzle and puffs a little further right).
inline constexpr float kVacuumRight = 400;
inline constexpr float kVacuumNozzleRight = 460;
inline constexpr float kVacuumPuffRight = 470;
// Held above this height the syringe tilts.
inline constexpr float kSyringeTiltAbove = 100;
inline constexpr Vec2 kSprayBox{160, 90};
inline constexpr Vec2 kSprayMist{72, 108};
inline constexpr Vec2 kGermKillerMist{85, -35};
inline constexpr Vec2 kGermKillerBox{90, -35};
inline constexpr Vec2 kScissorsBox{55, 85};

// --- from the targets ------------------------------------------------------------------------
inline constexpr Vec2 kThornHint{80, 20};
inline constexpr Vec2 kDirtHint{170, 200};
inline constexpr Vec2 kStoneHint{130, -30};
inline constexpr Vec2 kIceHint{80, 0};
inline constexpr Vec2 kGermHint{50, -5};
inline constexpr Vec2 kSprayHint{50, 0};
inline constexpr Vec2 kCutHint{70, 0};
inline constexpr Vec2 kBloodHint1{70, 0};
inline constexpr Vec2 kBloodHint2{75, 0};
inline constexpr Vec2 kScissorsHint{30, -100};
// A gripped thorn: the hint above it, the plucker's handle up to the right of it.
inline constexpr Vec2 kGrippedHint{70, 20};
inline constexpr Vec2 kGripPlucker{145, 140};
// Out of the skin, the hint points to the dish.
inline constexpr Vec2 kDishHint{250, 300};
// The docked syringe: barrel and plunger from the wound, the hint beside the plunger.
inline constexpr Vec2 kBarrelOnWound{-3, 3};
inline constexpr Vec2 kPlungerOnWound{224, -200};
inline constexpr Vec2 kPlungerHint{70, 60};
// One push of the plunger moves it, its box after it, and the barrel.
inline constexpr Vec2 kPlungerPush{3.5f, -3.5f};
inline constexpr Vec2 kBarrelPush{-8.6f, 7.5f};

// --- the dish ------------------------------------------------------------------------------
inline constexpr Vec2 kDishIn{110, 300};
inline constexpr Vec2 kDropZone{155, 250};
inline constexpr Vec2 kDishOut{-240, 0};
// The drop zone waits here (design points) between thorns.
inline constexpr Vec2 kDropZoneAway{1000, 10000};

} // namespace phase1
