// The third treatment scene's put-back: Reset_Flag puts every tool in the finger back in the
// tool table's order through TreatmentScene::putBackTools (the held flag cleared, the hint
// hidden, the tool's own steps below, the glide home and the open animation 0.5 s later); the
// x-ray plate and the designer's knife are asked at their places.

#include "phase3/Limbwick_Phase3.hpp"

#include "kit/CanvasUnits.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/Dish.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/PlasterDesigner.hpp"
#include "treatment/Shower.hpp"
#include "treatment/SmallGerms.hpp"
#include "treatment/ToolCycle.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/Vacuum.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {

using namespace canvas_units;

} // namespace

void Limbwick_Phase3::Reset_Flag() {
    putBackTools(toolTable(), tools, board);
}

// --- each tool's own put-back steps -------------------------------------------------------------

void Limbwick_Phase3::Shower_PutBack() {
    // The shower's loop has no kept id: every effect stops.
    NUVSound::stopAllEffects();
    if (PatientRig* rig = patientRig()) rig->sadExpression();
    ToolMotion::parkDesign(board.showerBox);
    ToolMotion::glideHome(board.showerSpray, Shower::kSprayRest);
}

void Limbwick_Phase3::Vaccum_PutBack() {
    Phase3Board& b = board;
    NUVSound::stopAllEffects();
    if (PatientRig* rig = patientRig()) rig->HappyExpression();
    // The germs the vacuum shook stood still at home; they rock again with fresh timings.
    SmallGerms::homeAndRock({{{b.smallGerm[0], b.smallGermHome[0]}, 1},
                             {{b.smallGerm[1], b.smallGermHome[1]}, 2},
                             {{b.smallGerm[2], b.smallGermHome[2]}, 3}});
    ToolMotion::park(b.vacuumParticle, ToolMotion::kFarCanvas);
    ToolMotion::parkDesign(b.vacuumBox, Vacuum::kBoxRest);
    ToolMotion::glideHome(b.vacuumNozzle, Vacuum::kNozzleRest);
}

void Limbwick_Phase3::Injection_PutBack() {
    board.injectionHint->setVisible(false);
}

void Limbwick_Phase3::Cutter_PutBack() {
    ToolMotion::park(board.knifeBox, KnifeSprites::kBoxRest);
}

void Limbwick_Phase3::GermKiller_PutBack() {
    NUVSound::stopEffect(tools.germKillerLoop);
    NUVTimer::NUVUnscheduleAllSelectors(this);
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
    ToolMotion::park(board.germKillerParticle, ToolMotion::kFarCanvas);
    ToolMotion::park(board.germKillerBox, ToolMotion::kFarCanvas);
}

void Limbwick_Phase3::Plucker_PutBack() {
    restartSway();
    ToolMotion::parkDesign(board.pluckerTip);
}

void Limbwick_Phase3::Ice_PutBack() {
    PatientRig* rig = patientRig();
    if (tools.iceLoopsOn) {
        tools.iceLoopsOn = 0;
        NUVSound::stopEffect(tools.iceLoop);
        NUVSound::stopEffect(tools.iceLaughLoop);
        if (rig) rig->NormalExpression();
        STOP_LEG_MOVEMENT();
    }
    START_LEG_MOVEMENT();
    if (rig) rig->NormalExpression();
}

void Limbwick_Phase3::Spray_PutBack() {
    // With the held flag clear the spray's timer ends at its next tick.
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
    ToolMotion::park(board.sprayParticle, ToolMotion::kFarCanvas);
    ToolMotion::park(board.sprayBox, ToolMotion::kFarCanvas);
}

void Limbwick_Phase3::Cotton_PutBack() {
    Phase3Board& b = board;
    if (tools.cottonLoopOn) {
        tools.cottonLoopOn = 0;
        NUVSound::stopEffect(tools.cottonLoop);
    }
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
    ToolMotion::park(b.cottonBox, ToolMotion::kFarCanvas);
    Dish::cottonBack(b, b.dish, tool_cycle::rowOf(toolTable(), Cotton).slot, this,
                     &Limbwick_Phase3::Cotton_Open_Animation);
}

void Limbwick_Phase3::Xray_PutBack() {
    // The plate was still being dragged: the viewer closes without a burst and hides the hint;
    // no slot, no button return here (the viewer gives the tray back).
    if (xray.xrayHeld()) xray.touchEnded();
}

void Limbwick_Phase3::Tube_PutBack() {
    restartSway();
    ToolMotion::park(board.tubeBox);
}

void Limbwick_Phase3::PlasterKnife_PutBack() {
    designer->resetKnife();
}
