// The second treatment scene's put-back: Reset_Flag puts every tool in the finger back in the
// tool table's order (TreatmentScene::putBackTools: the held flag cleared, the hint hidden, the
// tool's own steps below, the glide home and the open animation 0.5 s later).

#include "phase2/Limbwick_Phase2.hpp"

#include "kit/CanvasUnits.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVImage.hpp"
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

// The vacuum glides back beside the tray (its button's slot is elsewhere).
constexpr Vec2 kVacuumHome{250, 80};

// The roll's rest on the board and its size there.
constexpr Vec2 kRollRest{150, 300};
constexpr float kRollRestScale = 0.5f;

} // namespace

void Limbwick_Phase2::Reset_Flag() {
    putBackTools(toolTable(), tools, board);
}

void Limbwick_Phase2::stopIceLoops(Phase2Tools::Flag& on, unsigned* ids) {
    if (!on) return;
    on = 0;
    NUVSound::stopEffect(ids[0]);
    NUVSound::stopEffect(ids[1]);
    STOP_LEG_MOVEMENT();
}

void Limbwick_Phase2::Ice_PutBack() {
    // Both loop pairs end; the leg's sway starts again once (not once per pair).
    for (auto [on, ids] : {std::pair{&tools.fingerLoopsOn, tools.fingerLoopIds},
                           std::pair{&tools.iceLoopsOn, tools.iceLoopIds}}) {
        if (!*on) continue;
        *on = 0;
        NUVSound::stopEffect(ids[0]);
        NUVSound::stopEffect(ids[1]);
    }
    face(&PatientRig::NormalExpression);
    START_LEG_MOVEMENT();
}

void Limbwick_Phase2::Sisscer_PutBack() {
    LegMotion::still(legLayer);
    LegMotion::sway(legLayer);
    NUVTimer::NUVUnscheduleAllSelectors(this);
    face(&PatientRig::NormalExpression);
    ToolMotion::park(board.scissorsBox, ToolMotion::kFarCanvas);
}

void Limbwick_Phase2::PlasterKnife_PutBack() {
    // It goes back only while its knife mode is on; the board stays.
    if (designer) designer->resetKnife();
}

void Limbwick_Phase2::Tube_PutBack() {
    LegMotion::still(legLayer);
    LegMotion::sway(legLayer);
    face(&PatientRig::NormalExpression);
    ToolMotion::park(board.tubeBox);
}

void Limbwick_Phase2::Spray_PutBack() {
    // With the held flag clear the spray's timer ends at its next tick.
    face(&PatientRig::NormalExpression);
    ToolMotion::park(board.sprayParticle, ToolMotion::kFarCanvas);
    ToolMotion::park(board.sprayBox, ToolMotion::kFarCanvas);
}

void Limbwick_Phase2::Cotton_PutBack() {
    Phase2Board& b = board;
    if (tools.cottonLoopOn) {
        tools.cottonLoopOn = 0;
        NUVSound::stopEffect(tools.cottonLoopId);
    }
    face(&PatientRig::NormalExpression);
    ToolMotion::park(b.cottonBox, ToolMotion::kFarCanvas);
    Dish::cottonBack(b, b.dish, tool_cycle::rowOf(toolTable(), Cotton).slot, this,
                     &Limbwick_Phase2::Cotton_Open_Animation);
}

void Limbwick_Phase2::Shower_PutBack() {
    // The shower's loop has no kept id: every effect stops.
    NUVSound::stopAllEffects();
    face(&PatientRig::sadExpression);
    ToolMotion::parkDesign(board.showerBox);
    ToolMotion::glideHome(board.showerSpray, Shower::kSprayRest);
}

void Limbwick_Phase2::Vaccum_PutBack() {
    Phase2Board& b = board;
    NUVSound::stopAllEffects();
    face(&PatientRig::HappyExpression);
    // The germs the vacuum shook stood still at home; they rock again with fresh timings.
    SmallGerms::homeAndRock(
        {{{b.smallGerm[1], b.smallGermHome[1]}, 1}, {{b.smallGerm[3], b.smallGermHome[3]}, 3}});
    ToolMotion::park(b.vacuumParticle, ToolMotion::kFarCanvas);
    ToolMotion::glideHome(b.heldVacuum, kVacuumHome);
    ToolMotion::parkDesign(b.vacuumBox, Vacuum::kBoxRest);
    ToolMotion::glideHomeThen(b.vacuumNozzle, Vacuum::kNozzleRest, ToolMotion::kGlideTime, this,
                              &Limbwick_Phase2::Vaccum_Open_Animation);
}

void Limbwick_Phase2::Injection_PutBack() {
    board.injectionHint->setVisible(false);
    NUVTimer::NUVUnscheduleAllSelectors(this);
}

void Limbwick_Phase2::GermKiller_PutBack() {
    NUVSound::stopEffect(tools.germRemoverId);
    NUVTimer::NUVUnscheduleAllSelectors(this);
    face(&PatientRig::NormalExpression);
    ToolMotion::park(board.germKillerParticle, ToolMotion::kFarCanvas);
    ToolMotion::park(board.germKillerBox, ToolMotion::kFarCanvas);
}

void Limbwick_Phase2::Plucker_PutBack() {
    face(&PatientRig::NormalExpression);
    ToolMotion::park(board.knifeBox, KnifeSprites::kBoxRest);
}

void Limbwick_Phase2::Roll_PutBack() {
    // The roll was picked with the frame free: it gives the frame back at once.
    BTN_ENABLE();
    // A roll put on the leg stays parked out of sight.
    if (tools.rollDone) return;
    Sprite* roll = board.plasterRoll;
    roll->setScaleX(kRollRestScale * sx);
    roll->setScaleY(kRollRestScale * sy);
    roll->stopAllActions();
    const Vec2 rest = canvas::toDesign(kRollRest.x, kRollRest.y);
    roll->runAction(NUVMoveTo::applyMove(ToolMotion::kGlideTime, rest.x, rest.y));
}
