#pragma once
// TreatmentTools: the flags of the tools every treatment scene has (the shower, the vacuum, the
// syringe, the ice, the spray, the germ killer, the cotton and the band-aid), named alike in
// every scene, with the little state that their shared blocks keep. A scene's tool struct
// derives from it and adds its own tools. A held flag is set while the tool is in the finger; a
// done flag is set when its task is complete and is never cleared.

#include <cstdint>

struct TreatmentTools {
    using Flag = std::uint8_t;

    Flag showerHeld = 0, showerDone = 0;
    Flag vacuumHeld = 0, vacuumDone = 0;
    Flag injectionHeld = 0, injectionDone = 0;
    Flag iceHeld = 0, iceDone = 0;
    Flag sprayHeld = 0, sprayDone = 0;
    Flag germKillerHeld = 0, germKillerDone = 0;
    Flag cottonHeld = 0, cottonDone = 0;
    // The band-aid's task is the cut's flow (BandAidExchange), not a flag of its own here.
    Flag bandAidHeld = 0;
    // The syringe sits in a wound waiting for the plunger to be pushed.
    Flag syringeDocked = 0;
    // Drops still to suck: counted afresh at every vacuum pick-up.
    int vacuumCount = 0;
    // The spray's timer alternates: a puff, then a tick that fades a scratch.
    Flag sprayPuffDue = 0;
    // The ice's loops are playing (stopped at its put-back).
    Flag iceLoopsOn = 0;
    // The cotton has giggled in this use.
    Flag cottonGiggled = 0;
};
