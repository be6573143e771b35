// The first treatment scene's side of the band-aid picker: once the band-aid lies on the cut,
// the picker opens over the scene and a per-frame poll waits for its report; the band-aid on
// the cut then takes the chosen print, the clock ticks once round, the band-aid goes off into
// the dish and the cut is clean, and the frame is free again with the scissors lit. The
// exchange itself is shared by the treatment scenes (BandAidExchange, with this scene's row of
// rules); these are its entry points and its hooks into this scene.

#include "phase1/Limbwick_Phase1.hpp"

#include "kit/NUVActions.hpp"
#include "kit/NUVTimer.hpp"
#include "patient/PatientRig.hpp"

#include "stagekit/Menu.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"
#include "stagekit/actions/CallFunc.hpp"

using namespace stagekit;

BandAidExchange::Pieces Limbwick_Phase1::bandAidPieces() {
    BandAidExchange::Pieces pieces{.scene = this,
                                   .legLayer = legLayer,
                                   .dish = board.dish,
                                   .clockOverlay = board.clockOverlay,
                                   .clockFace = board.clockFace,
                                   .clockHand = board.clockHand,
                                   .cuts = 1};
    pieces.cut[0] = board.smallCut;
    pieces.bandAid[0] = board.cutBandAid;
    return pieces;
}

void Limbwick_Phase1::BandagesClassCall() {
    bandAids.openPicker();
}

void Limbwick_Phase1::BandagesSelectCheck(float) {
    bandAids.poll();
}

void Limbwick_Phase1::BandageClock_Sound() {
    bandAids.clockSound();
}

void Limbwick_Phase1::Bandages1RemoveCounter() {
    bandAids.removeBandAid();
}

void Limbwick_Phase1::bandAidFlowEnd() {
    // The sparkle at the clean cut (the poll's own step for a band-aid taken off), then free.
    bandAids.finish();
}

void Limbwick_Phase1::bandAidFreeze() {
    BTN_DISBLE();
}
void Limbwick_Phase1::bandAidUnfreeze() {
    BTN_ENABLE();
}
void Limbwick_Phase1::bandAidButtonEnabled(bool enabled) {
    tray.at(Bandage).button.menu->setEnabled(enabled);
}
void Limbwick_Phase1::bandAidPopupOpen(int open) {
    popupOpen = open;
}
void Limbwick_Phase1::bandAidPickerOpened(BandAidGlobalView* picker) {
    BandagesView = picker;
}
void Limbwick_Phase1::bandAidPoll(bool on) {
    if (on)
        NUVTimer::NUVSchedule(this, &Limbwick_Phase1::BandagesSelectCheck);
    else
        NUVTimer::NUVUnschedule(this, &Limbwick_Phase1::BandagesSelectCheck);
}
void Limbwick_Phase1::bandAidRemoveAfter(float delay) {
    runAction(NUVSequence::applySequence(
        NUVDelayTime::applyDelayTime(delay),
        CallFunc::create(this, &Limbwick_Phase1::Bandages1RemoveCounter), nullptr));
}
void Limbwick_Phase1::bandAidFinishAfter(float delay) {
    runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(delay),
                                         CallFunc::create(this, &Limbwick_Phase1::bandAidFlowEnd),
                                         nullptr));
}
void Limbwick_Phase1::bandAidMood(int mood) {
    moodState = mood;
}
void Limbwick_Phase1::bandAidSadFace() {
    girl().sadExpression();
}
void Limbwick_Phase1::bandAidCutTreated(int) {
    // Nothing waits on the clean cut here: the scissors are lit by the free frame.
}
void Limbwick_Phase1::bandAidBurst(ParticleSystem* burst) {
    board.finishParticle = burst;
}
void Limbwick_Phase1::bandAidChoiceTaken(int) {
    tools.bandAidPlaced = 0;
}
