#pragma once
// Phase3Board: everything on the third treatment scene's hand that the tools act on (the
// thumb's dirt, blood, pus, germs, swelling, nails, cut, plaster and ring, the water drops and
// the thorns), the x-ray spot, the sprites that stand for the held tools with their hidden
// hit boxes and particles, the hint pointer and the band-aid clock. Limbwick_Phase3::
// Injury_Create fills it once; the sprites are children of the scene or of its leg layer, so
// the pointers here do not own. Lists are numbered from 0, except the nails (1 to 5, the thumb
// being nail 1).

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

struct Phase3Board : CastBoard,
                     TreatmentToolSprites,
                     PluckerSprites,
                     SmallGermSprites<0>,
                     PusSprites<0>,
                     ThornSprites<2> {
    // The injured finger: always the thumb, 1 (every "%d" of a finger picture takes it).
    int layoutVariant = 0;

    // --- the hand and its injuries, in creation order -------------------------------------
    Sprite* injectionButtonCopy = nullptr;
    Sprite* cottonBlood = nullptr;
    Sprite* sprayTarget = nullptr;
    Numbered<Sprite*, 2, 0> bigGerm;
    Numbered<Sprite*, 5, 1> fingerNail;
    // The cut on the thumb that the band-aid treats; page 2's gate waits until it is hidden.
    Sprite* bandageCut = nullptr;
    Sprite* thumbBandAid = nullptr;
    Sprite* fingerRing = nullptr;

    // --- the board's state ---------------------------------------------------------------
    Numbered<stagekit::Vec2, 2, 0> bigGermHome;

    // The cut has been treated and hidden (a cut not built yet is not).
    bool cutHidden() const { return bandageCut && !bandageCut->isVisible(); }
};
