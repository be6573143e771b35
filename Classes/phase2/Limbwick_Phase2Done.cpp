// The second treatment scene's completions and timed tool effects: each task's finish (the
// done flag, the sparkle and the next-page light), the spray's puff loop, the tube's cream
// squeeze and the end of the knife's pain reaction.

#include "phase2/Limbwick_Phase2.hpp"

#include "kit/NUVActions.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "treatment/CastSyringe.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/SprayPuff.hpp"
#include "treatment/Syringe.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/TubeSqueeze.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {

// The spray shows its puff for 0.2 s, then rests 0.5 s; each tick stops the can's own actions.
constexpr SprayRhythm kSprayRhythm{.puffTime = 0.2f, .restTime = 0.5f, .stopsCan = true};

// The stitches slide in from the right edge once the thumb is creamed.
constexpr stagekit::Vec2 kStitchesIn{600, 849};
constexpr float kStitchesSlide = 1;
constexpr float kNormalAfterCream = 1;

} // namespace

// --- the completions --------------------------------------------------------------------------

void Limbwick_Phase2::Ice_Done() {
    // The hint stays: the ice's moves already took it away.
    completeTask(tools.iceDone, 1, board.swelling->getPosition(), FinishBurst::kAboveBoardZ, false);
}

void Limbwick_Phase2::Sisscer_Done() {
    completeTask(tools.scissorsDone, 1, board.nailHair[3]->getPosition(),
                 FinishBurst::kAboveBoardZ);
}

void Limbwick_Phase2::Spray_Done() {
    completeTask(tools.sprayDone, 1, board.legPicture->getPosition(), FinishBurst::kAboveBoardZ);
}

void Limbwick_Phase2::Cotton_Done() {
    if (tools.cottonLoopOn) {
        tools.cottonLoopOn = 0;
        NUVSound::stopEffect(tools.cottonLoopId);
    }
    completeTask(tools.cottonDone, 1, board.cottonStain->getPosition(), FinishBurst::kAboveBoardZ);
    face(&PatientRig::NormalExpression);
}

void Limbwick_Phase2::Shower_Done() {
    completeTask(tools.showerDone, 2, board.dirtMask->getPosition(), FinishBurst::kAboveTrayZ);
}

void Limbwick_Phase2::Vaccum_Done() {
    completeTask(tools.vacuumDone, 2, board.dirtMask->getPosition(), FinishBurst::kAboveTrayZ);
}

void Limbwick_Phase2::Injection_Done() {
    finishInjection(*this, tools, board, 2);
}

void Limbwick_Phase2::GermKiller_Done() {
    NUVSound::playEffect("wow its feel good now.m4a");
    completeTask(tools.germKillerDone, 2, board.germBlast[3]->getPosition(),
                 FinishBurst::kAboveBoardZ);
}

void Limbwick_Phase2::Plucker_Done() {
    // Page 3 has no page after it: nothing lights.
    completeTask(tools.knifeDone, 3, board.smallGerm[3]->getPosition(), FinishBurst::kLegLayerZ,
                 false, legLayer);
}

void Limbwick_Phase2::Stitches_Done() {
    tools.stitchesPlaced = 1;
    tray.light(Belt);
    board.finishParticle =
        FinishBurst::play(this, board.stitchesOnThumb->getPosition(), FinishBurst::kAboveBoardZ);
}

// --- the spray's puffs ------------------------------------------------------------------------

void Limbwick_Phase2::Spray_Effect() {
    if (!tools.sprayHeld) return;
    SKLOG("spray");
    Node* button = tray.at(Spray).button.menu;
    if (tools.sprayPuffDue) {
        SprayPuff::puff(board, tools.sprayPuffDue, button, kSprayRhythm, this,
                        &Limbwick_Phase2::Spray_Effect);
        return;
    }
    if (SprayPuff::fadeFirstScratch(board.sprayScratch.values, board.sprayBox)) Spray_Hint();
    SprayPuff::rest(board, tools.sprayPuffDue, button, kSprayRhythm, this,
                    &Limbwick_Phase2::Spray_Effect);
}

// --- the tube's squeeze -----------------------------------------------------------------------

void Limbwick_Phase2::Tube_Animation() {
    TubeSqueeze::start(board.heldTube, board.tubeAnimation,
                       CallFunc::create(this, &Limbwick_Phase2::Tube_Close));
    face(&PatientRig::ConfusedExpression);
    scheduleNormalExpressionOnce(kNormalAfterCream);
    // On the thumb the cream stays; on the leg it fades with its mark.
    TubeSqueeze::frames(board.tubeAnimation,
                        CallFunc::create(this, &Limbwick_Phase2::Tube_Partical),
                        !tools.thumbCreamed);
}

void Limbwick_Phase2::Tube_Close() {
    tools.tubeHeld = 1;
    Reset_Flag();
}

void Limbwick_Phase2::Tube_Partical() {
    for (int k = 1; k <= 3; ++k)
        if (!tools.creamMarkDone[k]) return;
    tools.legMarksDone = 1;
    if (toolPage == 1) lightNextArrowIf(1);
    NUVSound::playEffect("i think i will be ok now.m4a");
    board.finishParticle =
        FinishBurst::play(this, board.legPicture->getPosition(), FinishBurst::kAboveBoardZ);
    if (tools.thumbCreamed) {
        const Vec2 in = canvas::toDesign(kStitchesIn.x, kStitchesIn.y);
        board.stitches->runAction(
            NUVEaseBackOut::applyAction(NUVMoveTo::applyMove(kStitchesSlide, in.x, in.y)));
    }
}

// --- the knife's pain ----------------------------------------------------------------------

void Limbwick_Phase2::Plucker_Sound_off(float) {
    board.knifeSoundGate = 0;
    LEG_SHOCK_EFFECT();
    face(&PatientRig::NormalExpression);
    NUVSound::playEffect("aaaa uuuuchhhh.m4a");
}
