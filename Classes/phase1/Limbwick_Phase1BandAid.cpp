// The first treatment scene's side of the band-aid picker: once the band-aid lies on the cut,
// the picker opens over the scene and a per-frame poll waits for its report; the band-aid on
// the cut then takes the chosen print, the clock ticks once round, the band-aid goes off into
// the dish and the cut is clean, and the frame is free again with the scissors lit. The
// exchange itself is shared by the treatment scenes (BandAidExchange).

#include "phase1/Limbwick_Phase1.hpp"

#include "kit/NUVActions.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/FinishBurst.hpp"

#include "stagekit/Log.hpp"
#include "stagekit/Menu.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"
#include "stagekit/actions/CallFunc.hpp"

using namespace stagekit;

BandAidExchange::Pieces Limbwick_Phase1::bandAidPieces() const {
    return {.onCut = board.cutBandAid,
            .clockOverlay = board.clockOverlay,
            .clockFace = board.clockFace,
            .clockHand = board.clockHand,
            .dish = board.dish,
            .cut = board.smallCut};
}

void Limbwick_Phase1::BandagesClassCall() {
    popupOpen = 1;
    bandAids.open(this);
    NUVTimer::NUVSchedule(this, &Limbwick_Phase1::BandagesSelectCheck);
}

void Limbwick_Phase1::BandagesSelectCheck(float) {
    if (BandAidExchange::reportWaiting()) {
        const int tag = BandAidExchange::takeReport();
        SKLOG("%d", tag);
        tray.at(Bandage).button.menu->setEnabled(true);
        NUVTimer::NUVUnschedule(this, &Limbwick_Phase1::BandagesSelectCheck);
        popupOpen = 0;
        if (tools.bandageStage == 1) {
            BTN_DISBLE();
            BandAidExchange::dress(board.cutBandAid, tag);
            tools.bandageStage = 0;
            tools.bandAidPlaced = 0;
            BandAidExchange::runClock(bandAidPieces(),
                                      CallFunc::create(this, &Limbwick_Phase1::BandageClock_Sound),
                                      CallFunc::create(this, &Limbwick_Phase1::BandageClock_Sound));
            runAction(NUVSequence::applySequence(
                NUVDelayTime::applyDelayTime(BandAidExchange::kTakeOffDelay),
                CallFunc::create(this, &Limbwick_Phase1::Bandages1RemoveCounter), nullptr));
            NUVSound::playEffect("bandage i like it.m4a");
        }
    }
    if (tools.bandageStage == 9)
        board.finishParticle = FinishBurst::play(legLayer, board.smallCut->getPosition(), 50);
}

void Limbwick_Phase1::BandageClock_Sound() {
    bandAids.clockSound();
}

void Limbwick_Phase1::Bandages1RemoveCounter() {
    girl().sadExpression();
    BandAidExchange::takeOff(bandAidPieces(), {});
    tools.bandageStage = 9;
    moodState = 10;
    runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(BandAidExchange::kFreeDelay),
                                         CallFunc::create(this, &Limbwick_Phase1::bandAidFlowEnd),
                                         nullptr));
}

void Limbwick_Phase1::bandAidFlowEnd() {
    // The sparkle at the clean cut (the poll's own step for a band-aid taken off), then free.
    BandagesSelectCheck(0);
    tools.bandAidFlow = 0;
    BTN_ENABLE();
}
