#pragma once
// Phase1Places: the fixed points and offsets of the first treatment scene's tools (canvas
// units) that more than one of its files reads: where the tools' helpers rest, the reach of the
// shared tools (shower, vacuum, syringe), and the offsets of the hit boxes, particles and hints
// from the finger or from their targets. Each tool's slot is in its row of the tool table.

#include "treatment/Shower.hpp"
#include "treatment/Syringe.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/Vacuum.hpp"

#include "stagekit/core/Geometry.hpp"

namespace phase1 {

using stagekit::Vec2;

// The shower's fan of drops and the vacuum's nozzle rest beside their tools; the spray's mist
// starts at its nozzle.
inline constexpr Vec2 kShowerSprayHome{298, 105};
inline constexpr Vec2 kNozzleHome{410, 120};
inline constexpr Vec2 kSprayMistStart{297, 188};

// --- the shared tools' reach ---------------------------------------------------------------
// Held high, the shower stops at 900 (its box and fan a little above it); far right, the
// vacuum stops at 400 (its nozzle and puffs a little further right), its suction not.
inline constexpr ShowerReach kShowerReach{
    .top = 900, .box = {98, 25}, .boxTop = 925, .dirtStep = 3};
inline constexpr VacuumReach kVacuumReach{
    .right = 400, .nozzle = {60, 40}, .puff = {60, 40}, .puffAtEdge = {70, 40}, .box = {70, 40}};
// A push is a move down and to the right: the barrel grows, the plunger and the barrel go in,
// the wound shrinks; below 0.1 it is done.
inline constexpr PlungerPush kPlungerPush{.direction = {1, -1},
                                          .barrelStretch = 0.05f,
                                          .plungerMove = {3.5f, -3.5f},
                                          .barrelMove = {-8.6f, 7.5f},
                                          .woundStep = 0.05f,
                                          .woundDone = 0.1f};

// --- from the finger -------------------------------------------------------------------------
inline constexpr Vec2 kPluckerTip{-130, -90};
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
inline constexpr Vec2 kCutHint{70, 0};
inline constexpr Vec2 kBloodHint1{70, 0};
inline constexpr Vec2 kBloodHint2{75, 0};
inline constexpr Vec2 kScissorsHint{30, -100};
// The shower's and the vacuum's hint sweeps down the leg and back; the scissors' slides down
// along the stitches and springs back.
inline constexpr HintBob kLegSweep = HintBob::sweep(500);
inline constexpr HintBob kScissorsBob{{60, 200}, 2, {-60, -200}, 0.5f};
// A gripped thorn: the hint above it, the plucker's handle up to the right of it.
inline constexpr Vec2 kGrippedHint{70, 20};
inline constexpr Vec2 kGripPlucker{145, 140};
// Out of the skin, the hint points to the dish.
inline constexpr Vec2 kDishHint{250, 300};
// The docked syringe: barrel and plunger from the wound, the hint beside the plunger.
inline constexpr Vec2 kBarrelOnWound{-3, 3};
inline constexpr Vec2 kPlungerOnWound{224, -200};
inline constexpr Vec2 kPlungerHint{70, 60};

} // namespace phase1
