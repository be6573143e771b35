#pragma once
// Phase2Board: everything on the second treatment scene's leg and thumb that the tools act on,
// the sprites that stand for the held tools with their hidden hit boxes and particles, the two
// plaster places and the roll, the clock of the band-aid's wait and the hint pointer, and the
// board's own state (the drops, the germs' homes). Limbwick_Phase2::Injury_Create fills it
// once; the sprites are children of the scene or of its leg layer, so the pointers here do not
// own. Numbers follow the scene's own numbering: drops and cuts from 0, the other lists from 1
// (germs 1 and 3 only: the second scene has no germ 2).

#include "treatment/CastBoard.hpp"
#include "treatment/Numbered.hpp"
#include "treatment/ToolSprites.hpp"

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

namespace stagekit {
class ParticleSystem;
}

struct Phase2Board : CastBoard,
                     TreatmentToolSprites,
                     ScissorsSprites,
                     ScratchSprites,
                     SmallGermSprites<1>,
                     PusSprites<1> {
    // --- the board, in creation order -----------------------------------------------------
    Sprite* bandageButtonCopy = nullptr;
    Sprite* redFinger = nullptr;
    Sprite* fourNails = nullptr;
    Sprite* thumbNail = nullptr;
    Sprite* sideDish = nullptr;
    Sprite* cottonStain = nullptr;
    Numbered<Sprite*, 3, 1> creamMark;
    // The three cuts the band-aid treats, one after the other (cut k shows picture k + 1).
    Numbered<Sprite*, 3, 0> bandageCut;
    Numbered<Sprite*, 3, 0> cutBandAid;
    Numbered<Sprite*, 4, 1> nailHair;
    Numbered<Sprite*, 4, 1> hairClipping;
    Numbered<Sprite*, 4, 1> hairBox;
    Sprite* legPlaster = nullptr;

    // --- held tools, hit boxes, particles, the clock, the roll, in creation order ----------
    Sprite* plasterRoll = nullptr;
    Sprite* rollTarget = nullptr;

    // --- the board's state ---------------------------------------------------------------
    // Set while the knife's pain reaction is pending (Plucker_Sound_off ends it).
    unsigned char knifeSoundGate = 0;

    // Every cut has been treated and hidden (a cut not built yet is not).
    bool cutsHidden() const {
        for (const Sprite* cut : bandageCut)
            if (!cut || cut->isVisible()) return false;
        return true;
    }
};
