// The second treatment scene's touch handlers. Only one touch is read, any one of the set.
// Touch began hands the tap to the x-ray window and the plaster designer and picks the two
// things that have no tray button (the plaster roll and the stitches); touch moved runs one
// block per tool in a fixed order (each does nothing unless its tool is held); touch ended
// logs the point and puts the held tool back.

#include "phase2/Limbwick_Phase2.hpp"

#include "stagekit/Log.hpp"
#include "stagekit/Touch.hpp"

using namespace stagekit;

void Limbwick_Phase2::xtTouchesBegan(const TouchSet& touches, Event*) {
    if (const Touch* touch = touches.any()) touchBeganAt(convertTouchToNodeSpace(touch));
}

void Limbwick_Phase2::xtTouchesMoved(const TouchSet& touches, Event*) {
    if (const Touch* touch = touches.any())
        touchMovedTo(touch->getLocation(), touch->getPreviousLocation());
}

void Limbwick_Phase2::xtTouchesEnded(const TouchSet& touches, Event*) {
    if (const Touch* touch = touches.any()) touchEndedAt(touch->getLocation());
}

void Limbwick_Phase2::touchBeganAt(Vec2 p) {
    touchPoint = p;
    if (PatientRig* rig = patientRig()) rig->fun_eyeRotateInit();
    xray.touchBegan(touchPoint);
    // The viewer's window tap above may just have scheduled its close: the plaster taps wait
    // until the viewer has given the tray back.
    if (plasterTapsAllowed()) designer->reopenTaps(touchPoint);
    pickRoll(touchPoint);
    if (plasterTapsAllowed()) designer->firstOpenTaps(touchPoint);
    pickStitches(touchPoint);
}

void Limbwick_Phase2::touchMovedTo(Vec2 p, Vec2 prev) {
    touchPoint = p;
    if (PatientRig* rig = patientRig()) rig->fun_eyeRotateStart();
    stitchesStep(p);
    iceStep(p);
    if (designer) designer->knifeMoved(p);
    scissorsStep(p);
    tubeStep(p);
    sprayStep(p);
    cottonStep(p);
    showerStep(p);
    vacuumStep(p);
    bandAidStep(p);
    injectionStep(p);
    // The finished injection put the syringe back: nothing else runs on this movement.
    if (plungerStep(p, prev)) return;
    germKillerStep(p);
    knifeStep(p);
    beltStep(p);
    if (designer) designer->strokeMoved(p, prev);
    rollStep(p);
}

void Limbwick_Phase2::touchEndedAt(Vec2 p) {
    if (PatientRig* rig = patientRig()) rig->fun_eyeRotateStop();
    touchPoint = p;
    SKLOG(" X : %.3f    Y: %.3f  ", touchPoint.x, touchPoint.y);
    SKLOG("Status : %d", designerOpen() ? 1 : 0);
    // The patch stays where the finger left it; the next touch on it picks it up again.
    tools.stitchesHeld = 0;
    Reset_Flag();
}
