// The third treatment scene's tools: the pick-ups (in the scene's own order of steps), the
// put-back in its fixed order, the tray buttons' hiding and return, the completions with this
// scene's page rules, and the timed flows of single tools: the spray's puffs, the knife's cry,
// the dish, the tube's cream and the stitches it releases, the belt, the big germs' idle
// restart and the band-aid exchange.

#include "phase3/Limbwick_Phase3.hpp"

#include "common/BoardPiece.hpp"
#include "common/PickerReport.hpp"
#include "kit/CanvasGeometry.hpp"
#include "kit/NUVActionEffects.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVButton.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/BandAidGlobalView.hpp"
#include "treatment/BoardMotion.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/Shower.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolCycle.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/TubeSqueeze.hpp"
#include "treatment/Vacuum.hpp"

#include "stagekit/Layer.hpp"
#include "stagekit/Log.hpp"
#include "stagekit/Menu.hpp"
#include "stagekit/MenuItem.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"
#include "stagekit/TextureCache.hpp"
#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/actions/RotateActions.hpp"

using namespace stagekit;

namespace {

using canvas::s;
using canvas::sx;
using canvas::sy;
using P3 = Limbwick_Phase3;
using canvas::design;

// The two slots read again after the pick-up: the injection's (its button's copy) and the
// cotton's (its red overlay). The tube glides home turned on its side.
constexpr Vec2 kInjectionSlot{400, 90};
constexpr Vec2 kCottonSlot{650, 50};
constexpr float kTubeHomeTurn = -100;
// Where the shower's spray and the vacuum's nozzle wait by the tray.
constexpr Vec2 kShowerSprayRest{198, 105};
constexpr Vec2 kNozzleRest{310, 120};
constexpr Vec2 kSprayParticleStart{422, 188};

// The hint's places beside its targets (canvas offsets) and its sweeps.
constexpr Vec2 kDirtHint{280, 150};
constexpr HintBob kDirtSweep = HintBob::sweep(375);
constexpr Vec2 kPusHint{60, -20};
constexpr HintBob kPusBob{{0, 40}, 0.5f, {0, -40}, 0.5f};
constexpr Vec2 kBesideGerm{80, 0};
constexpr Vec2 kBesideThorn{70, 20};
constexpr Vec2 kBesideSwelling{80, 0};
constexpr Vec2 kBesideSprayTarget{50, 0};
constexpr Vec2 kBesideCut{70, 0};
constexpr Vec2 kBesideBlood{50, 0};
constexpr Vec2 kBesideNail{100, 0};
constexpr Vec2 kBesidePlaster{130, 0};

// The dish's trips (canvas): it rests left of the window, comes in and goes out by 240.
constexpr Vec2 kDishIn{110, 300};
constexpr Vec2 kDropZoneIn{155, 250};
constexpr Vec2 kDropZoneOut{1000, 10000};
constexpr float kDishOut = -240;
constexpr Vec2 kStitchesIn{600, 849};

// The spray: a puff, then 0.2 s later the fade, then 0.5 s later the next puff.
constexpr float kPuffToFade = 0.2f;
constexpr float kFadeToPuff = 0.5f;
constexpr int kSprayStep = 51;

} // namespace

// --- small helpers ------------------------------------------------------------------------------

const ItemMenu& Limbwick_Phase3::button(Button which) const {
    return tray.at(static_cast<std::size_t>(which)).button;
}

void Limbwick_Phase3::normalLater(float) {
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
}

void Limbwick_Phase3::lightArrowFor(int page) {
    if (pageGateMet(page)) NUVButtonImage::applyAlpha(tray.nextArrow.item, 255);
}

void Limbwick_Phase3::finishAt(Node* parent, Vec2 at, int z) {
    board.finishParticle = FinishBurst::play(parent, at, z);
}

void Limbwick_Phase3::stillLeg() {
    legLayer->stopAllActions();
    legLayer->setScaleX(1);
    legLayer->setScaleY(1);
    legLayer->setRotation(0);
}

void Limbwick_Phase3::restartSway() {
    stillLeg();
    LegMotion::sway(legLayer);
}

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

void Limbwick_Phase3::pickUp(Button which) {
    pickUpTool(toolTable(), which, tools, board);
}

bool Limbwick_Phase3::Tube_Ready() const {
    return xray.xrayDone();
}

bool Limbwick_Phase3::Belt_Ready() const {
    // Only between the stitches going on and the belt going on.
    return !tools.beltDone && tools.tubeDone && tools.stitchesPlaced;
}

// --- the pick-ups -------------------------------------------------------------------------------

void Limbwick_Phase3::BTN_ShowerAction(Object*) {
    pickUp(Shower);
}
void Limbwick_Phase3::BTN_VaccumAction(Object*) {
    pickUp(Vacuum);
}
void Limbwick_Phase3::BTN_InjectionAction(Object*) {
    pickUp(Injection);
}
void Limbwick_Phase3::BTN_CutterAction(Object*) {
    pickUp(Knife);
}
void Limbwick_Phase3::BTN_GermKillerAction(Object*) {
    pickUp(GermKiller);
}
void Limbwick_Phase3::BTN_PluckerAction(Object*) {
    pickUp(Plucker);
}
void Limbwick_Phase3::BTN_IceAction(Object*) {
    pickUp(Ice);
}
void Limbwick_Phase3::BTN_SprayAction(Object*) {
    pickUp(Spray);
}
void Limbwick_Phase3::BTN_BandageAction(Object*) {
    pickUp(Bandage);
}
void Limbwick_Phase3::BTN_CottonAction(Object*) {
    pickUp(Cotton);
}
void Limbwick_Phase3::BTN_XrayAction(Object*) {
    // No gate: the plate comes out beside the tray for the finger to drag.
    xray.BTN_XrayAction();
}
void Limbwick_Phase3::BTN_TubeAction(Object*) {
    pickUp(Tube);
}
void Limbwick_Phase3::BTN_BeltAction(Object*) {
    pickUp(Belt);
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
    board.showerSpray->setPosition(design(kShowerSprayRest));
}

void Limbwick_Phase3::Vaccum_PickUp() {
    NUVSound::playEffect("Vaccume.m4a", true);
    stillLeg();
    NUVSound::playEffect("oohhh man.m4a");
    if (PatientRig* rig = patientRig()) rig->ConfusedExpression();
    tools.vacuumCount = Vacuum::countShown(board);
}

void Limbwick_Phase3::Vaccum_Lifted() {
    board.vacuumNozzle->setVisible(false);
    ToolMotion::park(board.vacuumNozzle, kNozzleRest);
}

void Limbwick_Phase3::Injection_PickUp() {
    stillLeg();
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
    stillLeg();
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
    stillLeg();
    board.heldTube->setRotation(0);
}

// --- hiding the tray buttons --------------------------------------------------------------------

void Limbwick_Phase3::Shower_Close_Animation() {
    hideToolButton(Shower);
}

void Limbwick_Phase3::Vaccum_Close_Animation() {
    // The vacuum's body covers the tray: what is seen of the plate and the two buttons beside
    // it are copies on the leg layer.
    hideToolButton(Vacuum);
    hideToolButton(Shower);
    hideToolButton(Injection);
    board.toolPlate->setVisible(false);
    board.toolPlateCopy->setVisible(true);
    board.showerButtonCopy->setVisible(true);
    board.injectionButtonCopy->setVisible(true);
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

// --- put-back -----------------------------------------------------------------------------------

void Limbwick_Phase3::Reset_Flag() {
    putBackTools(toolTable(), tools, board);
}

void Limbwick_Phase3::remove_xray_screen() {
    xray.remove_xray_screen();
}

// --- the tray buttons' return -------------------------------------------------------------------
// Every return: the button shown, the frame free again, "palce back all tools sound.m4a".

namespace {

void showButton(const ItemMenu& b) {
    NUVButton::applyHidden(b.menu, false);
}

void placedBack() {
    NUVSound::playEffect("palce back all tools sound.m4a");
}

} // namespace

void Limbwick_Phase3::Shower_Open_Animation() {
    showButton(button(Shower));
    BTN_ENABLE();
    placedBack();
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
}

void Limbwick_Phase3::Vaccum_Open_Animation() {
    for (Button which : {Vacuum, Injection, Shower}) showButton(button(which));
    board.toolPlate->setVisible(true);
    board.toolPlateCopy->setVisible(false);
    board.showerButtonCopy->setVisible(false);
    board.injectionButtonCopy->setVisible(false);
    BTN_ENABLE();
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
    restartSway();
    placedBack();
}

void Limbwick_Phase3::Injection_Open_Animation() {
    if (tools.injectionDone) {
        // The syringe is empty now: its button and the vacuum's copy of it show the first one.
        const ItemMenu& b = button(Injection);
        NUVButtonImage::changeNormalImage(b.item, "BTN_Injection.png");
        NUVButtonImage::changeSelectedImage(b.item, "BTN_Injection.png");
        board.injectionButtonCopy->removeFromParent();
        board.injectionButtonCopy =
            BoardPiece::addAtCanvas(legLayer, "BTN_Injection.png", kInjectionSlot, 20,
                                    {.scale = PieceLook::mean(), .hidden = true});
    }
    restartSway();
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
    showButton(button(Injection));
    BTN_ENABLE();
    placedBack();
}

void Limbwick_Phase3::Cutter_Open_Animation() {
    showButton(button(Knife));
    BTN_ENABLE();
    placedBack();
}

void Limbwick_Phase3::GermKiller_Open_Animation() {
    showButton(button(GermKiller));
    BTN_ENABLE();
    placedBack();
}

void Limbwick_Phase3::Plucker_Open_Animation() {
    showButton(button(Plucker));
    BTN_ENABLE();
    placedBack();
    tools.pullState = PullState::kIdle;
}

void Limbwick_Phase3::Ice_Open_Animation() {
    showButton(button(Ice));
    BTN_ENABLE();
    placedBack();
}

void Limbwick_Phase3::Spray_Open_Animation() {
    showButton(button(Spray));
    BTN_ENABLE();
    placedBack();
}

void Limbwick_Phase3::Bandages_Open_Animation() {
    showButton(button(Bandage));
    // While the picker is still to answer, its flow gives the frame back itself.
    if (!tools.bandAidPlaced) BTN_ENABLE();
    placedBack();
}

void Limbwick_Phase3::Cotton_Open_Animation() {
    showButton(button(Cotton));
    BTN_ENABLE();
    placedBack();
}

void Limbwick_Phase3::Tube_Open_Animation() {
    showButton(button(Tube));
    BTN_ENABLE();
    placedBack();
    NUVTimer::NUVUnscheduleAllSelectors(this);
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
}

void Limbwick_Phase3::Belt_Open_Animation() {
    showButton(button(Belt));
    // The plaster designer, once open, gives the frame back when it closes.
    if (!designerOpen()) BTN_ENABLE();
    placedBack();
}

// --- completions --------------------------------------------------------------------------------

void Limbwick_Phase3::completeShower() {
    tools.showerDone = 1;
    lightArrowFor(1);
    finishAt(this, board.dirtMask->getPosition(), 100);
    ToolMotion::hideHint(board.hintIndicator);
}

void Limbwick_Phase3::completeVacuum() {
    tools.vacuumDone = 1;
    lightArrowFor(1);
    finishAt(this, board.dirtMask->getPosition(), 100);
    ToolMotion::hideHint(board.hintIndicator);
}

void Limbwick_Phase3::completeInjection() {
    tools.injectionDone = 1;
    tools.syringeUsed = 1;
    lightArrowFor(1);
    finishAt(this, board.injectionWound->getPosition(), 100);
    ToolMotion::hideHint(board.hintIndicator);
    board.hintIndicator->setRotation(0);
}

void Limbwick_Phase3::completeKnife() {
    tools.knifeDone = 1;
    lightArrowFor(1);
    finishAt(legLayer, board.smallGerm[2]->getPosition(), 50);
    // The pus flies off: the two squirts apart, the pus itself straight up and away.
    struct Flight {
        Sprite* sprite;
        float side;
    };
    for (Flight f :
         {Flight{board.pusSquirt[0], -1}, Flight{board.pusSquirt[1], 1}, Flight{board.pus, 0}}) {
        f.sprite->runAction(NUVSequence::applySequence(
            NUVSpawn::applySpawn(NUVMoveBy::applyMove(0.3f, sx * 100 * f.side, sy * 50),
                                 NUVScaleTo::applyScale(0.3f, 0.8f * s), nullptr),
            NUVSpawn::applySpawn(NUVMoveBy::applyMove(1, sx * 200 * f.side, sy * -1200),
                                 NUVScaleTo::applyScale(1, 1.8f * s), nullptr),
            nullptr));
    }
}

void Limbwick_Phase3::completeGermKiller() {
    tools.germKillerDone = 1;
    lightArrowFor(1);
    finishAt(this, board.germBlast[2]->getPosition(), 49);
    ToolMotion::hideHint(board.hintIndicator);
}

void Limbwick_Phase3::completeIce() {
    if (tools.iceLoopsOn) {
        tools.iceLoopsOn = 0;
        NUVSound::stopEffect(tools.iceLoop);
        NUVSound::stopEffect(tools.iceLaughLoop);
    }
    tools.iceDone = 1;
    lightArrowFor(2);
    finishAt(this, board.swelling->getPosition(), 49);
}

void Limbwick_Phase3::completeCotton() {
    tools.cottonDone = 1;
    lightArrowFor(2);
    finishAt(this, board.cottonBlood->getPosition(), 49);
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
    ToolMotion::hideHint(board.hintIndicator);
}

void Limbwick_Phase3::beltOnNail() {
    if (!tools.beltHeld || !tools.stitchesPlaced) return;
    // asset-range: "Leg3_Finger%dNail.png" 1-5
    NUVImage::imageChange(
        board.fingerNail[1],
        NUVString::stringWithFormat("Leg3_Finger%dNail.png", board.layoutVariant)->fetchstring());
    tools.plasterTapAllowed = 1;
    board.thumbPlaster->setVisible(true);
    board.heldBelt->setVisible(false);
    board.stitchesOnThumb->setVisible(false);
    if (!tools.beltDone) {
        tools.beltDone = 1;
        NUVSound::playEffect("bandage.m4a");
        if (PatientRig* rig = patientRig()) rig->HappyExpression();
        NUVTimer::NUVScheduleOnce(this, &P3::normalLater, 0.5f);
    }
    board.fingerRing->setVisible(false);
    SKLOG("Finger_No : %d", board.layoutVariant);
}

void Limbwick_Phase3::bandAidOnCut() {
    if (!tools.bandAidHeld || tools.bandAidPlaced || !board.bandageCut->isVisible()) return;
    ToolMotion::hideHint(board.hintIndicator);
    NUVSound::playEffect("bandage.m4a");
    if (PatientRig* rig = patientRig()) rig->HappyExpression();
    bandAid.dropOn(0);
    tools.bandAidPlaced = 1;
    board.heldBandAid->setVisible(false);
    tools.bandAidHeld = 0;
    ToolMotion::callAfter(this, 1, CallFunc::create(this, &P3::Bandages_Open_Animation));
    button(Bandage).menu->setEnabled(false);
    BandagesClassCall();
}

// --- the spray --------------------------------------------------------------------------------

void Limbwick_Phase3::Spray_Effect() {
    if (!tools.sprayHeld) return;
    SKLOG("spray");
    Node* clock = button(Spray).menu;
    if (tools.sprayPuffDue) {
        tools.sprayPuffDue = 0;
        board.sprayParticle->stopSystem();
        board.sprayParticle->resetSystem();
        NUVImage::imageChange(board.heldSpray, "Move_Spray2.png");
        NUVSound::playEffect("Spray.m4a");
        ToolMotion::callAfter(clock, kPuffToFade, CallFunc::create(this, &P3::Spray_Effect));
        return;
    }
    Sprite* target = board.sprayTarget;
    if (target->boundingBox().intersectsRect(board.sprayBox->boundingBox()) &&
        target->getOpacity() != 0) {
        const int a = target->getOpacity();
        target->setOpacity(static_cast<std::uint8_t>(a > kSprayStep + 1 ? a - kSprayStep : 0));
        if (target->getOpacity() == 0 && !tools.sprayDone) {
            tools.sprayDone = 1;
            lightArrowFor(2);
            finishAt(this, target->getPosition(), 49);
            ToolMotion::hideHint(board.hintIndicator);
            if (PatientRig* rig = patientRig()) rig->NormalExpression();
        }
    }
    tools.sprayPuffDue = 1;
    NUVImage::imageChange(board.heldSpray, "Move_Spray1.png");
    ToolMotion::callAfter(clock, kFadeToPuff, CallFunc::create(this, &P3::Spray_Effect));
}

void Limbwick_Phase3::Spray_Hint() {
    Sprite* hint = board.hintIndicator;
    hint->stopAllActions();
    if (board.sprayTarget->getOpacity() > 50) {
        hint->setVisible(true);
        const Vec2 t = board.sprayTarget->getPosition();
        hint->setPosition({t.x + sx * kBesideSprayTarget.x, t.y + sy * kBesideSprayTarget.y});
    }
    ToolMotion::bob(hint);
}

void Limbwick_Phase3::Plucker_Sound_off() {
    tools.knifeSoundGate = 0;
    NUVSound::playEffect("aaaa uuuuchhhh.m4a");
    LEG_SHOCK_EFFECT();
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
}

// --- the dish -----------------------------------------------------------------------------------

void Limbwick_Phase3::Dust_Plate_Show() {
    const Vec2 dish = design(kDishIn);
    const Vec2 zone = design(kDropZoneIn);
    board.dish->runAction(NUVMoveTo::applyMove(0.5f, dish.x, dish.y));
    board.dropZone->runAction(NUVMoveTo::applyMove(0.5f, zone.x, zone.y));
}

void Limbwick_Phase3::Dust_Plate_hide() {
    board.dish->runAction(NUVMoveBy::applyMove(1, sx * kDishOut, 0));
    board.thorn[tools.grabbedThorn]->runAction(NUVMoveBy::applyMove(1, sx * kDishOut, 0));
    board.dropZone->runAction(NUVMoveTo::applyMove(0.5f, kDropZoneOut.x, kDropZoneOut.y));
    if (board.thornState[0] == ThornState::kOut && board.thornState[1] == ThornState::kOut) {
        tools.pluckerDone = 1;
        lightArrowFor(2);
        finishAt(this, board.legPicture->getPosition(), 100);
    }
}

// --- the tube and the stitches ------------------------------------------------------------------

void Limbwick_Phase3::Tube_Animation() {
    TubeSqueeze::start(board.heldTube, board.tubeAnimation,
                       CallFunc::create(this, &P3::Tube_Close));
    if (PatientRig* rig = patientRig()) rig->ConfusedExpression();
    NUVTimer::NUVScheduleOnce(this, &P3::normalLater, 1.0f);
    // The cream stays on the nail under the stitches.
    TubeSqueeze::frames(board.tubeAnimation, CallFunc::create(this, &P3::Tube_Partical), false);
}

void Limbwick_Phase3::Tube_Close() {
    tools.tubeHeld = 1;
    Reset_Flag();
}

void Limbwick_Phase3::Tube_Partical() {
    if (!tools.tubeApplied) return;
    tools.tubeDone = 1;
    finishAt(this, board.smallGerm[2]->getPosition(), 49);
    const Vec2 in = design(kStitchesIn);
    board.stitches->runAction(NUVEaseBackOut::applyAction(NUVMoveTo::applyMove(1, in.x, in.y)));
}

void Limbwick_Phase3::Stitches_Began(Vec2 point) {
    if (tools.stitchesPlaced || !board.stitches->boundingBox().containsPoint(point)) return;
    tools.stitchesHeld = 1;
    NUVSound::playEffect("Button.m4a");
}

void Limbwick_Phase3::Stitches_Moved(Vec2 point) {
    if (!tools.stitchesHeld) return;
    board.stitches->setPosition(point);
    if (tools.stitchesPlaced ||
        !board.stitches->boundingBox().containsPoint(board.stitchesOnThumb->getPosition()))
        return;
    board.tubeAnimation->setVisible(false);
    board.stitches->setVisible(false);
    board.stitchesOnThumb->setVisible(true);
    tools.stitchesHeld = 0;
    tools.stitchesPlaced = 1;
    tray.light(Belt);
    finishAt(this, board.stitchesOnThumb->getPosition(), 49);
}

// --- the big germs after a release --------------------------------------------------------------

void Limbwick_Phase3::Germ_Effect() {
    for (int k : {1, 0})
        if (!tools.bigGermRemoved[k]) bigGermIdle(k);
    tools.germBusy = 0;
}

void Limbwick_Phase3::Big_Germ_Active() {
    BTN_ENABLE();
    tools.germPopped = 0;
}

// --- the band-aid's flow -------------------------------------------------------------------------

void Limbwick_Phase3::bandAidChoiceTaken(int) {
    tools.bandAidPlaced = 0;
}
