// The second treatment scene's put-back: Reset_Flag puts every tool in the finger back in the
// tool table's order (TreatmentScene::putBackTools: the held flag cleared, the hint hidden, the
// tool's own steps below, the glide home and the open animation 0.5 s later).

#include "phase2/Limbwick_Phase2.hpp"

#include "kit/CanvasUnits.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/PlasterDesigner.hpp"
#include "treatment/SmallGerms.hpp"
#include "treatment/ToolCycle.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/Layer.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"

using namespace stagekit;

namespace {

using namespace canvas_units;

constexpr Vec2 kShowerSprayHome{198, 105};
constexpr Vec2 kVacuumHome{250, 80};
constexpr Vec2 kNozzleHome{310, 120};
// The knife's box and the vacuum's box wait at their own far points (the vacuum's in design
// points).
constexpr Vec2 kKnifeBoxParked{3333, 3333};
constexpr Vec2 kVacuumBoxAway{10000, 1000};

// The used cotton is soiled above this opacity of its red overlay, and goes to the dish: to
// the left edge in 0.5 s, then off the window in 1 s; its button comes back 1.5 s later.
constexpr float kSoiledOpacity = 30;
constexpr Vec2 kCottonEdge{152, 302};
constexpr Vec2 kDishEdge{110, 300};
constexpr float kOffBy = -240;
constexpr float kSoiledOpenDelay = 1.5f;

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
    const Vec2 home = tool_cycle::rowOf(toolTable(), Cotton).slot;
    if (NUVImage::fetchAlpha(b.cottonRed) <= kSoiledOpacity) {
        ToolMotion::glideHome(b.cottonRed, home);
        ToolMotion::glideHomeThen(b.heldCotton, home, ToolMotion::kGlideTime, this,
                                  &Limbwick_Phase2::Cotton_Open_Animation);
        return;
    }
    // The soiled cotton rides off on the dish (and stays where it went, in view of nobody).
    auto offLeft = [](Vec2 edge) {
        const Vec2 p = canvas::toDesign(edge.x, edge.y);
        return NUVSequence::applySequence(NUVMoveTo::applyMove(0.5f, p.x, p.y),
                                          NUVMoveBy::applyMove(1, sx * kOffBy, 0), nullptr);
    };
    b.dish->runAction(offLeft(kDishEdge));
    for (Sprite* cotton : {b.heldCotton, b.cottonRed}) {
        cotton->stopAllActions();
        cotton->runAction(offLeft(kCottonEdge));
    }
    ToolMotion::callAfter(b.heldCotton, kSoiledOpenDelay,
                          CallFunc::create(this, &Limbwick_Phase2::Cotton_Open_Animation));
}

void Limbwick_Phase2::Shower_PutBack() {
    // The shower's loop has no kept id: every effect stops.
    NUVSound::stopAllEffects();
    face(&PatientRig::sadExpression);
    ToolMotion::parkDesign(board.showerBox);
    ToolMotion::glideHome(board.showerSpray, kShowerSprayHome);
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
    ToolMotion::parkDesign(b.vacuumBox, kVacuumBoxAway);
    ToolMotion::glideHomeThen(b.vacuumNozzle, kNozzleHome, ToolMotion::kGlideTime, this,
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
    ToolMotion::park(board.knifeBox, kKnifeBoxParked);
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
