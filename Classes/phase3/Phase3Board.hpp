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

#include "stagekit/Geometry.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Ref.hpp"
#include "stagekit/Sprite.hpp"

namespace stagekit {
class ParticleSystem;
}

struct Phase3Board : CastBoard, TreatmentToolSprites, PluckerSprites {
    // The injured finger: always the thumb, 1 (every "%d" of a finger picture takes it).
    int layoutVariant = 0;

    // --- the hand and its injuries, in creation order -------------------------------------
    Sprite* legPicture = nullptr;
    Sprite* dirtMask = nullptr;
    Sprite* dropZone = nullptr;
    Sprite* toolPlateCopy = nullptr;
    Sprite* showerButtonCopy = nullptr;
    Sprite* injectionButtonCopy = nullptr;
    Sprite* thumbBlood = nullptr;
    Sprite* cottonBlood = nullptr;
    Sprite* pus = nullptr;
    Numbered<Sprite*, 2, 0> pusSquirt;
    Numbered<Sprite*, 3, 0> smallGerm;
    Numbered<Sprite*, 3, 0> germBlast;
    Sprite* sprayTarget = nullptr;
    Sprite* swelling = nullptr;
    Numbered<Sprite*, 2, 0> bigGerm;
    Numbered<Sprite*, 5, 1> fingerNail;
    // The cut on the thumb that the band-aid treats; page 2's gate waits until it is hidden.
    Sprite* bandageCut = nullptr;
    Sprite* thumbBandAid = nullptr;
    // Never shown: its scale counts the injection's pushes.
    Sprite* injectionWound = nullptr;
    Sprite* thumbPlaster = nullptr;
    Sprite* fingerRing = nullptr;
    Sprite* injectionSpot = nullptr;
    Sprite* injectionHint = nullptr;
    Numbered<Sprite*, 2, 0> thornSkin;
    Numbered<Sprite*, 2, 0> thorn;

    // --- held tools, hit boxes, particles and the clock, in creation order ------------------
    Sprite* heldKnife = nullptr;
    Sprite* knifeBox = nullptr;
    Sprite* heldIce = nullptr;
    Sprite* heldBandAid = nullptr;
    Sprite* heldTube = nullptr;
    Sprite* tubeBox = nullptr;
    Sprite* tubeAnimation = nullptr;
    Sprite* stitches = nullptr;
    Sprite* stitchesOnThumb = nullptr;
    Sprite* heldBelt = nullptr;

    // --- the board's state ---------------------------------------------------------------
    // Per thorn: 0 in the skin, 1 gripped, 2 pulled out.
    Numbered<int, 2, 0> thornState;
    Numbered<stagekit::Vec2, 3, 0> smallGermHome;
    Numbered<stagekit::Vec2, 2, 0> bigGermHome;

    // The cut has been treated and hidden (a cut not built yet is not).
    bool cutHidden() const { return bandageCut && !bandageCut->isVisible(); }
};
