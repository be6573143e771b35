#pragma once
// The sprite groups of the tools that more than one treatment scene has: each tool's held
// sprite with its hidden hit box and its particles, as the shared work of the tool (Shower,
// Vacuum, Syringe, SprayPuff) moves them, and the board's water drops. A scene's board derives
// from the groups of its tools, so their members are the board's own (board.heldShower). The
// sprites are children of the scene or of its leg layer, so the pointers here do not own.

#include "treatment/Numbered.hpp"

#include "stagekit/core/Geometry.hpp"

#include <cstddef>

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

// The six scratches the spray's mist fades one by one, from 1 (SprayPuff::fadeFirstScratch
// fades them and SprayPuff::hint points at them; the first two scenes).
struct ScratchSprites {
    Numbered<stagekit::Sprite*, 6, 1> sprayScratch;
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

// The scissors and their blades' hit box (the first two scenes).
struct ScissorsSprites {
    stagekit::Sprite* heldScissors = nullptr;
    stagekit::Sprite* scissorsBox = nullptr;
};

// The cream's tube, its nozzle's hit box and the squeeze's frames (the later two scenes).
struct TubeSprites {
    stagekit::Sprite* heldTube = nullptr;
    stagekit::Sprite* tubeBox = nullptr;
    stagekit::Sprite* tubeAnimation = nullptr;
};

// The knife and its blade's hit box (the later two scenes).
struct KnifeSprites {
    stagekit::Sprite* heldKnife = nullptr;
    stagekit::Sprite* knifeBox = nullptr;

    // Where the blade's box waits while the knife is not held (canvas, out of every reach).
    static constexpr stagekit::Vec2 kBoxRest{3333, 3333};
};

// The stitches in the finger and on the thumb, and the belt over them (the later two scenes).
struct StitchesSprites {
    stagekit::Sprite* stitches = nullptr;
    stagekit::Sprite* stitchesOnThumb = nullptr;
    stagekit::Sprite* heldBelt = nullptr;
};

// The three small germs, their blasts and their homes (SmallGerms rocks and blasts them), in
// the scene's numbering: from First (the second scene has no germ 2; its entry stays null).
template <int First>
struct SmallGermSprites {
    Numbered<stagekit::Sprite*, 3, First> smallGerm;
    Numbered<stagekit::Sprite*, 3, First> germBlast;
    Numbered<stagekit::Vec2, 3, First> smallGermHome;
};

// The pus the knife cuts out and its two squirts, in the scene's numbering (from First).
template <int First>
struct PusSprites {
    stagekit::Sprite* pus = nullptr;
    Numbered<stagekit::Sprite*, 2, First> pusSquirt;
};

// The thorns the plucker pulls, each in its skin bump, and their states (ThornState: in the
// skin, gripped, out), numbered from 0; and the zone beside the dish a pulled thorn is dropped
// in (Dish brings it in and sends it away).
template <std::size_t N>
struct ThornSprites {
    // The z of the skin bumps and their thorns on the leg layer.
    static constexpr int kThornZ = 20;

    stagekit::Sprite* dropZone = nullptr;
    Numbered<stagekit::Sprite*, N, 0> thornSkin;
    Numbered<stagekit::Sprite*, N, 0> thorn;
    Numbered<int, N, 0> thornState;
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
                              WaterDrops {
    // The ice and the band-aid in the finger (the finger itself is their point).
    stagekit::Sprite* heldIce = nullptr;
    stagekit::Sprite* heldBandAid = nullptr;
};
