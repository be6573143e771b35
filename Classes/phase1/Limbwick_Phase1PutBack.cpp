// The first treatment scene's put-back: Reset_Flag puts every tool in the finger back in the
// tool table's order (TreatmentScene::putBackTools: the held flag cleared, the hint hidden, the
// tool's own steps below, the glide home and the open animation 0.5 s later).

#include "phase1/Limbwick_Phase1.hpp"
#include "phase1/Phase1Places.hpp"

#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/Dish.hpp"
#include "treatment/SmallGerms.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolCycle.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/Vacuum.hpp"

#include "stagekit/core/Log.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;
using namespace phase1;

void Limbwick_Phase1::Reset_Flag() {
    SKLOG("flag :  %d", tools.needleHeld);
    putBackTools(toolTable(), tools, board);
}

void Limbwick_Phase1::Stone_PutBack() {
    if (tools.stoneLoopOn) {
        tools.stoneLoopOn = 0;
        NUVSound::stopEffect(tools.stoneLoop);
    }
    if (!tools.stoneDone) girl().NormalExpression();
    ToolMotion::park(board.stoneFoam);
}

void Limbwick_Phase1::Plucker_PutBack() {
    board.pullState = PullState::kIdle;
    START_LEG_MOVEMENT();
    ToolMotion::parkDesign(board.pluckerTip);
}

void Limbwick_Phase1::Shower_PutBack() {
    // The shower's loop has no kept id: every effect stops.
    NUVSound::stopAllEffects();
    girl().sadExpression();
    ToolMotion::parkDesign(board.showerBox);
    ToolMotion::glideHome(board.showerSpray, kShowerSprayHome);
}

void Limbwick_Phase1::Vaccum_PutBack() {
    NUVSound::stopAllEffects();
    NUVSound::playEffect("ooohhh wow.m4a");
    girl().HappyExpression();
    START_LEG_MOVEMENT();
    // The germs the vacuum shook stood still at home; they rock again with fresh timings.
    Phase1Board& b = board;
    SmallGerms::homeAndRock({{{b.smallGerm[1], b.smallGermHome[1]}, 1},
                             {{b.smallGerm[2], b.smallGermHome[2]}, 2},
                             {{b.smallGerm[3], b.smallGermHome[3]}, 3}});
    ToolMotion::park(board.vacuumParticle, ToolMotion::kFarCanvas);
    ToolMotion::parkDesign(board.vacuumBox, Vacuum::kBoxRest);
    ToolMotion::glideHome(board.vacuumNozzle, kNozzleHome);
}

void Limbwick_Phase1::Injection_PutBack() {
    if (tools.syringeDocked) {
        tools.syringeDocked = 0;
        girl().HappyExpression();
        scheduleNormalExpressionOnce(1.0f);
    }
    for (Sprite* hint : board.injectionHint) hint->setVisible(false);
}

void Limbwick_Phase1::Ice_PutBack() {
    girl().NormalExpression();
    stopIceLoops(tools.iceLoopsOn, tools.iceLoop);
    stopIceLoops(tools.fingerLoopsOn, tools.fingerLoop);
    STOP_LEG_MOVEMENT();
    START_LEG_MOVEMENT();
}

void Limbwick_Phase1::Spray_PutBack() {
    // With the held flag clear the spray's timer ends at its next tick.
    girl().NormalExpression();
    ToolMotion::park(board.sprayParticle, ToolMotion::kFarCanvas);
    ToolMotion::park(board.sprayBox, ToolMotion::kFarCanvas);
}

void Limbwick_Phase1::GermKiller_PutBack() {
    NUVSound::stopEffect(tools.germKillerLoop);
    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().NormalExpression();
    ToolMotion::park(board.germKillerParticle, ToolMotion::kFarCanvas);
    ToolMotion::park(board.germKillerBox, ToolMotion::kFarCanvas);
}

void Limbwick_Phase1::Cotton_PutBack() {
    for (int k = 1; k <= 2; ++k) {
        if (!tools.cottonLoopOn[k]) continue;
        tools.cottonLoopOn[k] = 0;
        NUVSound::stopEffect(tools.cottonLoop[k]);
    }
    girl().NormalExpression();
    ToolMotion::park(board.cottonBox, ToolMotion::kFarCanvas);
    Dish::cottonBack(board, board.dish, tool_cycle::rowOf(toolTable(), Cotton).slot, this,
                     &Limbwick_Phase1::Cotton_Open_Animation);
}

void Limbwick_Phase1::Sisscer_PutBack() {
    NUVSound::stopAllEffects();
    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().NormalExpression();
    ToolMotion::park(board.scissorsBox, ToolMotion::kFarCanvas);
}
