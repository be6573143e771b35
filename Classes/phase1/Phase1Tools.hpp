#pragma once
// Phase1Tools: the state of the first treatment scene's twelve tools (the flags every scene has
// are TreatmentTools'), one-byte flags that the
// frame reads (the page gates, the lights, the laugh rule, the self-check) and the tools write,
// with the small counters and the kept ids of the loops that are stopped one by one. A held
// flag is set while the tool is in the finger; a done flag is set when its task is complete and
// is never cleared.

#include "treatment/Numbered.hpp"
#include "treatment/TreatmentTools.hpp"

#include <cstdint>

struct Phase1Tools : TreatmentTools {
    // An effect id of the audio engine (0: none).
    using SoundId = unsigned;

    // Page 1.
    Flag pluckerHeld = 0, pluckerDone = 0;
    Flag stoneHeld = 0, stoneDone = 0;
    // Page 2.
    Flag needleHeld = 0, needleDone = 0;
    // Page 3: the band-aid has no done flag of its own; bandAidApplied opens the scissors.
    // (The shower, the vacuum, the syringe, the ice, the spray, the germ killer and the cotton
    // are TreatmentTools'.)
    Flag bandAidPlaced = 0, bandAidApplied = 0;
    Flag scissorsHeld = 0, scissorsDone = 0;

    // The plucker between its held states: a pulled thorn is being carried to the dish.
    Flag thornCarried = 0;
    // The index of the gripped thorn.
    int grabbedThorn = 0;
    // The wound the docked syringe sits in (1 to 3), and the wounds whose injection is given.
    int dockedWound = 0;
    Numbered<Flag, 3, 1> woundDone;
    // Stitches cut so far (of nine).
    int threadsCut = 0;

    // The stone's rubbing loop.
    Flag stoneLoopOn = 0;
    SoundId stoneLoop = 0;
    // The ice's two pairs of loops ("Ice.m4a" and "Laugh.m4a"): one while it cools the
    // swelling, one while it cools the finger.
    Flag fingerLoopsOn = 0;
    SoundId iceLoop[2] = {0, 0};
    SoundId fingerLoop[2] = {0, 0};
    // The germs killed (each once), and the germ killer's loop.
    Numbered<Flag, 3, 1> germKilled;
    SoundId germKillerLoop = 0;
    // The cotton's loop per blood.
    Numbered<Flag, 2, 1> cottonLoopOn;
    Numbered<SoundId, 2, 1> cottonLoop;
};
