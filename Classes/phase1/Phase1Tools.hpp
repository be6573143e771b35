#pragma once
// Phase1Tools: the state of the first treatment scene's twelve tools, one-byte flags that the
// frame reads (the page gates, the lights, the laugh rule, the self-check) and the tools write,
// with the small counters and the kept ids of the loops that are stopped one by one. A held
// flag is set while the tool is in the finger; a done flag is set when its task is complete and
// is never cleared.

#include "treatment/Numbered.hpp"

#include <cstdint>

struct Phase1Tools {
    using Flag = std::uint8_t;
    // An effect id of the audio engine (0: none).
    using SoundId = unsigned;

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
    // The wound it sits in (1 to 3), and the wounds whose injection is given.
    int dockedWound = 0;
    Numbered<Flag, 3, 1> woundDone;
    // Stitches cut so far (of nine).
    int threadsCut = 0;

    // Drops still to suck: counted afresh at every vacuum pick-up.
    int vacuumCount = 0;
    // The stone's rubbing loop.
    Flag stoneLoopOn = 0;
    SoundId stoneLoop = 0;
    // The ice's two pairs of loops ("Ice.m4a" and "Laugh.m4a"): one while it cools the
    // swelling, one while it cools the finger.
    Flag iceLoopsOn = 0, fingerLoopsOn = 0;
    SoundId iceLoop[2] = {0, 0};
    SoundId fingerLoop[2] = {0, 0};
    // The spray's timer alternates: a puff, then a tick that fades a scratch.
    Flag sprayPuffDue = 0;
    // The germs killed (each once), and the germ killer's loop.
    Numbered<Flag, 3, 1> germKilled;
    SoundId germKillerLoop = 0;
    // The cotton's loop per blood, and whether it has giggled in this use.
    Numbered<Flag, 2, 1> cottonLoopOn;
    Numbered<SoundId, 2, 1> cottonLoop;
    Flag cottonGiggled = 0;
};
