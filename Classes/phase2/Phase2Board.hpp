#pragma once
// Phase2Board: what of the second treatment scene's board the frame reads: the three bandage
// cuts (page 2's gate waits until each is hidden at the end of its band-aid flow) and the leg
// layer's home. Limbwick_Phase2::Injury_Create fills it; the sprites are children of the leg
// layer, so the pointers here do not own.

#include "treatment/Numbered.hpp"

#include "stagekit/Geometry.hpp"
#include "stagekit/Sprite.hpp"

struct Phase2Board {
    using Sprite = stagekit::Sprite;

    // The three cuts the band-aid treats, one after the other (cut k shows picture k + 1).
    Numbered<Sprite*, 3, 0> bandageCut;
    // Where the leg layer rests (design points), read once the board is built.
    stagekit::Vec2 legHome;

    // Every cut has been treated and hidden (a cut not built yet is not).
    bool cutsHidden() const {
        for (const Sprite* cut : bandageCut)
            if (!cut || cut->isVisible()) return false;
        return true;
    }
};
