#pragma once
// Phase2Tools: the state of the second treatment scene's tools, one-byte flags that the frame
// reads (the page gates, the lights, the laugh rule, the self-check) and the tools write. A
// held flag is set while the tool is in the finger; a done flag is set when its task is
// complete and is never cleared. The band-aid's per-cut state is the exchange's
// (BandAidExchange: cutIndex, bandageStage, cutPending).

#include "treatment/Numbered.hpp"
#include "treatment/TreatmentTools.hpp"

#include <cstdint>

struct Phase2Tools : TreatmentTools {
    // Page 1 (with the ice, the spray and the cotton of TreatmentTools). The tube serves pages 1
    // and 3: the leg's three marks, then the thumb.
    Flag scissorsHeld = 0, scissorsDone = 0;
    Flag tubeHeld = 0, legMarksDone = 0, thumbCreamed = 0;
    // Page 2 (the shower, the vacuum, the band-aid, the syringe and the germ killer): the
    // band-aid has no done flag; a cut is done when it is hidden (Phase2Board).
    // Page 3: the knife (the tray's plucker button), the belt and the x-ray.
    Flag knifeHeld = 0, knifeDone = 0;
    Flag beltHeld = 0, beltDone = 0;
    // Picked from the board rather than the tray.
    Flag stitchesHeld = 0, stitchesPlaced = 0;
    Flag rollHeld = 0, rollDone = 0;

    // The ice: a pair of loops ("Ice.m4a" and "Laugh.m4a") plays for the red finger, another
    // for the swelling; their effect ids.
    Flag fingerLoopsOn = 0;
    unsigned fingerLoopIds[2] = {0, 0};
    unsigned iceLoopIds[2] = {0, 0};
    // The tube: each cream mark creamed.
    Numbered<Flag, 3, 1> creamMarkDone;
    // The cotton: its loop plays (with its id).
    Flag cottonLoopOn = 0;
    unsigned cottonLoopId = 0;
    // The syringe's plunger went home: it no longer docks.
    Flag syringeUsed = 0;
    // The germ killer: germs 1 and 3 killed (entry 2 unused); the looping spray's id.
    Numbered<Flag, 3, 1> germKilled;
    unsigned germRemoverId = 0;
    // The belt and the roll are on: the plaster places may be coloured.
    Flag thumbPlasterReady = 0, legPlasterReady = 0;
};
