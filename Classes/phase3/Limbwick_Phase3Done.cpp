// The third treatment scene's completions and timed tool effects: each task's finish (the done
// flag, the next-page light by its page's rule and the sparkle), the spray's puff timer, the
// knife's cry, the dish's trips for the thorns and the tube's cream and the stitches it lets
// in.

#include "phase3/Limbwick_Phase3.hpp"

#include "kit/CanvasUnits.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/CastSyringe.hpp"
#include "treatment/Dish.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/SprayPuff.hpp"
#include "treatment/StateCodes.hpp"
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

using namespace canvas_units;
using P3 = Limbwick_Phase3;

// The spray shows its puff for 0.2 s, then rests 0.5 s; the can's pop runs on through the ticks.
constexpr SprayRhythm kSprayRhythm{.puffTime = 0.2f, .restTime = 0.5f, .stopsCan = false};

// The pus and its two squirts fly off the cut thumb: out to the side (canvas x) and a little
// up, then far up and to the side, growing; the pus itself goes straight up.
constexpr Vec2 kFlyFirst{100, 50};
constexpr Vec2 kFlySecond{200, -1200};
constexpr float kFlyFirstTime = 0.3f;
constexpr float kFlySecondTime = 1;
constexpr float kFlyFirstScale = 0.8f;
constexpr float kFlySecondScale = 1.8f;

// The stitches slide in from the right edge once the cream is on the nail.
constexpr Vec2 kStitchesIn{600, 849};
constexpr float kStitchesSlide = 1;
constexpr float kNormalAfterCream = 1;

} // namespace

// --- the completions --------------------------------------------------------------------------

void Limbwick_Phase3::Shower_Done() {
    completeTask(tools.showerDone, 1, board.dirtMask->getPosition(), FinishBurst::kAboveTrayZ);
}

void Limbwick_Phase3::Vaccum_Done() {
    completeTask(tools.vacuumDone, 1, board.dirtMask->getPosition(), FinishBurst::kAboveTrayZ);
}

void Limbwick_Phase3::Injection_Done() {
    finishInjection(*this, tools, board, 1);
}

void Limbwick_Phase3::Cutter_Done() {
    // The sparkle is on the leg layer and the hint stays where it is.
    completeTask(tools.knifeDone, 1, board.smallGerm[2]->getPosition(), FinishBurst::kLegLayerZ,
                 false, legLayer);
    Phase3Board& b = board;
    for (auto [sprite, side] : {std::pair{b.pusSquirt[0], -1.0f}, std::pair{b.pusSquirt[1], 1.0f},
                                std::pair{b.pus, 0.0f}}) {
        sprite->runAction(NUVSequence::applySequence(
            NUVSpawn::applySpawn(
                NUVMoveBy::applyMove(kFlyFirstTime, sx * kFlyFirst.x * side, sy * kFlyFirst.y),
                NUVScaleTo::applyScale(kFlyFirstTime, kFlyFirstScale * s), nullptr),
            NUVSpawn::applySpawn(
                NUVMoveBy::applyMove(kFlySecondTime, sx * kFlySecond.x * side, sy * kFlySecond.y),
                NUVScaleTo::applyScale(kFlySecondTime, kFlySecondScale * s), nullptr),
            nullptr));
    }
}

void Limbwick_Phase3::GermKiller_Done() {
    completeTask(tools.germKillerDone, 1, board.germBlast[2]->getPosition(),
                 FinishBurst::kAboveBoardZ);
}

void Limbwick_Phase3::Plucker_Done() {
    // The drop of the last thorn already hid the hint.
    completeTask(tools.pluckerDone, 2, board.legPicture->getPosition(), FinishBurst::kAboveTrayZ,
                 false);
}

void Limbwick_Phase3::Ice_Done() {
    if (tools.iceLoopsOn) {
        tools.iceLoopsOn = 0;
        NUVSound::stopEffect(tools.iceLoop);
        NUVSound::stopEffect(tools.iceLaughLoop);
    }
    // The hint went when the swelling was set to 0.
    completeTask(tools.iceDone, 2, board.swelling->getPosition(), FinishBurst::kAboveBoardZ, false);
}

void Limbwick_Phase3::Spray_Done() {
    completeTask(tools.sprayDone, 2, board.sprayTarget->getPosition(), FinishBurst::kAboveBoardZ);
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
}

void Limbwick_Phase3::Cotton_Done() {
    completeTask(tools.cottonDone, 2, board.cottonBlood->getPosition(), FinishBurst::kAboveBoardZ);
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
}

void Limbwick_Phase3::Stitches_Done() {
    Phase3Board& b = board;
    b.tubeAnimation->setVisible(false);
    b.stitches->setVisible(false);
    b.stitchesOnThumb->setVisible(true);
    tools.stitchesHeld = 0;
    // Page 3 has no page after it: nothing lights but the belt's button.
    completeTask(tools.stitchesPlaced, 3, b.stitchesOnThumb->getPosition(),
                 FinishBurst::kAboveBoardZ, false);
    tray.light(Belt);
}

// --- the spray's puffs --------------------------------------------------------------------------

void Limbwick_Phase3::Spray_Effect() {
    if (!tools.sprayHeld) return;
    SKLOG("spray");
    Node* button = tray.at(Spray).button.menu;
    if (tools.sprayPuffDue) {
        SprayPuff::puff(board, tools.sprayPuffDue, button, kSprayRhythm, this, &P3::Spray_Effect);
        return;
    }
    // The one target fades while the mist's box meets it; gone, the spray is done.
    Sprite* const target[] = {board.sprayTarget};
    if (SprayPuff::fadeFirstScratch(target, board.sprayBox) && !tools.sprayDone) Spray_Done();
    SprayPuff::rest(board, tools.sprayPuffDue, button, kSprayRhythm, this, &P3::Spray_Effect);
}

void Limbwick_Phase3::Spray_Hint() {
    Sprite* const target[] = {board.sprayTarget};
    SprayPuff::hint(board.hintIndicator, target);
}

// --- the knife's cry ------------------------------------------------------------------------

void Limbwick_Phase3::Plucker_Sound_off() {
    tools.knifeSoundGate = 0;
    NUVSound::playEffect("aaaa uuuuchhhh.m4a");
    LEG_SHOCK_EFFECT();
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
}

// --- the dish -----------------------------------------------------------------------------------

void Limbwick_Phase3::Dust_Plate_Show() {
    Dish::comeIn(board.dish, board.dropZone);
}

void Limbwick_Phase3::Dust_Plate_hide() {
    Dish::leaveWith(board.dish, board.thorn[tools.grabbedThorn], board.dropZone);
    if (board.thornState[0] == ThornState::kOut && board.thornState[1] == ThornState::kOut)
        Plucker_Done();
}

// --- the tube's cream ---------------------------------------------------------------------------

void Limbwick_Phase3::Tube_Animation() {
    TubeSqueeze::start(board.heldTube, board.tubeAnimation,
                       CallFunc::create(this, &P3::Tube_Close));
    if (PatientRig* rig = patientRig()) rig->ConfusedExpression();
    NUVTimer::NUVScheduleOnce(this, &P3::normalLater, kNormalAfterCream);
    // The cream stays on the nail under the stitches.
    TubeSqueeze::frames(board.tubeAnimation, CallFunc::create(this, &P3::Tube_Partical), false);
}

void Limbwick_Phase3::Tube_Close() {
    tools.tubeHeld = 1;
    Reset_Flag();
}

void Limbwick_Phase3::Tube_Partical() {
    if (!tools.tubeApplied) return;
    // The tube's put-back already hid the hint; page 3 lights nothing.
    completeTask(tools.tubeDone, 3, board.smallGerm[2]->getPosition(), FinishBurst::kAboveBoardZ,
                 false);
    const Vec2 in = design(kStitchesIn);
    board.stitches->runAction(
        NUVEaseBackOut::applyAction(NUVMoveTo::applyMove(kStitchesSlide, in.x, in.y)));
}
