// The first treatment scene's tools: the tool table, the tray buttons' pick-ups (each one row of
// the table, run by TreatmentScene::pickUpTool), each tool's own pick-up steps, and the close
// and open animations that hide and show the buttons around a use.

#include "phase1/Limbwick_Phase1.hpp"
#include "phase1/Phase1Places.hpp"

#include "kit/CanvasGeometry.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVFrameAnimation.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/Shower.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolCycle.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/Vacuum.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;
using namespace phase1;

// The twelve tools in Reset_Flag's order (the dispatcher's blocks run in the same order).
// Slots are where each held tool comes in and goes back to (canvas).
namespace {
using P1 = Limbwick_Phase1;
using T = Phase1Tools;
using B = Phase1Board;
// The pop of the tools held by their middle (the rest pop by the two axes).
constexpr PopScale kPopMean = PopScale::Mean;
} // namespace

const Limbwick_Phase1::Tool Limbwick_Phase1::kTools[] = {
    {.button = Stone,
     .held = &T::stoneHeld,
     .done = &T::stoneDone,
     .sprite = &B::heldStone,
     .slot = {650, 60},
     .pop = kPopMean,
     .voice = "rub it.m4a",
     .hint = {&B::bottomInjury, kStoneHint},
     .first = &P1::Stone_PickUp,
     .close = &P1::Stone_Close_Animation,
     .open = &P1::Stone_Open_Animation,
     .putBack = &P1::Stone_PutBack},
    // Only while searching: a gripped or carried thorn keeps the plucker on the board.
    {.button = Plucker,
     .held = &T::pluckerHeld,
     .done = &T::pluckerDone,
     .sprite = &B::pluckerOnLeg,
     .alsoPops = &B::pluckerOnScene,
     .slot = {70, 80},
     .first = &P1::Plucker_PickUp,
     .close = &P1::Plucker_Close_Animation,
     .open = &P1::Plucker_Open_Animation,
     .putBack = &P1::Plucker_PutBack},
    {.button = Shower,
     .held = &T::showerHeld,
     .done = &T::showerDone,
     .sprite = &B::heldShower,
     .slot = {200, 80},
     .hint = {&B::dirtMask, kDirtHint, kLegSweep},
     .first = &P1::Shower_PickUp,
     .last = &P1::Shower_Lifted,
     .close = &P1::Shower_Close_Animation,
     .open = &P1::Shower_Open_Animation,
     .putBack = &P1::Shower_PutBack},
    {.button = Vacuum,
     .held = &T::vacuumHeld,
     .done = &T::vacuumDone,
     .sprite = &B::heldVacuum,
     .slot = {350, 80},
     .hint = {&B::dirtMask, kDirtHint, kLegSweep},
     .first = &P1::Vaccum_PickUp,
     .last = &P1::Vaccum_Lifted,
     .close = &P1::Vaccum_Close_Animation,
     .open = &P1::Vaccum_Open_Animation,
     .putBack = &P1::Vaccum_PutBack},
    // The hint stays where the docked syringe's last push left it (hidden by the push).
    {.button = Injection,
     .held = &T::injectionHeld,
     .done = &T::injectionDone,
     .sprite = &B::heldSyringe,
     .slot = {500, 80},
     .voice = "go gently.m4a",
     .first = &P1::Injection_PickUp,
     .close = &P1::Injection_Close_Animation,
     .open = &P1::Injection_Open_Animation,
     .putBack = &P1::Injection_PutBack,
     .keepsHint = true},
    {.button = Ice,
     .held = &T::iceHeld,
     .done = &T::iceDone,
     .sprite = &B::heldIce,
     .slot = {100, 50},
     .pop = kPopMean,
     .first = &P1::Ice_PickUp,
     .close = &P1::Ice_Close_Animation,
     .open = &P1::Ice_Open_Animation,
     .putBack = &P1::Ice_PutBack},
    // The spray's timer runs its delays on its button: the button is stopped before the
    // timer starts (stopped after the first puff, the timer would end at once).
    {.button = Spray,
     .held = &T::sprayHeld,
     .done = &T::sprayDone,
     .sprite = &B::heldSpray,
     .slot = {225, 80},
     .voice = "sprayVocal.m4a",
     .first = &P1::Spray_PickUp,
     .beforePress = &P1::Spray_FirstPuff,
     .last = &P1::Spray_Lifted,
     .close = &P1::Spray_Close_Animation,
     .open = &P1::Spray_Open_Animation,
     .putBack = &P1::Spray_PutBack},
    {.button = GermKiller,
     .held = &T::germKillerHeld,
     .done = &T::germKillerDone,
     .sprite = &B::heldGermKiller,
     .slot = {375, 80},
     .first = &P1::GermKiller_PickUp,
     .close = &P1::GermKiller_Close_Animation,
     .open = &P1::GermKiller_Open_Animation,
     .putBack = &P1::GermKiller_PutBack},
    // Reached while the needle searches for the cut, and when the close-up hands it back.
    {.button = Needle,
     .held = &T::needleHeld,
     .done = &T::needleDone,
     .sprite = &B::heldNeedle,
     .slot = {525, 65},
     .hint = {&B::smallCut, kCutHint},
     .gate = &P1::Needle_Ready,
     .close = &P1::Needle_Close_Animation,
     .open = &P1::Needle_Open_Animation},
    {.button = Cotton,
     .held = &T::cottonHeld,
     .done = &T::cottonDone,
     .sprite = &B::heldCotton,
     .alsoPops = &B::cottonRed,
     .slot = {675, 50},
     .pop = kPopMean,
     .gate = &P1::Cotton_Ready,
     .first = &P1::Cotton_PickUp,
     .last = &P1::Cotton_Lifted,
     .close = &P1::Cotton_Close_Animation,
     .open = &P1::Cotton_Open_Animation,
     .putBack = &P1::Cotton_PutBack,
     .returnsItself = true},
    {.button = Scissors,
     .held = &T::scissorsHeld,
     .done = &T::scissorsDone,
     .sprite = &B::heldScissors,
     .slot = {525, 80},
     .pop = kPopMean,
     .hint = {&B::smallCut, kScissorsHint, kScissorsBob},
     .gate = &P1::Sisscer_Ready,
     .first = &P1::Sisscer_PickUp,
     .last = &P1::Sisscer_Lifted,
     .close = &P1::Sisscer_Close_Animation,
     .open = &P1::Sisscer_Open_Animation,
     .putBack = &P1::Sisscer_PutBack},
    {.button = Bandage,
     .held = &T::bandAidHeld,
     .sprite = &B::heldBandAid,
     .slot = {200, 75},
     .pop = kPopMean,
     .voice = "bandageVocal.m4a",
     .gate = &P1::Bandages_Ready,
     .first = &P1::Bandages_PickUp,
     .close = &P1::Bandages_Close_Animation,
     .open = &P1::Bandages_Open_Animation},
};

std::span<const Limbwick_Phase1::Tool> Limbwick_Phase1::toolTable() {
    return kTools;
}

void Limbwick_Phase1::pickUp(int button) {
    pickUpTool(toolTable(), button, tools, board);
}

// --- the pick-ups -----------------------------------------------------------------------------

void Limbwick_Phase1::BTN_StoneAction(Object*) {
    pickUp(Stone);
}
void Limbwick_Phase1::BTN_NeedleAction(Object*) {
    pickUp(Needle);
}
void Limbwick_Phase1::BTN_SisscerAction(Object*) {
    pickUp(Scissors);
}

// --- the gates: a dim button's pick-up does nothing at all until its task may begin -----------

bool Limbwick_Phase1::Needle_Ready() const {
    return tools.sprayDone && tools.iceDone && tools.germKillerDone;
}
bool Limbwick_Phase1::Cotton_Ready() const {
    return tools.needleDone;
}
bool Limbwick_Phase1::Bandages_Ready() const {
    return !tools.bandAidApplied;
}
bool Limbwick_Phase1::Sisscer_Ready() const {
    return tools.bandAidApplied;
}

// --- each tool's own pick-up steps ----------------------------------------------------------

void Limbwick_Phase1::Plucker_PickUp() {
    if (!tools.pluckerDone) {
        for (int k = 0; k < 3; ++k) {
            if (board.thornState[k] == ThornState::kOut) continue;
            ToolMotion::showHint(board.hintIndicator, board.thorn[k]->getPosition(), kThornHint);
            break;
        }
    }
    STOP_LEG_MOVEMENT();
}

void Limbwick_Phase1::Shower_PickUp() {
    // Every timer ends (the thorns stop wiggling for good).
    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().NormalExpression();
    girl().HappyExpression();
    NUVSound::playEffect("ooohhh wow.m4a");
    // The drops dried by an earlier use come back; those still shown keep their state.
    Set_Water_Drop();
    Shower::dryHiddenDrops(board);
}

void Limbwick_Phase1::Shower_Lifted() {
    NUVSound::playEffect("Shower.m4a", true);
    board.showerSpray->setVisible(true);
    ToolMotion::park(board.showerSpray, kShowerSprayHome);
}

void Limbwick_Phase1::Vaccum_PickUp() {
    STOP_LEG_MOVEMENT();
    NUVSound::playEffect("oohhh man.m4a");
    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().ConfusedExpression();
    NUVSound::playEffect("Vaccume.m4a", true);
    // Counted afresh every time: before any shower every drop still counts (and none can be
    // sucked, none being shown); after one, only the drops it revealed.
    tools.vacuumCount = Vacuum::countShown(board);
}

void Limbwick_Phase1::Vaccum_Lifted() {
    board.vacuumNozzle->setVisible(false);
    ToolMotion::park(board.vacuumNozzle, kNozzleHome);
}

void Limbwick_Phase1::Injection_PickUp() {
    STOP_LEG_MOVEMENT();
    tools.syringeDocked = 0;
    for (int k = 1; k <= 3; ++k)
        if (!tools.woundDone[k]) board.injectionHint[k]->setVisible(true);
}

void Limbwick_Phase1::Stone_PickUp() {
    tools.stoneLoopOn = 0;
    tools.stoneHeld = 1;
    NUVTimer::NUVUnschedule(this, &Limbwick_Phase1::NormalExpression);
    girl().tiredExpression();
}

void Limbwick_Phase1::Ice_PickUp() {
    tools.iceLoopsOn = 0;
    tools.fingerLoopsOn = 0;
    girl().HappyExpression();
    if (tools.iceDone) return;
    if (board.fingerInjury->getOpacity() != 0)
        ToolMotion::showHint(board.hintIndicator, board.fingerInjury->getPosition(), kIceHint);
    else if (board.swelling->getOpacity() != 0)
        ToolMotion::showHint(board.hintIndicator, board.swelling->getPosition(), kIceHint);
    STOP_LEG_MOVEMENT();
    START_LEG_MOVEMENT();
}

void Limbwick_Phase1::Spray_PickUp() {
    girl().HappyExpression();
    tools.sprayPuffDue = 1;
    tools.sprayHeld = 1;
}

void Limbwick_Phase1::Spray_FirstPuff() {
    Spray_Effect();
    Spray_Hint();
}

void Limbwick_Phase1::Spray_Lifted() {
    ToolMotion::park(board.sprayParticle, kSprayMistStart);
}

void Limbwick_Phase1::GermKiller_PickUp() {
    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().sadExpression();
    tools.germKillerHeld = 1;
    tools.germKillerLoop = NUVSound::playEffect("germ remover.m4a", true);
    NUVSound::playEffect("think germs inside.m4a");
    if (tools.germKillerDone) return;
    for (int k = 1; k <= 3; ++k) {
        if (tools.germKilled[k]) continue;
        ToolMotion::showHint(board.hintIndicator, board.smallGerm[k]->getPosition(), kGermHint);
        break;
    }
}

void Limbwick_Phase1::Cotton_PickUp() {
    girl().HappyExpression();
    tools.cottonLoopOn[1] = tools.cottonLoopOn[2] = 0;
    tools.cottonGiggled = 0;
    if (tools.cottonDone) return;
    NUVSound::playEffect("its bleeding.m4a");
    if (board.cutBlood[1]->getOpacity() > 0)
        ToolMotion::showHint(board.hintIndicator, board.cutBlood[1]->getPosition(), kBloodHint1);
    else if (board.cutBlood[2]->getOpacity() > 0)
        ToolMotion::showHint(board.hintIndicator, board.cutBlood[2]->getPosition(), kBloodHint2);
}

void Limbwick_Phase1::Cotton_Lifted() {
    board.cottonRed->setOpacity(0);
}

void Limbwick_Phase1::Bandages_PickUp() {
    // Whether or not anything was done: the hint only needs the cut to be there.
    if (board.smallCut->isVisible())
        ToolMotion::showHint(board.hintIndicator, board.smallCut->getPosition(), kCutHint);
}

void Limbwick_Phase1::Sisscer_PickUp() {
    tools.scissorsHeld = 1;
}

void Limbwick_Phase1::Sisscer_Lifted() {
    // The blades snap open and shut while held.
    auto* frames = new NUVArray();
    frames->setObject(NUVString::create("Move_Sisscer1.png"));
    frames->setObject(NUVString::create("Move_Sisscer2.png"));
    board.heldScissors->runAction(
        NUVRepeatForever::applyRepeatForever(NUVFrameAnimation::applyFrame(0.1f, frames)));
    NUVSound::playEffect("Scissor.m4a", true);
}

// --- close and open animations ----------------------------------------------------------------

void Limbwick_Phase1::Plucker_Close_Animation() {
    hideToolButton(Plucker);
}
void Limbwick_Phase1::Shower_Close_Animation() {
    hideToolButton(Shower);
}
void Limbwick_Phase1::Vaccum_Close_Animation() {
    // The held vacuum lies on the leg layer, under the tray: its neighbours and the plate are
    // swapped for still copies on the leg layer that it covers (the foot stone is out of its
    // way).
    coverTray({Vacuum, Injection, Plucker, Shower},
              {board.pluckerButtonCopy, board.injectionButtonCopy});
}
void Limbwick_Phase1::Injection_Close_Animation() {
    hideToolButton(Injection);
}
void Limbwick_Phase1::Stone_Close_Animation() {
    hideToolButton(Stone);
}
void Limbwick_Phase1::Ice_Close_Animation() {
    hideToolButton(Ice);
}
void Limbwick_Phase1::Spray_Close_Animation() {
    hideToolButton(Spray);
}
void Limbwick_Phase1::GermKiller_Close_Animation() {
    hideToolButton(GermKiller);
}
void Limbwick_Phase1::Needle_Close_Animation() {
    hideToolButton(Needle);
}
void Limbwick_Phase1::Cotton_Close_Animation() {
    hideToolButton(Cotton);
}
void Limbwick_Phase1::Bandages_Close_Animation() {
    hideToolButton(Bandage);
}
void Limbwick_Phase1::Sisscer_Close_Animation() {
    hideToolButton(Scissors);
}

void Limbwick_Phase1::Plucker_Open_Animation() {
    returnToolButton(Plucker);
}
void Limbwick_Phase1::Shower_Open_Animation() {
    returnToolButton(Shower);
    girl().NormalExpression();
}
void Limbwick_Phase1::Vaccum_Open_Animation() {
    uncoverTray({Vacuum, Injection, Plucker, Shower},
                {board.pluckerButtonCopy, board.injectionButtonCopy});
    BTN_ENABLE();
    girl().NormalExpression();
    START_LEG_MOVEMENT();
    NUVSound::playEffect("palce back all tools sound.m4a");
}
void Limbwick_Phase1::Injection_Open_Animation() {
    returnToolButton(Injection);
}
void Limbwick_Phase1::Stone_Open_Animation() {
    returnToolButton(Stone);
}
void Limbwick_Phase1::Ice_Open_Animation() {
    returnToolButton(Ice);
}
void Limbwick_Phase1::Spray_Open_Animation() {
    returnToolButton(Spray);
}
void Limbwick_Phase1::GermKiller_Open_Animation() {
    returnToolButton(GermKiller);
}
void Limbwick_Phase1::Needle_Open_Animation() {
    returnToolButton(Needle);
}
void Limbwick_Phase1::Cotton_Open_Animation() {
    returnToolButton(Cotton);
}
void Limbwick_Phase1::Bandages_Open_Animation() {
    showToolButton(Bandage);
    NUVSound::playEffect("palce back all tools sound.m4a");
    // After the drop on the cut the frame stays frozen until the band-aid's flow ends.
    if (!tools.bandAidPlaced) BTN_ENABLE();
}
void Limbwick_Phase1::Sisscer_Open_Animation() {
    returnToolButton(Scissors);
}
