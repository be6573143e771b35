#pragma once
// Phase3Board: what of the third treatment scene's board the frame reads: the bandage cut
// (page 2's gate waits until it is hidden at the end of the band-aid flow) and the leg layer's
// home, to which the sway that a popped big germ leaves due returns it. Limbwick_Phase3::
// Injury_Create fills it; the sprites are children of the leg layer, so the pointers here do
// not own.

#include "stagekit/Geometry.hpp"
#include "stagekit/Sprite.hpp"

struct Phase3Board {
    // The cut on the thumb that the band-aid treats.
    stagekit::Sprite* bandageCut = nullptr;
    // Where the leg layer rests (design points), read once the board is built.
    stagekit::Vec2 legHome;

    // The cut has been treated and hidden (a cut not built yet is not).
    bool cutHidden() const { return bandageCut && !bandageCut->isVisible(); }
};
