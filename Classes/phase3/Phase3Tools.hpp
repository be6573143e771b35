#pragma once
// Phase3Tools: the state of the third treatment scene's tools, one-byte flags that the frame
// reads (the page gates, the lights, the laugh rule, the self-check) and the tools write, and
// the few counters and sound ids they keep. A held flag is set while the tool is in the finger;
// a done flag is set when its task is complete and is never cleared.

#include "treatment/TreatmentTools.hpp"

#include "stagekit/core/Geometry.hpp"

#include <cstdint>

struct Phase3Tools : TreatmentTools {
    // Page 1 (with the shower, the vacuum, the syringe and the germ killer of TreatmentTools).
    // Set with injectionDone: a syringe picked up later no longer docks.
    Flag syringeUsed = 0;
    // Small germs 0 and 2 (germ 1 never takes part; its slot stays 0).
    Flag germKilled[3] = {0, 0, 0};
    Flag knifeHeld = 0, knifeDone = 0;
    // The knife's cry is on its way (cleared by Plucker_Sound_off).
    Flag knifeSoundGate = 0;
    // Page 2 (with the ice, the spray, the band-aid and the cotton of TreatmentTools): the
    // band-aid has no done flag; its cut is done when it is hidden (Phase3Board).
    Flag pluckerHeld = 0, pluckerDone = 0;
    // 0 idle, 1 gripping, 2 the gripped thorn came out (the plucker's button return clears it).
    int pullState = 0;
    int grabbedThorn = 0;
    // bandAidPlaced: on the cut, the picker not answered yet.
    Flag bandAidPlaced = 0;
    Flag cottonLoopOn = 0;
    // Page 3: the x-ray's state is the viewer's (held, locked, done); the tube waits for it.
    // tubeApplied: the tube reached the nail; tubeDone: the cream has gone on.
    Flag tubeHeld = 0, tubeApplied = 0, tubeDone = 0;
    Flag stitchesHeld = 0, stitchesPlaced = 0;
    Flag beltHeld = 0, beltDone = 0;

    // Waiting on the board for the next touch: a gripped or carried thorn (and a docked
    // syringe, TreatmentTools').
    Flag thornHeld[2] = {0, 0};
    Flag thornCarried = 0;
    // The big germs: one follows the finger; a grab blocks the next one until the idle
    // restarts; a popped germ waits for its release; removed for good.
    Flag germHeld = 0;
    int heldGermIndex = 0;
    // The grabbed germ's position at the grab (design points): the stretch is measured from it.
    stagekit::Vec2 stretchStart;
    Flag germBusy = 0;
    Flag germPopped = 0;
    // Set at a grab; the release of a popped germ sends it to the dish and clears it.
    Flag germFlightDue = 0;
    Flag bigGermRemoved[2] = {0, 0};
    Flag bothGermsRemoved = 0;
    // The belt on the nail lets the first plaster tap open the plaster designer (whose own
    // flags say whether its board is up).
    Flag plasterTapAllowed = 0;

    // Loops kept to stop them.
    unsigned germKillerLoop = 0;
    unsigned iceLoop = 0, iceLaughLoop = 0;
    unsigned cottonLoop = 0;
};
