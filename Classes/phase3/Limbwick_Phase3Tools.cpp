// The third treatment scene's tools: the pick-ups (in the scene's own order of steps), the
// put-back in its fixed order, the tray buttons' hiding and return, the completions with this
// scene's page rules, and the timed flows of single tools: the spray's puffs, the knife's cry,
// the dish, the tube's cream and the stitches it releases, the belt, the big germs' idle
// restart and the band-aid exchange.

#include "phase3/Limbwick_Phase3.hpp"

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
#include "treatment/BoardPiece.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/PickerReport.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/TubeSqueeze.hpp"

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

// The slots the held tools pop up at and glide back to (canvas).
constexpr Vec2 kShowerSlot{100, 80};
constexpr Vec2 kVacuumSlot{250, 80};
constexpr Vec2 kInjectionSlot{400, 90};
constexpr Vec2 kKnifeSlot{675, 50};
constexpr Vec2 kGermKillerSlot{550, 80};
constexpr Vec2 kPluckerSlot{70, 80};
constexpr Vec2 kIceSlot{200, 50};
constexpr Vec2 kSpraySlot{350, 80};
constexpr Vec2 kBandAidSlot{500, 75};
constexpr Vec2 kCottonSlot{650, 50};
constexpr Vec2 kTubeSlot{400, 50};
constexpr Vec2 kBeltSlot{625, 70};
// Where the shower's spray and the vacuum's nozzle wait by the tray.
constexpr Vec2 kShowerSprayRest{198, 105};
constexpr Vec2 kNozzleRest{310, 120};
constexpr Vec2 kSprayParticleStart{422, 188};
constexpr Vec2 kKnifeBoxRest{3333, 3333};
constexpr Vec2 kVacuumBoxRest{10000, 1000};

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
constexpr Vec2 kCottonToDish{152, 302};
constexpr Vec2 kStitchesIn{600, 849};

// The spray: a puff, then 0.2 s later the fade, then 0.5 s later the next puff.
constexpr float kPuffToFade = 0.2f;
constexpr float kFadeToPuff = 0.5f;
constexpr int kSprayStep = 51;

constexpr float kReturnDelay = 0.5f;

void moveThenHide(Node* node, Vec2 canvasPoint) {
    if (!node) return;
    const Vec2 p = design(canvasPoint);
    node->runAction(NUVSequence::applySequence(
        NUVMoveTo::applyMove(ToolMotion::kGlideTime, p.x, p.y), NUVHide::create(), nullptr));
}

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

// --- pick-ups -----------------------------------------------------------------------------------
// Every pick-up: the frame frozen, the tool's own steps, its button's actions stopped, the held
// flag, the button hidden, "Button.m4a", and the held sprite popping at its slot. A hint step is
// skipped once the tool's task is done.

void Limbwick_Phase3::BTN_ShowerAction(Object*) {
    BTN_DISBLE();
    if (PatientRig* rig = patientRig()) {
        rig->NormalExpression();
        rig->HappyExpression();
    }
    NUVSound::playEffect("ooohhh wow.m4a");
    NUVSound::playEffect("Shower.m4a", true);
    if (!tools.showerDone)
        ToolMotion::showHint(board.hintIndicator, board.dirtMask->getPosition(), kDirtHint,
                             kDirtSweep);
    Set_Water_Drop();
    // Drops the shower never revealed, and those the vacuum sucked (it hides them), are dry
    // again and get a fresh drip; revealed drops stay as they are.
    for (int k = 0; k < 50; ++k) {
        Sprite* drop = board.waterDrop[k];
        if (drop->isVisible()) continue;
        SKLOG("%d", k);
        board.dropState[k] = DropState::kDry;
        drop->stopAllActions();
        drop->setScale(s);
        legLayer->reorderChild(drop, 15);
        drop->runAction(BoardMotion::drip(s));
    }
    button(Shower).menu->stopAllActions();
    tools.showerHeld = 1;
    Shower_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldShower, kShowerSlot, PieceLook::axes());
    board.showerSpray->setVisible(true);
    board.showerSpray->setPosition(design(kShowerSprayRest));
}

void Limbwick_Phase3::BTN_VaccumAction(Object*) {
    BTN_DISBLE();
    NUVSound::playEffect("Vaccume.m4a", true);
    stillLeg();
    NUVSound::playEffect("oohhh man.m4a");
    if (PatientRig* rig = patientRig()) rig->ConfusedExpression();
    tools.vacuumCount = 0;
    for (int k = 0; k < 50; ++k) tools.vacuumCount += board.dropState[k] == DropState::kShown;
    if (!tools.vacuumDone)
        ToolMotion::showHint(board.hintIndicator, board.dirtMask->getPosition(), kDirtHint,
                             kDirtSweep);
    button(Vacuum).menu->stopAllActions();
    tools.vacuumHeld = 1;
    Vaccum_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldVacuum, kVacuumSlot, PieceLook::axes());
    board.vacuumNozzle->setVisible(false);
    ToolMotion::park(board.vacuumNozzle, kNozzleRest);
}

void Limbwick_Phase3::BTN_InjectionAction(Object*) {
    BTN_DISBLE();
    stillLeg();
    tools.syringeDocked = 0;
    if (!tools.syringeUsed) {
        board.injectionHint->setVisible(true);
        moodState = MoodState::kInjectionFear;
        // An action, so cancelling the scene's timers does not drop it.
        runAction(NUVSequence::applySequence(
            NUVDelayTime::applyDelayTime(2),
            CallFunc::create(this, &Limbwick_Phase3::Play_Sound_Effect), nullptr));
        NUVSound::playEffect("i am scare.m4a");
    }
    button(Injection).menu->stopAllActions();
    tools.injectionHeld = 1;
    Injection_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldSyringe, kInjectionSlot, PieceLook::axes());
}

void Limbwick_Phase3::BTN_CutterAction(Object*) {
    BTN_DISBLE();
    tools.knifeSoundGate = 0;
    if (!tools.knifeDone)
        ToolMotion::showHint(board.hintIndicator, board.pus->getPosition(), kPusHint, kPusBob);
    button(Knife).menu->stopAllActions();
    tools.knifeHeld = 1;
    Cutter_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldKnife, kKnifeSlot, PieceLook::axes());
}

void Limbwick_Phase3::BTN_GermKillerAction(Object*) {
    BTN_DISBLE();
    if (PatientRig* rig = patientRig()) rig->sadExpression();
    tools.germKillerHeld = 1;
    tools.germKillerLoop = NUVSound::playEffect("germ remover.m4a", true);
    if (!tools.germKillerDone) {
        NUVSound::playEffect("think germs inside.m4a");
        if (!tools.germKilled[0])
            ToolMotion::showHint(board.hintIndicator, board.smallGerm[0]->getPosition(),
                                 kBesideGerm);
        else if (!tools.germKilled[2])
            ToolMotion::showHint(board.hintIndicator, board.smallGerm[2]->getPosition(),
                                 kBesideGerm);
    }
    button(GermKiller).menu->stopAllActions();
    GermKiller_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldGermKiller, kGermKillerSlot, PieceLook::axes());
}

void Limbwick_Phase3::BTN_PluckerAction(Object*) {
    BTN_DISBLE();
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
    button(Plucker).menu->stopAllActions();
    tools.pluckerHeld = 1;
    Plucker_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.pluckerOnLeg, kPluckerSlot, PieceLook::axes());
    ToolMotion::pickUp(board.pluckerOnScene, kPluckerSlot, PieceLook::axes());
}

void Limbwick_Phase3::BTN_IceAction(Object*) {
    BTN_DISBLE();
    tools.iceLoopsOn = 0;
    if (PatientRig* rig = patientRig()) rig->HappyExpression();
    if (!tools.iceDone && board.swelling->getOpacity() != 0)
        ToolMotion::showHint(board.hintIndicator, board.swelling->getPosition(), kBesideSwelling);
    button(Ice).menu->stopAllActions();
    tools.iceHeld = 1;
    Ice_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldIce, kIceSlot, PieceLook::mean());
}

void Limbwick_Phase3::BTN_SprayAction(Object*) {
    BTN_DISBLE();
    if (PatientRig* rig = patientRig()) rig->HappyExpression();
    tools.sprayPuffDue = 1;
    button(Spray).menu->stopAllActions();
    tools.sprayHeld = 1;
    Spray_Close_Animation();
    Spray_Effect();
    if (!tools.sprayDone) Spray_Hint();
    NUVSound::playEffect("Button.m4a");
    NUVSound::playEffect("sprayVocal.m4a");
    board.sprayParticle->setPosition(design(kSprayParticleStart));
    ToolMotion::pickUp(board.heldSpray, kSpraySlot, PieceLook::axes());
}

void Limbwick_Phase3::BTN_BandageAction(Object*) {
    BTN_DISBLE();
    if (board.bandageCut->isVisible())
        ToolMotion::showHint(board.hintIndicator, board.bandageCut->getPosition(), kBesideCut);
    button(Bandage).menu->stopAllActions();
    tools.bandAidHeld = 1;
    Bandages_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    NUVSound::playEffect("bandageVocal.m4a");
    ToolMotion::pickUp(board.heldBandAid, kBandAidSlot, PieceLook::mean());
}

void Limbwick_Phase3::BTN_CottonAction(Object*) {
    BTN_DISBLE();
    tools.cottonLoopOn = 0;
    tools.cottonGiggled = 0;
    if (!tools.cottonDone && board.cottonBlood->getOpacity() > 0)
        ToolMotion::showHint(board.hintIndicator, board.cottonBlood->getPosition(), kBesideBlood);
    if (PatientRig* rig = patientRig()) rig->HappyExpression();
    button(Cotton).menu->stopAllActions();
    tools.cottonHeld = 1;
    Cotton_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldCotton, kCottonSlot, PieceLook::mean());
    board.cottonRed->setOpacity(0);
    ToolMotion::pickUp(board.cottonRed, kCottonSlot, PieceLook::mean());
}

void Limbwick_Phase3::BTN_XrayAction(Object*) {
    // No gate: the plate comes out beside the tray for the finger to drag.
    xray.BTN_XrayAction();
}

void Limbwick_Phase3::BTN_TubeAction(Object*) {
    // Before the x-ray nothing happens at all: no sound, no freeze.
    if (!xray.xrayDone()) return;
    BTN_DISBLE();
    NUVSound::playEffect("Button.m4a");
    tools.tubeHeld = 1;
    Tube_Close_Animation();
    button(Tube).menu->stopAllActions();
    if (!tools.tubeApplied)
        ToolMotion::showHint(board.hintIndicator, board.fingerNail[1]->getPosition(), kBesideNail);
    stillLeg();
    board.heldTube->setRotation(0);
    ToolMotion::pickUp(board.heldTube, kTubeSlot, PieceLook::mean());
}

void Limbwick_Phase3::BTN_BeltAction(Object*) {
    // Only between the stitches going on and the belt going on; otherwise nothing at all.
    if (tools.beltDone || !tools.tubeDone || !tools.stitchesPlaced) return;
    BTN_DISBLE();
    ToolMotion::showHint(board.hintIndicator, board.thumbPlaster->getPosition(), kBesidePlaster);
    button(Belt).menu->stopAllActions();
    tools.beltHeld = 1;
    Belt_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldBelt, kBeltSlot, PieceLook::mean());
}

// --- hiding the tray buttons --------------------------------------------------------------------

void Limbwick_Phase3::Shower_Close_Animation() {
    NUVButton::applyHidden(button(Shower).menu, true);
}

void Limbwick_Phase3::Vaccum_Close_Animation() {
    // The vacuum's body covers the tray: what is seen of the plate and the two buttons beside
    // it are copies on the leg layer.
    NUVButton::applyHidden(button(Vacuum).menu, true);
    NUVButton::applyHidden(button(Shower).menu, true);
    NUVButton::applyHidden(button(Injection).menu, true);
    board.toolPlate->setVisible(false);
    board.toolPlateCopy->setVisible(true);
    board.showerButtonCopy->setVisible(true);
    board.injectionButtonCopy->setVisible(true);
}

void Limbwick_Phase3::Injection_Close_Animation() {
    NUVButton::applyHidden(button(Injection).menu, true);
}
void Limbwick_Phase3::Cutter_Close_Animation() {
    NUVButton::applyHidden(button(Knife).menu, true);
}
void Limbwick_Phase3::GermKiller_Close_Animation() {
    NUVButton::applyHidden(button(GermKiller).menu, true);
}
void Limbwick_Phase3::Plucker_Close_Animation() {
    NUVButton::applyHidden(button(Plucker).menu, true);
}
void Limbwick_Phase3::Ice_Close_Animation() {
    NUVButton::applyHidden(button(Ice).menu, true);
}
void Limbwick_Phase3::Spray_Close_Animation() {
    NUVButton::applyHidden(button(Spray).menu, true);
}
void Limbwick_Phase3::Bandages_Close_Animation() {
    NUVButton::applyHidden(button(Bandage).menu, true);
}
void Limbwick_Phase3::Cotton_Close_Animation() {
    NUVButton::applyHidden(button(Cotton).menu, true);
}
void Limbwick_Phase3::Tube_Close_Animation() {
    NUVButton::applyHidden(button(Tube).menu, true);
}
void Limbwick_Phase3::Belt_Close_Animation() {
    NUVButton::applyHidden(button(Belt).menu, true);
}

// --- put-back -----------------------------------------------------------------------------------

void Limbwick_Phase3::Reset_Flag() {
    Phase3Board& b = board;
    Phase3Tools& t = tools;
    PatientRig* rig = patientRig();
    if (t.showerHeld) {
        t.showerHeld = 0;
        ToolMotion::hideHint(b.hintIndicator);
        NUVSound::stopAllEffects();
        if (rig) rig->sadExpression();
        ToolMotion::parkDesign(b.showerBox);
        b.showerSpray->stopAllActions();
        moveThenHide(b.showerSpray, kShowerSprayRest);
        ToolMotion::glideHomeThen(b.heldShower, kShowerSlot, kReturnDelay, this,
                                  &P3::Shower_Open_Animation);
    }
    if (t.vacuumHeld) {
        t.vacuumHeld = 0;
        ToolMotion::hideHint(b.hintIndicator);
        NUVSound::stopAllEffects();
        if (rig) rig->HappyExpression();
        for (int k = 0; k < 3; ++k) {
            Sprite* germ = b.smallGerm[k];
            germ->stopAllActions();
            germ->setPosition(b.smallGermHome[k]);
            germ->setRotation(0);
        }
        static constexpr Vec2 kTurns[3] = {{-60, 90}, {60, -60}, {90, -90}};
        for (int k = 0; k < 3; ++k)
            b.smallGerm[k]->runAction(BoardMotion::rock(kTurns[k].x, kTurns[k].y));
        ToolMotion::park(b.vacuumParticle, ToolMotion::kFarCanvas);
        ToolMotion::parkDesign(b.vacuumBox, kVacuumBoxRest);
        b.vacuumNozzle->stopAllActions();
        moveThenHide(b.vacuumNozzle, kNozzleRest);
        ToolMotion::glideHomeThen(b.heldVacuum, kVacuumSlot, kReturnDelay, this,
                                  &P3::Vaccum_Open_Animation);
    }
    if (t.injectionHeld) {
        // The only put-back that leaves the hint alone.
        t.injectionHeld = 0;
        b.injectionHint->setVisible(false);
        ToolMotion::glideHomeThen(b.heldSyringe, kInjectionSlot, kReturnDelay, this,
                                  &P3::Injection_Open_Animation);
    }
    if (t.knifeHeld) {
        t.knifeHeld = 0;
        ToolMotion::hideHint(b.hintIndicator);
        ToolMotion::park(b.knifeBox, kKnifeBoxRest);
        ToolMotion::glideHomeThen(b.heldKnife, kKnifeSlot, kReturnDelay, this,
                                  &P3::Cutter_Open_Animation);
    }
    if (t.germKillerHeld) {
        t.germKillerHeld = 0;
        ToolMotion::hideHint(b.hintIndicator);
        NUVSound::stopEffect(t.germKillerLoop);
        NUVTimer::NUVUnscheduleAllSelectors(this);
        if (rig) rig->NormalExpression();
        ToolMotion::park(b.germKillerParticle, ToolMotion::kFarCanvas);
        ToolMotion::park(b.germKillerBox, ToolMotion::kFarCanvas);
        ToolMotion::glideHomeThen(b.heldGermKiller, kGermKillerSlot, kReturnDelay, this,
                                  &P3::GermKiller_Open_Animation);
    }
    if (t.pluckerHeld) {
        t.pluckerHeld = 0;
        ToolMotion::hideHint(b.hintIndicator);
        restartSway();
        ToolMotion::parkDesign(b.pluckerTip);
        ToolMotion::glideHome(b.pluckerOnLeg, kPluckerSlot);
        ToolMotion::glideHomeThen(b.pluckerOnScene, kPluckerSlot, kReturnDelay, this,
                                  &P3::Plucker_Open_Animation);
    }
    if (t.iceHeld) {
        t.iceHeld = 0;
        ToolMotion::hideHint(b.hintIndicator);
        if (t.iceLoopsOn) {
            t.iceLoopsOn = 0;
            NUVSound::stopEffect(t.iceLoop);
            NUVSound::stopEffect(t.iceLaughLoop);
            if (rig) rig->NormalExpression();
            STOP_LEG_MOVEMENT();
        }
        START_LEG_MOVEMENT();
        if (rig) rig->NormalExpression();
        ToolMotion::glideHomeThen(b.heldIce, kIceSlot, kReturnDelay, this, &P3::Ice_Open_Animation);
    }
    if (t.sprayHeld) {
        t.sprayHeld = 0;
        ToolMotion::hideHint(b.hintIndicator);
        if (rig) rig->NormalExpression();
        ToolMotion::park(b.sprayParticle, ToolMotion::kFarCanvas);
        ToolMotion::park(b.sprayBox, ToolMotion::kFarCanvas);
        ToolMotion::glideHomeThen(b.heldSpray, kSpraySlot, kReturnDelay, this,
                                  &P3::Spray_Open_Animation);
    }
    if (t.bandAidHeld) {
        t.bandAidHeld = 0;
        ToolMotion::hideHint(b.hintIndicator);
        ToolMotion::glideHomeThen(b.heldBandAid, kBandAidSlot, kReturnDelay, this,
                                  &P3::Bandages_Open_Animation);
    }
    if (t.cottonHeld) {
        t.cottonHeld = 0;
        ToolMotion::hideHint(b.hintIndicator);
        if (t.cottonLoopOn) {
            t.cottonLoopOn = 0;
            NUVSound::stopEffect(t.cottonLoop);
        }
        if (rig) rig->NormalExpression();
        ToolMotion::park(b.cottonBox, ToolMotion::kFarCanvas);
        if (b.cottonRed->getOpacity() > 30) {
            // A bloody cotton goes into the dish, which takes it out of the window.
            auto toDish = [] {
                const Vec2 p = design(kCottonToDish);
                return NUVSequence::applySequence(NUVMoveTo::applyMove(0.5f, p.x, p.y),
                                                  NUVMoveBy::applyMove(1, sx * kDishOut, 0),
                                                  nullptr);
            };
            const Vec2 in = design(kDishIn);
            b.dish->runAction(NUVSequence::applySequence(NUVMoveTo::applyMove(0.5f, in.x, in.y),
                                                         NUVMoveBy::applyMove(1, sx * kDishOut, 0),
                                                         nullptr));
            b.heldCotton->stopAllActions();
            b.cottonRed->stopAllActions();
            b.heldCotton->runAction(toDish());
            b.cottonRed->runAction(toDish());
            ToolMotion::callAfter(b.heldCotton, 1.5f,
                                  CallFunc::create(this, &P3::Cotton_Open_Animation));
        } else {
            ToolMotion::glideHome(b.cottonRed, kCottonSlot);
            ToolMotion::glideHomeThen(b.heldCotton, kCottonSlot, kReturnDelay, this,
                                      &P3::Cotton_Open_Animation);
        }
    }
    if (xray.xrayHeld()) {
        // The plate was still being dragged: the viewer closes without a burst and hides the
        // hint; no slot, no button return here (the viewer gives the tray back).
        xray.touchEnded();
    }
    if (t.tubeHeld) {
        t.tubeHeld = 0;
        ToolMotion::hideHint(b.hintIndicator);
        restartSway();
        ToolMotion::park(b.tubeBox);
        Sprite* tube = b.heldTube;
        tube->stopAllActions();
        const Vec2 p = design(kTubeSlot);
        tube->runAction(NUVSequence::applySequence(
            NUVSpawn::applySpawn(NUVMoveTo::applyMove(ToolMotion::kGlideTime, p.x, p.y),
                                 RotateTo::create(ToolMotion::kGlideTime, -100), nullptr),
            NUVHide::create(), nullptr));
        ToolMotion::callAfter(tube, kReturnDelay, CallFunc::create(this, &P3::Tube_Open_Animation));
    }
    if (t.beltHeld) {
        t.beltHeld = 0;
        ToolMotion::hideHint(b.hintIndicator);
        ToolMotion::glideHomeThen(b.heldBelt, kBeltSlot, kReturnDelay, this,
                                  &P3::Belt_Open_Animation);
    }
    // The plaster designer's knife, while it is in the finger (also after a cut).
    designer->resetKnife();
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
