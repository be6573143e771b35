// The first treatment scene's tools: the tray buttons' pick-ups and the close and open
// animations that hide and show the buttons around a use.
//
// Every pick-up goes the same way: its gate (a failed gate does nothing at all), the frozen
// frame with the tool's face and voice, the hint beside the tool's next target (not for a task
// already done), the tray button hidden, the held flag, "Button.m4a" and the tool's voice, and
// the held sprite popping up at its home. Each pick-up below keeps that order and adds its own
// steps where the tool needs them.

#include "phase1/Limbwick_Phase1.hpp"
#include "phase1/Phase1Places.hpp"

#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVButton.hpp"
#include "kit/NUVFrameAnimation.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/BoardMotion.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/Layer.hpp"
#include "stagekit/Log.hpp"
#include "stagekit/Menu.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"

#include <cassert>

using namespace stagekit;

namespace {

using canvas::s;
using canvas::sx;
using canvas::sy;
using namespace phase1;

// The shower's and the vacuum's hint sweeps down the leg and back.
constexpr HintBob kLegSweep = HintBob::sweep(500);
// The scissors' hint slides down along the stitches and springs back.
constexpr HintBob kScissorsBob{{60, 200}, 2, {-60, -200}, 0.5f};

Vec2 baseScale(Limbwick_Phase1::Button button) {
    return kHomes[button].uniform ? Vec2{s, s} : Vec2{sx, sy};
}

} // namespace

// --- pieces -----------------------------------------------------------------------------------

PatientRig& Limbwick_Phase1::girl() const {
    PatientRig* rig = patientRig();
    assert(rig && "the girl is made by the set-up, before any tool can be touched");
    return *rig;
}

void Limbwick_Phase1::hideTrayButton(Button button) {
    NUVButton::applyHidden(tray.at(button).button.menu, true);
}

void Limbwick_Phase1::showTrayButton(Button button) {
    NUVButton::applyHidden(tray.at(button).button.menu, false);
}

void Limbwick_Phase1::reopen(Button button) {
    showTrayButton(button);
    NUVSound::playEffect("palce back all tools sound.m4a");
    BTN_ENABLE();
}

void Limbwick_Phase1::liftTool(Button button, Node* sprite) {
    ToolMotion::pickUp(sprite, kHomes[button].home, baseScale(button));
}

void Limbwick_Phase1::sendHome(Button button, Node* sprite, float delay) {
    // The open animation runs on the sprite that glides, so it comes after the glide began.
    static constexpr void (Limbwick_Phase1::*kOpen[])() = {
        &Limbwick_Phase1::Plucker_Open_Animation,  &Limbwick_Phase1::Shower_Open_Animation,
        &Limbwick_Phase1::Vaccum_Open_Animation,   &Limbwick_Phase1::Injection_Open_Animation,
        &Limbwick_Phase1::Stone_Open_Animation,    &Limbwick_Phase1::Ice_Open_Animation,
        &Limbwick_Phase1::Spray_Open_Animation,    &Limbwick_Phase1::GermKiller_Open_Animation,
        &Limbwick_Phase1::Needle_Open_Animation,   &Limbwick_Phase1::Cotton_Open_Animation,
        &Limbwick_Phase1::Bandages_Open_Animation, &Limbwick_Phase1::Sisscer_Open_Animation,
    };
    ToolMotion::glideHomeThen(sprite, kHomes[button].home, delay, this, kOpen[button]);
}

// --- page 1 -----------------------------------------------------------------------------------

void Limbwick_Phase1::BTN_PluckerAction(Object*) {
    BTN_DISBLE();
    if (!tools.pluckerDone) {
        for (int k = 0; k < 3; ++k) {
            if (board.thornState[k] == ThornState::kOut) continue;
            ToolMotion::showHint(board.hintIndicator, board.thorn[k]->getPosition(), kThornHint);
            break;
        }
    }
    STOP_LEG_MOVEMENT();
    tray.at(Plucker).button.menu->stopAllActions();
    tools.pluckerHeld = 1;
    Plucker_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    liftTool(Plucker, board.pluckerOnLeg);
    liftTool(Plucker, board.pluckerOnScene);
}

void Limbwick_Phase1::BTN_ShowerAction(Object*) {
    // The shower's first steps cancel every timer (the thorns stop wiggling for good) around
    // the freeze.
    NUVTimer::NUVUnscheduleAllSelectors(this);
    BTN_DISBLE();
    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().NormalExpression();
    girl().HappyExpression();
    NUVSound::playEffect("ooohhh wow.m4a");
    if (!tools.showerDone)
        ToolMotion::showHint(board.hintIndicator, board.dirtMask->getPosition(), kDirtHint,
                             kLegSweep);
    // The drops dried by an earlier use come back; those still shown keep their state.
    Set_Water_Drop();
    for (int i = 0; i < 50; ++i) {
        Sprite* drop = board.waterDrop[i];
        if (drop->isVisible()) continue;
        SKLOG("%d", i);
        board.dropState[i] = DropState::kDry;
        drop->stopAllActions();
        drop->setScale(s);
        drop->setZOrder(15);
        drop->runAction(BoardMotion::drip(s));
    }
    tray.at(Shower).button.menu->stopAllActions();
    tools.showerHeld = 1;
    Shower_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    NUVSound::playEffect("Shower.m4a", true);
    liftTool(Shower, board.heldShower);
    board.showerSpray->setVisible(true);
    ToolMotion::park(board.showerSpray, kShowerSprayHome);
}

void Limbwick_Phase1::BTN_VaccumAction(Object*) {
    BTN_DISBLE();
    STOP_LEG_MOVEMENT();
    NUVSound::playEffect("oohhh man.m4a");
    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().ConfusedExpression();
    tools.vacuumCount = 0;
    NUVSound::playEffect("Vaccume.m4a", true);
    // Counted afresh every time: before any shower every drop still counts (and none can be
    // sucked, none being shown); after one, only the drops it revealed.
    for (int state : board.dropState)
        if (state == DropState::kShown) ++tools.vacuumCount;
    if (!tools.vacuumDone)
        ToolMotion::showHint(board.hintIndicator, board.dirtMask->getPosition(), kDirtHint,
                             kLegSweep);
    tray.at(Vacuum).button.menu->stopAllActions();
    tools.vacuumHeld = 1;
    Vaccum_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    liftTool(Vacuum, board.heldVacuum);
    board.vacuumNozzle->setVisible(false);
    ToolMotion::park(board.vacuumNozzle, kNozzleHome);
}

void Limbwick_Phase1::BTN_InjectionAction(Object*) {
    BTN_DISBLE();
    STOP_LEG_MOVEMENT();
    tools.syringeDocked = 0;
    for (int k = 1; k <= 3; ++k)
        if (!tools.woundDone[k]) board.injectionHint[k]->setVisible(true);
    tray.at(Injection).button.menu->stopAllActions();
    tools.injectionHeld = 1;
    Injection_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    NUVSound::playEffect("go gently.m4a");
    liftTool(Injection, board.heldSyringe);
}

void Limbwick_Phase1::BTN_StoneAction(Object*) {
    BTN_DISBLE();
    tools.stoneLoopOn = 0;
    tools.stoneHeld = 1;
    NUVTimer::NUVUnschedule(this, &Limbwick_Phase1::NormalExpression);
    girl().tiredExpression();
    if (!tools.stoneDone)
        ToolMotion::showHint(board.hintIndicator, board.bottomInjury->getPosition(), kStoneHint);
    tray.at(Stone).button.menu->stopAllActions();
    Stone_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    NUVSound::playEffect("rub it.m4a");
    liftTool(Stone, board.heldStone);
}

// --- page 2 -----------------------------------------------------------------------------------

void Limbwick_Phase1::BTN_IceAction(Object*) {
    BTN_DISBLE();
    tools.iceLoopsOn = 0;
    tools.fingerLoopsOn = 0;
    girl().HappyExpression();
    if (!tools.iceDone) {
        if (board.fingerInjury->getOpacity() != 0)
            ToolMotion::showHint(board.hintIndicator, board.fingerInjury->getPosition(), kIceHint);
        else if (board.swelling->getOpacity() != 0)
            ToolMotion::showHint(board.hintIndicator, board.swelling->getPosition(), kIceHint);
        STOP_LEG_MOVEMENT();
        START_LEG_MOVEMENT();
    }
    tray.at(Ice).button.menu->stopAllActions();
    tools.iceHeld = 1;
    Ice_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    liftTool(Ice, board.heldIce);
}

void Limbwick_Phase1::BTN_SprayAction(Object*) {
    BTN_DISBLE();
    girl().HappyExpression();
    tools.sprayPuffDue = 1;
    tools.sprayHeld = 1;
    // The spray's timer runs its delays on this button; stopping the button's actions after
    // the first puff (as every other pick-up does at this point) would end the timer at once
    // and the spray could never finish its scratches. The button is stopped before the timer
    // starts instead.
    tray.at(Spray).button.menu->stopAllActions();
    Spray_Close_Animation();
    Spray_Effect();
    Spray_Hint();
    NUVSound::playEffect("Button.m4a");
    NUVSound::playEffect("sprayVocal.m4a");
    liftTool(Spray, board.heldSpray);
    ToolMotion::park(board.sprayParticle, kSprayMistStart);
}

void Limbwick_Phase1::BTN_GermKillerAction(Object*) {
    BTN_DISBLE();
    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().sadExpression();
    tools.germKillerHeld = 1;
    tools.germKillerLoop = NUVSound::playEffect("germ remover.m4a", true);
    NUVSound::playEffect("think germs inside.m4a");
    if (!tools.germKillerDone) {
        for (int k = 1; k <= 3; ++k) {
            if (tools.germKilled[k]) continue;
            ToolMotion::showHint(board.hintIndicator, board.smallGerm[k]->getPosition(), kGermHint);
            break;
        }
    }
    tray.at(GermKiller).button.menu->stopAllActions();
    GermKiller_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    liftTool(GermKiller, board.heldGermKiller);
}

void Limbwick_Phase1::BTN_NeedleAction(Object*) {
    // Dim until the ice, the spray and the germ killer are done: then nothing happens.
    if (!(tools.sprayDone && tools.iceDone && tools.germKillerDone)) return;
    BTN_DISBLE();
    if (!tools.needleDone)
        ToolMotion::showHint(board.hintIndicator, board.smallCut->getPosition(), kCutHint);
    tray.at(Needle).button.menu->stopAllActions();
    tools.needleHeld = 1;
    Needle_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    liftTool(Needle, board.heldNeedle);
}

void Limbwick_Phase1::BTN_CottonAction(Object*) {
    if (!tools.needleDone) return;
    BTN_DISBLE();
    girl().HappyExpression();
    tools.cottonLoopOn[1] = tools.cottonLoopOn[2] = 0;
    tools.cottonGiggled = 0;
    if (!tools.cottonDone) {
        NUVSound::playEffect("its bleeding.m4a");
        if (board.cutBlood[1]->getOpacity() > 0)
            ToolMotion::showHint(board.hintIndicator, board.cutBlood[1]->getPosition(),
                                 kBloodHint1);
        else if (board.cutBlood[2]->getOpacity() > 0)
            ToolMotion::showHint(board.hintIndicator, board.cutBlood[2]->getPosition(),
                                 kBloodHint2);
    }
    tray.at(Cotton).button.menu->stopAllActions();
    tools.cottonHeld = 1;
    Cotton_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    liftTool(Cotton, board.heldCotton);
    liftTool(Cotton, board.cottonRed);
    board.cottonRed->setOpacity(0);
}

void Limbwick_Phase1::BTN_BandageAction(Object*) {
    if (tools.bandAidApplied) return;
    BTN_DISBLE();
    // Whether or not anything was done: the hint only needs the cut to be there.
    if (board.smallCut->isVisible())
        ToolMotion::showHint(board.hintIndicator, board.smallCut->getPosition(), kCutHint);
    tray.at(Bandage).button.menu->stopAllActions();
    tools.bandAidHeld = 1;
    Bandages_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    NUVSound::playEffect("bandageVocal.m4a");
    liftTool(Bandage, board.heldBandAid);
}

void Limbwick_Phase1::BTN_SisscerAction(Object*) {
    if (!tools.bandAidApplied) return;
    BTN_DISBLE();
    tools.scissorsHeld = 1;
    if (!tools.scissorsDone)
        ToolMotion::showHint(board.hintIndicator, board.smallCut->getPosition(), kScissorsHint,
                             kScissorsBob);
    tray.at(Scissors).button.menu->stopAllActions();
    Sisscer_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    liftTool(Scissors, board.heldScissors);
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
    hideTrayButton(Plucker);
}
void Limbwick_Phase1::Shower_Close_Animation() {
    hideTrayButton(Shower);
}
void Limbwick_Phase1::Vaccum_Close_Animation() {
    // The held vacuum lies on the leg layer, under the tray: its neighbours and the plate are
    // swapped for still copies on the leg layer that it covers (the foot stone is out of its
    // way).
    for (Button b : {Vacuum, Injection, Plucker, Shower}) hideTrayButton(b);
    board.toolPlate->setVisible(false);
    for (Sprite* copy : {board.toolPlateCopy, board.showerButtonCopy, board.pluckerButtonCopy,
                         board.injectionButtonCopy})
        copy->setVisible(true);
}
void Limbwick_Phase1::Injection_Close_Animation() {
    hideTrayButton(Injection);
}
void Limbwick_Phase1::Stone_Close_Animation() {
    hideTrayButton(Stone);
}
void Limbwick_Phase1::Ice_Close_Animation() {
    hideTrayButton(Ice);
}
void Limbwick_Phase1::Spray_Close_Animation() {
    hideTrayButton(Spray);
}
void Limbwick_Phase1::GermKiller_Close_Animation() {
    hideTrayButton(GermKiller);
}
void Limbwick_Phase1::Needle_Close_Animation() {
    hideTrayButton(Needle);
}
void Limbwick_Phase1::Cotton_Close_Animation() {
    hideTrayButton(Cotton);
}
void Limbwick_Phase1::Bandages_Close_Animation() {
    hideTrayButton(Bandage);
}
void Limbwick_Phase1::Sisscer_Close_Animation() {
    hideTrayButton(Scissors);
}

void Limbwick_Phase1::Plucker_Open_Animation() {
    reopen(Plucker);
}
void Limbwick_Phase1::Shower_Open_Animation() {
    reopen(Shower);
    girl().NormalExpression();
}
void Limbwick_Phase1::Vaccum_Open_Animation() {
    for (Button b : {Vacuum, Injection, Plucker, Shower}) showTrayButton(b);
    board.toolPlate->setVisible(true);
    for (Sprite* copy : {board.toolPlateCopy, board.showerButtonCopy, board.pluckerButtonCopy,
                         board.injectionButtonCopy})
        copy->setVisible(false);
    BTN_ENABLE();
    girl().NormalExpression();
    START_LEG_MOVEMENT();
    NUVSound::playEffect("palce back all tools sound.m4a");
}
void Limbwick_Phase1::Injection_Open_Animation() {
    reopen(Injection);
}
void Limbwick_Phase1::Stone_Open_Animation() {
    reopen(Stone);
}
void Limbwick_Phase1::Ice_Open_Animation() {
    reopen(Ice);
}
void Limbwick_Phase1::Spray_Open_Animation() {
    reopen(Spray);
}
void Limbwick_Phase1::GermKiller_Open_Animation() {
    reopen(GermKiller);
}
void Limbwick_Phase1::Needle_Open_Animation() {
    reopen(Needle);
}
void Limbwick_Phase1::Cotton_Open_Animation() {
    reopen(Cotton);
}
void Limbwick_Phase1::Bandages_Open_Animation() {
    showTrayButton(Bandage);
    NUVSound::playEffect("palce back all tools sound.m4a");
    // After the drop on the cut the frame stays frozen until the band-aid's flow ends.
    if (!tools.bandAidPlaced) BTN_ENABLE();
}
void Limbwick_Phase1::Sisscer_Open_Animation() {
    reopen(Scissors);
}
