#pragma once
// Phase1Tools: the state of the first treatment scene's twelve tools, one-byte flags that the
// frame reads (the page gates, the lights, the laugh rule, the self-check) and the tools write.
// A held flag is set while the tool is in the finger; a done flag is set when its task is
// complete and is never cleared.

#include <cstdint>

struct Phase1Tools {
    using Flag = std::uint8_t;

    // Page 1.
    Flag pluckerHeld = 0, pluckerDone = 0;
    Flag showerHeld = 0, showerDone = 0;
    Flag vacuumHeld = 0, vacuumDone = 0;
    Flag injectionHeld = 0, injectionDone = 0;
    Flag stoneHeld = 0, stoneDone = 0;
    // Page 2.
    Flag iceHeld = 0, iceDone = 0;
    Flag sprayHeld = 0, sprayDone = 0;
    Flag germKillerHeld = 0, germKillerDone = 0;
    Flag needleHeld = 0, needleDone = 0;
    Flag cottonHeld = 0, cottonDone = 0;
    // Page 3: the band-aid has no done flag of its own; bandAidApplied opens the scissors.
    Flag bandAidHeld = 0, bandAidPlaced = 0, bandAidApplied = 0;
    Flag scissorsHeld = 0, scissorsDone = 0;

    // The plucker between its held states: a pulled thorn is being carried to the dish.
    Flag thornCarried = 0;
    // The index of the gripped thorn.
    int grabbedThorn = 0;
    // The syringe sits in a wound waiting for the plunger to be pushed.
    Flag syringeDocked = 0;
    // 0 no band-aid, 1 band-aid on the cut and the picker open, 9 band-aid taken off.
    int bandageStage = 0;
    // Stitches cut so far (of nine).
    int threadsCut = 0;
};
