// The first treatment scene's completions and timed tool effects: each task's finish (the done
// flag, the next arrow when its page is done, the hint away, the sparkle: TreatmentScene::
// completeTask), the spray's timer, the thorn dish, the cry after a thorn and the fade of the
// cut stitches.

#include "phase1/Limbwick_Phase1.hpp"
#include "phase1/Phase1Places.hpp"

#include "kit/NUVActions.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/Dish.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/SprayPuff.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/Syringe.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/core/Log.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {

// The spray's puff shows 0.2 s, its rest 0.5 s; each tick stops what the can runs (the first
// stops its pick-up's pop).
constexpr SprayRhythm kSprayRhythm{.puffTime = 0.2f, .restTime = 0.5f, .stopsCan = true};

} // namespace

// --- the completions --------------------------------------------------------------------------

void Limbwick_Phase1::Stone_Done() {
    completeTask(tools.stoneDone, 1, board.bottomInjury->getPosition(), 49);
    girl().HappyExpression();
    scheduleNormalExpressionOnce(1.0f);
}

void Limbwick_Phase1::Plucker_Done() {
    // The dropped thorn already took the hint away.
    completeTask(tools.pluckerDone, 1, board.smallLeg->getPosition(), 100, false);
}

void Limbwick_Phase1::Shower_Done() {
    completeTask(tools.showerDone, 1, board.dirtMask->getPosition(), 100);
}

void Limbwick_Phase1::Vaccum_Done() {
    completeTask(tools.vacuumDone, 1, board.dirtMask->getPosition(), 100);
}

void Limbwick_Phase1::Injection_Done() {
    const int k = tools.dockedWound;
    Sprite* wound = board.injectionWound[k];
    LEG_SHOCK_EFFECT();
    wound->setScale(0);
    tools.woundDone[k] = 1;
    board.heldSyringe->setVisible(true);
    board.heldSyringe->setPosition(board.injectionSpot[k]->getPosition());
    NUVSound::playEffect("injection.m4a");
    bool all = true;
    for (Phase1Tools::Flag done : tools.woundDone) all = all && done;
    // Every wound sparkles; the task and the page only count once all three are given.
    if (all)
        completeTask(tools.injectionDone, 1, wound->getPosition(), 100);
    else
        board.finishParticle = FinishBurst::play(this, wound->getPosition(), 100);
    // Held again for a moment, so that the put-back sends the syringe home at once.
    tools.injectionHeld = 1;
    ToolMotion::hideHint(board.hintIndicator);
    board.hintIndicator->setRotation(0);
    Reset_Flag();
    Syringe::park(board);
    girl().HitExpression();
}

void Limbwick_Phase1::Ice_Done() {
    stopIceLoops(tools.iceLoopsOn, tools.iceLoop);
    // The hint was hidden by the last step on either target.
    completeTask(tools.iceDone, 2, board.swelling->getPosition(), 49, false);
}

void Limbwick_Phase1::Spray_Done() {
    completeTask(tools.sprayDone, 2, board.smallLeg->getPosition(), 49);
}

void Limbwick_Phase1::GermKiller_Done() {
    NUVSound::playEffect("wow its feel good now.m4a");
    completeTask(tools.germKillerDone, 2, board.germBlast[3]->getPosition(), 49);
}

void Limbwick_Phase1::Cotton_Done() {
    completeTask(tools.cottonDone, 2, board.germBlast[3]->getPosition(), 49);
    girl().NormalExpression();
}

void Limbwick_Phase1::Sisscer_Done() {
    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().NormalExpression();
    // The last page has no next page: no arrow to light.
    completeTask(tools.scissorsDone, 3, board.germBlast[3]->getPosition(), 49);
    ToolMotion::callAfter(this, 2, CallFunc::create(this, &Limbwick_Phase1::Stiches_Hide));
}

// --- the spray's timer ------------------------------------------------------------------------

void Limbwick_Phase1::Spray_Effect() {
    if (!tools.sprayHeld) return;
    SKLOG("spray");
    Node* button = tray.at(Spray).button.menu;
    if (tools.sprayPuffDue) {
        SprayPuff::puff(board, tools.sprayPuffDue, button, kSprayRhythm, this,
                        &Limbwick_Phase1::Spray_Effect);
        return;
    }
    if (SprayPuff::fadeFirstScratch(board.sprayScratch.values, board.sprayBox)) Spray_Hint();
    SprayPuff::rest(board, tools.sprayPuffDue, button, kSprayRhythm, this,
                    &Limbwick_Phase1::Spray_Effect);
}

void Limbwick_Phase1::Spray_Hint() {
    SprayPuff::hint(board.hintIndicator, board.sprayScratch.values);
}

// --- the thorn dish and the cry ---------------------------------------------------------------

void Limbwick_Phase1::Dust_Plate_Show() {
    Dish::comeIn(board.dish, board.dropZone);
}

void Limbwick_Phase1::Dust_Plate_hide() {
    Dish::leaveWith(board.dish, board.thorn[tools.grabbedThorn], board.dropZone);
    for (int state : board.thornState)
        if (state != ThornState::kOut) return;
    if (!tools.pluckerDone) Plucker_Done();
}

void Limbwick_Phase1::Play_Sound_Effect() {
    if (moodState == MoodState::kThornOut) {
        NUVSound::playEffect("aaaa uuuuchhhh.m4a");
        scheduleExpressionOnce(&Limbwick_Phase1::sadExpression, 0.5f);
        scheduleNormalExpressionOnce(2.0f);
    }
    moodState = MoodState::kNone;
}

// --- the cut stitches fade ------------------------------------------------------------------

void Limbwick_Phase1::Stiches_Hide() {
    board.smallCut->runAction(NUVFadeOut::applyFadeOut(0.5f));
    for (Sprite* thread : board.smallThread) thread->runAction(NUVFadeOut::applyFadeOut(0.5f));
    // The sparkle of the last cut is shown again at the cut. A burst that is already in the
    // scene is moved and restarted, never added a second time.
    ParticleSystem* burst = board.finishParticle;
    if (burst && burst->getParent()) {
        NUVSound::playEffect("Partical.m4a");
        burst->setPosition(board.smallCut->getPosition());
        burst->setZOrder(49);
        burst->resetSystem();
        burst->setVisible(true);
        return;
    }
    board.finishParticle = FinishBurst::play(this, board.smallCut->getPosition(), 49);
}
