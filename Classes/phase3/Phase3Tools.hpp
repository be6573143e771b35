#pragma once
// Phase3Tools: the state of the third treatment scene's tools, one-byte flags that the frame
// reads (the page gates, the lights, the laugh rule, the self-check) and the tools write. A
// held flag is set while the tool is in the finger; a done flag is set when its task is
// complete and is never cleared.

#include <cstdint>

struct Phase3Tools {
    using Flag = std::uint8_t;

    // Page 1.
    Flag showerHeld = 0, showerDone = 0;
    Flag vacuumHeld = 0, vacuumDone = 0;
    Flag injectionHeld = 0, injectionDone = 0;
    Flag germKillerHeld = 0, germKillerDone = 0;
    Flag knifeHeld = 0, knifeDone = 0;
    // Page 2: the band-aid has no done flag; its cut is done when it is hidden (Phase3Board).
    Flag pluckerHeld = 0, pluckerDone = 0;
    Flag iceHeld = 0, iceDone = 0;
    Flag sprayHeld = 0, sprayDone = 0;
    Flag bandAidHeld = 0, bandAidPlaced = 0;
    Flag cottonHeld = 0, cottonDone = 0;
    // Page 3: the x-ray plate is dragged rather than held; the tube waits for the x-ray.
    Flag xrayHeld = 0, xrayLocked = 0, xrayDone = 0;
    Flag tubeHeld = 0, tubeDone = 0;
    Flag beltHeld = 0, beltDone = 0;

    // Waiting on the board for the next touch: a gripped or carried thorn, a docked syringe.
    Flag thornHeld[2] = {0, 0};
    Flag thornCarried = 0;
    Flag syringeDocked = 0;
    // A big germ follows the finger.
    Flag germHeld = 0;
    // The plaster designer's board is up.
    Flag designerOpen = 0;
};
