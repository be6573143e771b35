#pragma once
// Vacuum: the vacuum's work, the same in every treatment scene: the drops it counts at its
// pick-up, the held vacuum following the finger (no further right than its edge), its suction
// following the finger beyond it, the germs it shakes back home, and the shown drops it sucks
// into its nozzle. The numbers are each scene's own (VacuumReach); its completion is the
// scene's.

#include "treatment/ToolSprites.hpp"

#include "stagekit/core/Geometry.hpp"

#include <initializer_list>

namespace stagekit {
class Sprite;
}

// Where the vacuum may go (canvas): its mouth stays at or left of right; the nozzle sits
// nozzle from the mouth, the puffs puff from the mouth (puffAtEdge while the mouth is held at
// the edge), and the suction's box box from the finger itself.
struct VacuumReach {
    float right;
    stagekit::Vec2 nozzle;
    stagekit::Vec2 puff;
    stagekit::Vec2 puffAtEdge;
    stagekit::Vec2 box;
};

// A small germ of the board and where it lives.
struct GermAtHome {
    stagekit::Sprite* germ;
    stagekit::Vec2 home;
};

class Vacuum {
public:
    // The drops to suck: those shown (counted afresh at every pick-up).
    static int countShown(const WaterDrops& drops);
    // The held vacuum at the finger p (design points), no further right than the edge; its
    // nozzle and puffs beside its mouth; its suction's box beside the finger.
    static void follow(VacuumSprites& vacuum, stagekit::Vec2 p, const VacuumReach& reach);
    // Every germ the suction's box meets stops (its rocking ends), goes home and shakes.
    static void shakeGermsHome(const VacuumSprites& vacuum,
                               std::initializer_list<GermAtHome> germs);
    // Every shown drop the suction's box meets flies into the nozzle and hides, as sucked; the
    // count goes down (and is logged) for each.
    static void suckDrops(const VacuumSprites& vacuum, WaterDrops& drops, int& count);

    // Where the nozzle waits by the tray while the vacuum is not held (canvas), and where the
    // suction's box waits (design points, out of every reach).
    static constexpr stagekit::Vec2 kNozzleRest{310, 120};
    static constexpr stagekit::Vec2 kBoxRest{10000, 1000};
};
