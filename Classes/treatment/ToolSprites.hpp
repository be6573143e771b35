#pragma once
// The sprite groups of the tools that more than one treatment scene has: each tool's held
// sprite with its hidden hit box and its particles, as the shared work of the tool (Shower,
// Vacuum, Syringe, SprayPuff) moves them, and the board's water drops. A scene's board derives
// from the groups of its tools, so their members are the board's own (board.heldShower). The
// sprites are children of the scene or of its leg layer, so the pointers here do not own.

#include "treatment/Numbered.hpp"

namespace stagekit {
class ParticleSystem;
class Sprite;
} // namespace stagekit

// The shower, its water's hit box and the water.
struct ShowerSprites {
    stagekit::Sprite* heldShower = nullptr;
    stagekit::Sprite* showerBox = nullptr;
    stagekit::ParticleSystem* showerSpray = nullptr;
};

// The vacuum, the nozzle the drops fly into, its suction's hit box and its puffs.
struct VacuumSprites {
    stagekit::Sprite* heldVacuum = nullptr;
    stagekit::Sprite* vacuumNozzle = nullptr;
    stagekit::Sprite* vacuumBox = nullptr;
    stagekit::ParticleSystem* vacuumParticle = nullptr;
};

// The syringe in the finger, and the parts it shows once docked: barrel, plunger (with its hit
// box, which the finger pushes) and tip.
struct SyringeSprites {
    stagekit::Sprite* heldSyringe = nullptr;
    stagekit::Sprite* syringeBarrel = nullptr;
    stagekit::Sprite* syringePlunger = nullptr;
    stagekit::Sprite* syringeTip = nullptr;
    stagekit::Sprite* plungerBox = nullptr;
};

// The spray can, its mist's hit box and the mist.
struct SpraySprites {
    stagekit::Sprite* heldSpray = nullptr;
    stagekit::Sprite* sprayBox = nullptr;
    stagekit::ParticleSystem* sprayParticle = nullptr;
};

// The germ killer, its spray's hit box and the spray.
struct GermKillerSprites {
    stagekit::Sprite* heldGermKiller = nullptr;
    stagekit::Sprite* germKillerBox = nullptr;
    stagekit::ParticleSystem* germKillerParticle = nullptr;
};

// The cotton, its hit box and the red it soaks up.
struct CottonSprites {
    stagekit::Sprite* heldCotton = nullptr;
    stagekit::Sprite* cottonBox = nullptr;
    stagekit::Sprite* cottonRed = nullptr;
};

// The plucker on the leg (gripping) and on the scene (carrying), the overlay of each, the
// carried thorn and the tip's hit box.
struct PluckerSprites {
    stagekit::Sprite* pluckerOnLeg = nullptr;
    stagekit::Sprite* pluckerOnScene = nullptr;
    stagekit::Sprite* pluckerOverlayOnLeg = nullptr;
    stagekit::Sprite* carriedThorn = nullptr;
    stagekit::Sprite* pluckerOverlayOnScene = nullptr;
    stagekit::Sprite* pluckerTip = nullptr;
};

// The 50 water drops and their states (DropState: dry, shown, sucked).
struct WaterDrops {
    Numbered<stagekit::Sprite*, 50, 0> waterDrop;
    Numbered<int, 50, 0> dropState;
};

// The groups of the tools that every treatment scene has, and its water drops: a board derives
// from this piece (and from PluckerSprites where the plucker pulls thorns).
struct TreatmentToolSprites : ShowerSprites,
                              VacuumSprites,
                              SyringeSprites,
                              SpraySprites,
                              GermKillerSprites,
                              CottonSprites,
                              WaterDrops {};
