#pragma once
// Phase1Board: everything on the first treatment scene's leg that the tools act on, the
// sprites that stand for the held tools with their hidden hit boxes and particles (the groups
// of the tools the scenes share, and this scene's own), and the board's own state (the layout,
// the drops, the thorns). Limbwick_Phase1::Injury_Create fills it once; the sprites are children of
// the scene or of its leg layer, so the pointers here do not own. Numbers follow the scene's own
// numbering: drops and thorns from 0, the other lists from 1.

#include "treatment/Numbered.hpp"
#include "treatment/ToolSprites.hpp"
#include "treatment/TreatmentBoard.hpp"

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/services/ParticleSystem.hpp"

namespace stagekit {
class Sprite;
} // namespace stagekit

struct Phase1Board : TreatmentBoard,
                     TreatmentToolSprites,
                     PluckerSprites,
                     ScissorsSprites,
                     ScratchSprites,
                     SmallGermSprites<1>,
                     ThornSprites<3> {
    // The layout drawn at the start, 1, 2 or 3.
    int layoutVariant = 0;

    // --- the leg and its injuries, in creation order ---------------------------------------
    Sprite* legPants = nullptr;
    Sprite* scenePants = nullptr;
    Sprite* smallLeg = nullptr;
    Sprite* pluckerButtonCopy = nullptr;
    Sprite* injectionButtonCopy = nullptr;
    Sprite* fingerInjury = nullptr;
    Sprite* bottomInjury = nullptr;
    Numbered<Sprite*, 3, 1> injectionWound;
    Numbered<Sprite*, 3, 1> injectionSpot;
    Sprite* smallCut = nullptr;
    Numbered<Sprite*, 2, 1> cutBlood;
    Numbered<Sprite*, 9, 1> smallThread;
    Numbered<Sprite*, 9, 1> threadBox;
    Sprite* cutBandAid = nullptr;
    Numbered<Sprite*, 3, 1> injectionHint;

    // --- held tools, hit boxes, particles and the clock, in creation order ------------------
    Particles* stoneFoam = nullptr;
    Sprite* heldStone = nullptr;
    Sprite* heldNeedle = nullptr;

    // --- the board's state ---------------------------------------------------------------
    // Per thorn: the plucker grips it.
    Numbered<unsigned char, 3, 0> thornHeld;
    // 0 idle, 1 gripping, 2 the gripped thorn came out (the leg then keeps still).
    int pullState = 0;
};
