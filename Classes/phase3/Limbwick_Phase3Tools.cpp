// The third treatment scene's tool table and tool steps: the rows in Reset_Flag's order, each
// BTN_*Action a pick-up by its row, each tool's own pick-up steps, and the tray buttons' hiding
// and return.

#include "phase3/Limbwick_Phase3.hpp"

#include "common/BoardPiece.hpp"
#include "kit/CanvasUnits.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/Shower.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolCycle.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/Vacuum.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {

using P3 = Limbwick_Phase3;
using namespace canvas_units;

// The two slots read again after the pick-up: the injection's (its button's copy) and the
// cotton's (its red overlay). The tube glides home turned on its side.
constexpr Vec2 kInjectionSlot{400, 90};
constexpr Vec2 kCottonSlot{650, 50};
constexpr float kTubeHomeTurn = -100;
constexpr Vec2 kSprayParticleStart{422, 188};

// The hint's places beside its targets (canvas offsets) and its sweeps.
constexpr Vec2 kDirtHint{280, 150};
constexpr HintBob kDirtSweep = HintBob::sweep(375);
constexpr Vec2 kPusHint{60, -20};
constexpr HintBob kPusBob{{0, 40}, 0.5f, {0, -40}, 0.5f};
constexpr Vec2 kBesideGerm{80, 0};
constexpr Vec2 kBesideThorn{70, 20};
constexpr Vec2 kBesideSwelling{80, 0};
constexpr Vec2 kBesideCut{70, 0};
constexpr Vec2 kBesideBlood{50, 0};
constexpr Vec2 kBesideNail{100, 0};
constexpr Vec2 kBesidePlaster{130, 0};

} // namespace

// --- the tool table ---------------------------------------------------------------------------

// The tray's tools in Reset_Flag's order (the x-ray plate between the cotton and the tube, the
// designer's knife last). Slots are where each held tool comes in and goes back to (canvas).
namespace {
using T = Phase3Tools;
using B = Phase3Board;
// The pop of the tools held by their middle (the rest pop by the two axes).
constexpr PopScale kPopMean = PopScale::Mean;
} // namespace

const Limbwick_Phase3::Tool Limbwick_Phase3::kTools[] = {
    {.button = Shower,
     .held = &T::showerHeld,
     .done = &T::showerDone,
     .sprite = &B::heldShower,
     .slot = {100, 80},
     .hint = {&B::dirtMask, kDirtHint, kDirtSweep},
     .first = &P3::Shower_PickUp,
     .beforePress = &P3::Shower_DryDrops,
     .last = &P3::Shower_Lifted,
     .close = &P3::Shower_Close_Animation,
     .open = &P3::Shower_Open_Animation,
     .putBack = &P3::Shower_PutBack},
    {.button = Vacuum,
     .held = &T::vacuumHeld,
     .done = &T::vacuumDone,
     .sprite = &B::heldVacuum,
     .slot = {250, 80},
     .hint = {&B::dirtMask, kDirtHint, kDirtSweep},
     .first = &P3::Vaccum_PickUp,
     .last = &P3::Vaccum_Lifted,
     .close = &P3::Vaccum_Close_Animation,
     .open = &P3::Vaccum_Open_Animation,
     .putBack = &P3::Vaccum_PutBack},
    // The only put-back that leaves the hint alone.
    {.button = Injection,
     .held = &T::injectionHeld,
     .done = &T::injectionDone,
     .sprite = &B::heldSyringe,
     .slot = kInjectionSlot,
     .first = &P3::Injection_PickUp,
     .close = &P3::Injection_Close_Animation,
     .open = &P3::Injection_Open_Animation,
     .putBack = &P3::Injection_PutBack,
     .keepsHint = true},
    {.button = Knife,
     .held = &T::knifeHeld,
     .done = &T::knifeDone,
     .sprite = &B::heldKnife,
     .slot = {675, 50},
     .hint = {&B::pus, kPusHint, kPusBob},
     .first = &P3::Cutter_PickUp,
     .close = &P3::Cutter_Close_Animation,
     .open = &P3::Cutter_Open_Animation,
     .putBack = &P3::Cutter_PutBack},
    {.button = GermKiller,
     .held = &T::germKillerHeld,
     .done = &T::germKillerDone,
     .sprite = &B::heldGermKiller,
     .slot = {550, 80},
     .first = &P3::GermKiller_PickUp,
     .close = &P3::GermKiller_Close_Animation,
     .open = &P3::GermKiller_Open_Animation,
     .putBack = &P3::GermKiller_PutBack},
    // The plucker on the scene carries the open animation; the one on the leg goes with it.
    {.button = Plucker,
     .held = &T::pluckerHeld,
     .done = &T::pluckerDone,
     .sprite = &B::pluckerOnScene,
     .alsoPops = &B::pluckerOnLeg,
     .slot = {70, 80},
     .first = &P3::Plucker_PickUp,
     .close = &P3::Plucker_Close_Animation,
     .open = &P3::Plucker_Open_Animation,
     .putBack = &P3::Plucker_PutBack},
    {.button = Ice,
     .held = &T::iceHeld,
     .done = &T::iceDone,
     .sprite = &B::heldIce,
     .slot = {200, 50},
     .pop = kPopMean,
     .first = &P3::Ice_PickUp,
     .close = &P3::Ice_Close_Animation,
     .open = &P3::Ice_Open_Animation,
     .putBack = &P3::Ice_PutBack},
    // The spray's timer runs its delays on its button: the button is stopped before the
    // first puff.
    {.button = Spray,
     .held = &T::sprayHeld,
     .done = &T::sprayDone,
     .sprite = &B::heldSpray,
     .slot = {350, 80},
     .voice = "sprayVocal.m4a",
     .first = &P3::Spray_PickUp,
     .beforePress = &P3::Spray_FirstPuff,
     .last = &P3::Spray_Lifted,
     .close = &P3::Spray_Close_Animation,
     .open = &P3::Spray_Open_Animation,
     .putBack = &P3::Spray_PutBack},
    {.button = Bandage,
     .held = &T::bandAidHeld,
     .sprite = &B::heldBandAid,
     .slot = {500, 75},
     .pop = kPopMean,
     .voice = "bandageVocal.m4a",
     .first = &P3::Bandages_PickUp,
     .close = &P3::Bandages_Close_Animation,
     .open = &P3::Bandages_Open_Animation},
    {.button = Cotton,
     .held = &T::cottonHeld,
     .done = &T::cottonDone,
     .sprite = &B::heldCotton,
     .slot = kCottonSlot,
     .pop = kPopMean,
     .first = &P3::Cotton_PickUp,
     .last = &P3::Cotton_Lifted,
     .close = &P3::Cotton_Close_Animation,
     .open = &P3::Cotton_Open_Animation,
     .putBack = &P3::Cotton_PutBack,
     .returnsItself = true},
    // The x-ray plate still in the finger: the viewer takes it back itself.
    {.putBack = &P3::Xray_PutBack},
    // The tube plays its press first; before the x-ray nothing happens at all.
    {.button = Tube,
     .held = &T::tubeHeld,
     .sprite = &B::heldTube,
     .slot = {400, 50},
     .pop = kPopMean,
     .gate = &P3::Tube_Ready,
     .first = &P3::Tube_PickUp,
     .close = &P3::Tube_Close_Animation,
     .open = &P3::Tube_Open_Animation,
     .putBack = &P3::Tube_PutBack,
     .press = ToolPress::First,
     .homeTurn = kTubeHomeTurn},
    {.button = Belt,
     .held = &T::beltHeld,
     .sprite = &B::heldBelt,
     .slot = {625, 70},
     .pop = kPopMean,
     .hint = {&B::thumbPlaster, kBesidePlaster},
     .gate = &P3::Belt_Ready,
     .close = &P3::Belt_Close_Animation,
     .open = &P3::Belt_Open_Animation},
    // The plaster designer's knife, while it is in the finger (also after a cut).
    {.putBack = &P3::PlasterKnife_PutBack},
};

std::span<const Limbwick_Phase3::Tool> Limbwick_Phase3::toolTable() {
    return kTools;
}

void Limbwick_Phase3::pickUp(int button) {
    pickUpTool(toolTable(), button, tools, board);
}

bool Limbwick_Phase3::Tube_Ready() const {
    return xray.xrayDone();
}

bool Limbwick_Phase3::Belt_Ready() const {
    // Only between the stitches going on and the belt going on.
    return !tools.beltDone && tools.tubeDone && tools.stitchesPlaced;
}

// --- the pick-ups -------------------------------------------------------------------------------

void Limbwick_Phase3::BTN_CutterAction(Object*) {
    pickUp(Knife);
}

// --- each tool's own pick-up steps --------------------------------------------------------------

void Limbwick_Phase3::Shower_PickUp() {
    if (PatientRig* rig = patientRig()) {
        rig->NormalExpression();
        rig->HappyExpression();
    }
    NUVSound::playEffect("ooohhh wow.m4a");
    NUVSound::playEffect("Shower.m4a", true);
}

void Limbwick_Phase3::Shower_DryDrops() {
    // Drops the shower never revealed, and those the vacuum sucked (it hides them), are dry
    // again and get a fresh drip; revealed drops stay as they are.
    Set_Water_Drop();
    Shower::dryHiddenDrops(board);
}

void Limbwick_Phase3::Shower_Lifted() {
    board.showerSpray->setVisible(true);
    board.showerSpray->setPosition(design(Shower::kSprayRest));
}

void Limbwick_Phase3::Vaccum_PickUp() {
    NUVSound::playEffect("Vaccume.m4a", true);
    LegMotion::still(legLayer);
    NUVSound::playEffect("oohhh man.m4a");
    if (PatientRig* rig = patientRig()) rig->ConfusedExpression();
    tools.vacuumCount = Vacuum::countShown(board);
}

void Limbwick_Phase3::Vaccum_Lifted() {
    board.vacuumNozzle->setVisible(false);
    ToolMotion::park(board.vacuumNozzle, Vacuum::kNozzleRest);
}

void Limbwick_Phase3::Injection_PickUp() {
    LegMotion::still(legLayer);
    tools.syringeDocked = 0;
    if (tools.syringeUsed) return;
    board.injectionHint->setVisible(true);
    moodState = MoodState::kInjectionFear;
    // An action, so cancelling the scene's timers does not drop it.
    runAction(NUVSequence::applySequence(
        NUVDelayTime::applyDelayTime(2),
        CallFunc::create(this, &Limbwick_Phase3::Play_Sound_Effect), nullptr));
    NUVSound::playEffect("i am scare.m4a");
}

void Limbwick_Phase3::Cutter_PickUp() {
    tools.knifeSoundGate = 0;
}

void Limbwick_Phase3::GermKiller_PickUp() {
    if (PatientRig* rig = patientRig()) rig->sadExpression();
    tools.germKillerLoop = NUVSound::playEffect("germ remover.m4a", true);
    if (tools.germKillerDone) return;
    NUVSound::playEffect("think germs inside.m4a");
    if (!tools.germKilled[0])
        ToolMotion::showHint(board.hintIndicator, board.smallGerm[0]->getPosition(), kBesideGerm);
    else if (!tools.germKilled[2])
        ToolMotion::showHint(board.hintIndicator, board.smallGerm[2]->getPosition(), kBesideGerm);
}

void Limbwick_Phase3::Plucker_PickUp() {
    moodState = MoodState::kNone;
    if (!tools.pluckerDone) {
        Sprite* hint = board.hintIndicator;
        hint->stopAllActions();
        if (board.thornState[0] != ThornState::kOut) {
            ToolMotion::showHint(hint, board.thorn[0]->getPosition(), kBesideThorn);
        } else if (board.thornState[1] != ThornState::kOut) {
            ToolMotion::showHint(hint, board.thorn[1]->getPosition(), kBesideThorn);
        } else {
            // Neither thorn left: the hint stays where it is, bobbing unseen.
            ToolMotion::bob(hint);
        }
    }
    LegMotion::still(legLayer);
}

void Limbwick_Phase3::Ice_PickUp() {
    tools.iceLoopsOn = 0;
    if (PatientRig* rig = patientRig()) rig->HappyExpression();
    if (!tools.iceDone && board.swelling->getOpacity() != 0)
        ToolMotion::showHint(board.hintIndicator, board.swelling->getPosition(), kBesideSwelling);
}

void Limbwick_Phase3::Spray_PickUp() {
    if (PatientRig* rig = patientRig()) rig->HappyExpression();
    tools.sprayPuffDue = 1;
}

void Limbwick_Phase3::Spray_FirstPuff() {
    Spray_Effect();
    if (!tools.sprayDone) Spray_Hint();
}

void Limbwick_Phase3::Spray_Lifted() {
    board.sprayParticle->setPosition(design(kSprayParticleStart));
}

void Limbwick_Phase3::Bandages_PickUp() {
    if (board.bandageCut->isVisible())
        ToolMotion::showHint(board.hintIndicator, board.bandageCut->getPosition(), kBesideCut);
}

void Limbwick_Phase3::Cotton_PickUp() {
    tools.cottonLoopOn = 0;
    tools.cottonGiggled = 0;
    if (!tools.cottonDone && board.cottonBlood->getOpacity() > 0)
        ToolMotion::showHint(board.hintIndicator, board.cottonBlood->getPosition(), kBesideBlood);
    if (PatientRig* rig = patientRig()) rig->HappyExpression();
}

void Limbwick_Phase3::Cotton_Lifted() {
    // The red overlay comes in clean with the cotton.
    board.cottonRed->setOpacity(0);
    ToolMotion::pickUp(board.cottonRed, kCottonSlot, PieceLook::mean());
}

void Limbwick_Phase3::Tube_PickUp() {
    if (!tools.tubeApplied)
        ToolMotion::showHint(board.hintIndicator, board.fingerNail[1]->getPosition(), kBesideNail);
    LegMotion::still(legLayer);
    board.heldTube->setRotation(0);
}

// --- hiding the tray buttons --------------------------------------------------------------------

void Limbwick_Phase3::Shower_Close_Animation() {
    hideToolButton(Shower);
}

void Limbwick_Phase3::Vaccum_Close_Animation() {
    // The vacuum's body covers the tray: what is seen of the plate and the two buttons beside
    // it are copies on the leg layer.
    coverTray({Vacuum, Shower, Injection}, {board.injectionButtonCopy});
}

void Limbwick_Phase3::Injection_Close_Animation() {
    hideToolButton(Injection);
}
void Limbwick_Phase3::Cutter_Close_Animation() {
    hideToolButton(Knife);
}
void Limbwick_Phase3::GermKiller_Close_Animation() {
    hideToolButton(GermKiller);
}
void Limbwick_Phase3::Plucker_Close_Animation() {
    hideToolButton(Plucker);
}
void Limbwick_Phase3::Ice_Close_Animation() {
    hideToolButton(Ice);
}
void Limbwick_Phase3::Spray_Close_Animation() {
    hideToolButton(Spray);
}
void Limbwick_Phase3::Bandages_Close_Animation() {
    hideToolButton(Bandage);
}
void Limbwick_Phase3::Cotton_Close_Animation() {
    hideToolButton(Cotton);
}
void Limbwick_Phase3::Tube_Close_Animation() {
    hideToolButton(Tube);
}
void Limbwick_Phase3::Belt_Close_Animation() {
    hideToolButton(Belt);
}

// --- the tray buttons' return -------------------------------------------------------------------
// Every return: the button shown, the frame free again, "palce back all tools sound.m4a".

void Limbwick_Phase3::Shower_Open_Animation() {
    returnToolButton(Shower);
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
}

void Limbwick_Phase3::Vaccum_Open_Animation() {
    uncoverTray({Vacuum, Injection, Shower}, {board.injectionButtonCopy});
    BTN_ENABLE();
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
    restartSway();
    NUVSound::playEffect("palce back all tools sound.m4a");
}

void Limbwick_Phase3::Injection_Open_Animation() {
    if (tools.injectionDone) {
        // The syringe is empty now: its button and the vacuum's copy of it show the first one.
        const ItemMenu& b = tray.at(Injection).button;
        NUVButtonImage::changeNormalImage(b.item, "BTN_Injection.png");
        NUVButtonImage::changeSelectedImage(b.item, "BTN_Injection.png");
        board.injectionButtonCopy->removeFromParent();
        board.injectionButtonCopy =
            BoardPiece::addAtCanvas(legLayer, "BTN_Injection.png", kInjectionSlot, 20,
                                    {.scale = PieceLook::mean(), .hidden = true});
    }
    restartSway();
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
    returnToolButton(Injection);
}

void Limbwick_Phase3::Cutter_Open_Animation() {
    returnToolButton(Knife);
}
void Limbwick_Phase3::GermKiller_Open_Animation() {
    returnToolButton(GermKiller);
}
void Limbwick_Phase3::Plucker_Open_Animation() {
    returnToolButton(Plucker);
    tools.pullState = PullState::kIdle;
}
void Limbwick_Phase3::Ice_Open_Animation() {
    returnToolButton(Ice);
}
void Limbwick_Phase3::Spray_Open_Animation() {
    returnToolButton(Spray);
}
void Limbwick_Phase3::Cotton_Open_Animation() {
    returnToolButton(Cotton);
}

void Limbwick_Phase3::Bandages_Open_Animation() {
    showToolButton(Bandage);
    // While the picker is still to answer, its flow gives the frame back itself.
    if (!tools.bandAidPlaced) BTN_ENABLE();
    NUVSound::playEffect("palce back all tools sound.m4a");
}

void Limbwick_Phase3::Tube_Open_Animation() {
    returnToolButton(Tube);
    NUVTimer::NUVUnscheduleAllSelectors(this);
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
}

void Limbwick_Phase3::Belt_Open_Animation() {
    showToolButton(Belt);
    // The plaster designer, once open, gives the frame back when it closes.
    if (!designerOpen()) BTN_ENABLE();
    NUVSound::playEffect("palce back all tools sound.m4a");
}
