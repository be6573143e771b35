// The second treatment scene's tools: the tray buttons' pick-ups, the two pick-ups from the
// board, the put-back in the scene's own order and the tray buttons' hide and show.

#include "phase2/Limbwick_Phase2.hpp"

#include "kit/NUVActions.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/BoardMotion.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/Layer.hpp"
#include "stagekit/Log.hpp"
#include "stagekit/Menu.hpp"
#include "stagekit/MenuItem.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"

using namespace stagekit;

namespace {

using canvas::s;
using canvas::sx;
using canvas::sy;

constexpr Vec2 kMean{s, s};
constexpr Vec2 kAxes{sx, sy};

// Where each held tool pops up and glides back to (canvas).
constexpr Vec2 kIceHome{100, 50};
constexpr Vec2 kScissorsHome{250, 80};
constexpr float kTubeHomeY = 50;
constexpr Vec2 kSprayHome{525, 80};
constexpr Vec2 kSprayParticleAt{597, 188};
constexpr Vec2 kCottonHome{675, 50};
constexpr Vec2 kShowerHome{100, 80};
constexpr Vec2 kShowerSprayHome{198, 105};
constexpr Vec2 kVacuumHome{250, 80};
constexpr Vec2 kNozzleHome{310, 120};
constexpr Vec2 kBandAidHome{400, 75};
constexpr Vec2 kSyringeHome{525, 80};
constexpr Vec2 kGermKillerHome{650, 80};
constexpr Vec2 kKnifeHome{100, 50};
constexpr Vec2 kBeltHome{400, 50};
constexpr Vec2 kRollRest{150, 300};
// The roll's own pop when it is picked, in multiples of s, and its size at rest.
constexpr float kRollPop[4] = {0.8f, 0.5f, 0.6f, 0.5f};
constexpr float kRollPopTime[4] = {0.15f, 0.15f, 0.1f, 0.1f};
constexpr float kRollRestScale = 0.5f;

// The hint's offsets from its targets (canvas).
constexpr Vec2 kFingerHint{75, 0};
constexpr Vec2 kSwellingHint{80, 0};
constexpr Vec2 kHairHint{100, 20};
constexpr Vec2 kCreamHint{100, 0};
constexpr Vec2 kScratchHint{50, 0};
constexpr Vec2 kStainHint{150, 0};
constexpr Vec2 kDirtHint{220, 200};
constexpr Vec2 kCutHint{70, 0};
constexpr Vec2 kGermHint{50, -5};
constexpr Vec2 kPusHint{60, -20};
constexpr Vec2 kPlasterHint{130, 0};
constexpr Vec2 kRollHint{70, 0};
// The shower and the vacuum sweep the hint down the leg and back; the knife's bobs up and
// down over the pus.
constexpr HintBob kSweep = HintBob::sweep(500);
constexpr HintBob kPusBob{{0, 40}, 0.5f, {0, -40}, 0.5f};

// A scratch is still worth spraying above this opacity.
constexpr float kScratchHintOpacity = 50;
// The used cotton is soiled above this opacity of its red overlay, and goes to the dish.
constexpr float kSoiledOpacity = 30;
// The soiled cotton and the dish: to the left edge in 0.5 s, then off the window in 1 s.
constexpr Vec2 kCottonEdge{152, 302};
constexpr Vec2 kDishEdge{110, 300};
constexpr float kOffBy = -240;
constexpr float kSoiledOpenDelay = 1.5f;
// The tube glides home turned on its side.
constexpr float kTubeHomeTurn = -100;
// Far points: the usual parking point, the far canvas point, the knife box's own, and raw
// design points for the shower's and the vacuum's boxes.
constexpr Vec2 kKnifeBoxParked{3333, 3333};
constexpr Vec2 kVacuumBoxAway{10000, 1000};

constexpr int kDropZ = 15;

} // namespace

// --- helpers ----------------------------------------------------------------------------------

void Limbwick_Phase2::hideButton(Button b) {
    tray.at(b).button.menu->setVisible(false);
}

void Limbwick_Phase2::showButton(Button b) {
    tray.at(b).button.menu->setVisible(true);
}

void Limbwick_Phase2::openTool(Button b, bool chime) {
    showButton(b);
    BTN_ENABLE();
    if (chime) NUVSound::playEffect("palce back all tools sound.m4a");
}

void Limbwick_Phase2::resetLeg() {
    legLayer->stopAllActions();
    legLayer->setScale(1);
    legLayer->setRotation(0);
}

void Limbwick_Phase2::swayLegInPlace() {
    resetLeg();
    LegMotion::sway(legLayer);
}

void Limbwick_Phase2::face(void (PatientRig::*expression)()) {
    if (PatientRig* rig = patientRig()) (rig->*expression)();
}

namespace {
// Stops a tray button's own actions (a pending spray puff runs on the spray's).
void stopButton(const TreatmentTray& tray, int b) {
    tray.at(static_cast<std::size_t>(b)).button.menu->stopAllActions();
}
} // namespace

// --- pick-ups ---------------------------------------------------------------------------------

void Limbwick_Phase2::BTN_IceAction(Object*) {
    BTN_DISBLE();
    face(&PatientRig::HappyExpression);
    tools.fingerLoopsOn = 0;
    tools.iceLoopsOn = 0;
    if (!tools.iceDone) {
        if (NUVImage::fetchAlpha(board.redFinger) > 0)
            ToolMotion::showHint(board.hintIndicator, board.redFinger->getPosition(), kFingerHint);
        else if (NUVImage::fetchAlpha(board.swelling) > 0)
            ToolMotion::showHint(board.hintIndicator, board.swelling->getPosition(), kSwellingHint);
    }
    stopButton(tray, Ice);
    tools.iceHeld = 1;
    Ice_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldIce, kIceHome, kMean);
}

void Limbwick_Phase2::BTN_SisscerAction(Object*) {
    BTN_DISBLE();
    resetLeg();
    stopButton(tray, Scissors);
    tools.scissorsHeld = 1;
    Sisscer_Close_Animation();
    Sisscer_Hint_Action();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldScissors, kScissorsHome, kMean);
}

void Limbwick_Phase2::BTN_TubeAction(Object*) {
    // On the thumb the tube waits until the knife has opened it.
    if (toolPage == 3 && !tools.knifeDone) return;
    BTN_DISBLE();
    NUVSound::playEffect("Button.m4a");
    tools.tubeHeld = 1;
    Tube_Close_Animation();
    tubeHint();
    resetLeg();
    board.heldTube->setRotation(0);
    ToolMotion::pickUp(board.heldTube, {tubeHomeX, kTubeHomeY}, kMean);
}

void Limbwick_Phase2::tubeHint() {
    if (!tools.legMarksDone) {
        for (int k = 3; k >= 1; --k) {
            if (tools.creamMarkDone[k]) continue;
            ToolMotion::showHint(board.hintIndicator, board.creamMark[k]->getPosition(),
                                 kCreamHint);
            return;
        }
        return;
    }
    if (toolPage == 3 && !tools.thumbCreamed && tools.knifeDone)
        ToolMotion::showHint(board.hintIndicator, board.stitchesOnThumb->getPosition(), kCreamHint);
}

void Limbwick_Phase2::BTN_SprayAction(Object*) {
    BTN_DISBLE();
    tools.sprayPuffDue = 1;
    // Also cancels a puff still pending from an earlier hold.
    stopButton(tray, Spray);
    tools.sprayHeld = 1;
    Spray_Close_Animation();
    Spray_Effect();
    face(&PatientRig::HappyExpression);
    Spray_Hint();
    NUVSound::playEffect("Button.m4a");
    NUVSound::playEffect("sprayVocal.m4a");
    ToolMotion::park(board.sprayParticle, kSprayParticleAt);
    ToolMotion::pickUp(board.heldSpray, kSprayHome, kAxes);
}

void Limbwick_Phase2::BTN_CottonAction(Object*) {
    BTN_DISBLE();
    face(&PatientRig::HappyExpression);
    tools.cottonLoopOn = 0;
    tools.cottonGiggled = 0;
    if (!tools.cottonDone) {
        board.hintIndicator->setVisible(true);
        if (NUVImage::fetchAlpha(board.cottonStain) > 0)
            ToolMotion::showHint(board.hintIndicator, board.cottonStain->getPosition(), kStainHint);
    }
    stopButton(tray, Cotton);
    tools.cottonHeld = 1;
    Cotton_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldCotton, kCottonHome, kMean);
    NUVImage::applyAlpha(board.cottonRed, 0);
    ToolMotion::pickUp(board.cottonRed, kCottonHome, kMean);
}

void Limbwick_Phase2::BTN_ShowerAction(Object*) {
    BTN_DISBLE();
    face(&PatientRig::NormalExpression);
    face(&PatientRig::HappyExpression);
    NUVSound::playEffect("ooohhh wow.m4a");
    NUVSound::playEffect("Shower.m4a", true);
    if (!tools.showerDone)
        ToolMotion::showHint(board.hintIndicator, board.dirtMask->getPosition(), kDirtHint, kSweep);
    Set_Water_Drop();
    // Every drop not showing dries: the shower's water shows it again.
    for (int i = 0; i < 50; ++i) {
        Sprite* drop = board.waterDrop[i];
        if (drop->isVisible()) continue;
        SKLOG("%d", i);
        board.dropState[i] = DropState::kDry;
        drop->stopAllActions();
        drop->setScale(s);
        drop->setZOrder(kDropZ);
        drop->runAction(BoardMotion::drip(s));
    }
    stopButton(tray, Shower);
    tools.showerHeld = 1;
    Shower_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    board.heldShower->setVisible(true);
    board.showerSpray->setVisible(true);
    ToolMotion::park(board.heldShower, kShowerHome);
    ToolMotion::park(board.showerSpray, kShowerSprayHome);
    ToolMotion::pickUp(board.heldShower, kShowerHome, kAxes);
}

void Limbwick_Phase2::BTN_VaccumAction(Object*) {
    BTN_DISBLE();
    NUVSound::playEffect("Vaccume.m4a", true);
    resetLeg();
    NUVSound::playEffect("oohhh man.m4a");
    face(&PatientRig::ConfusedExpression);
    tools.vacuumCount = 0;
    for (int i = 0; i < 50; ++i)
        if (board.dropState[i] == DropState::kShown) ++tools.vacuumCount;
    if (!tools.vacuumDone)
        ToolMotion::showHint(board.hintIndicator, board.dirtMask->getPosition(), kDirtHint, kSweep);
    stopButton(tray, Vacuum);
    tools.vacuumHeld = 1;
    Vaccum_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    board.vacuumNozzle->setVisible(false);
    ToolMotion::park(board.vacuumNozzle, kNozzleHome);
    ToolMotion::pickUp(board.heldVacuum, kVacuumHome, kAxes);
}

void Limbwick_Phase2::BTN_BandageAction(Object*) {
    BTN_DISBLE();
    // The cut nearest the top first; none left: no hint.
    for (int k = 2; k >= 0; --k) {
        if (!board.bandageCut[k]->isVisible()) continue;
        ToolMotion::showHint(board.hintIndicator, board.bandageCut[k]->getPosition(), kCutHint);
        break;
    }
    stopButton(tray, Bandage);
    tools.bandAidHeld = 1;
    Bandages_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    NUVSound::playEffect("bandageVocal.m4a");
    ToolMotion::pickUp(board.heldBandAid, kBandAidHome, kMean);
}

void Limbwick_Phase2::BTN_InjectionAction(Object*) {
    BTN_DISBLE();
    resetLeg();
    tools.syringeDocked = 0;
    if (!tools.syringeUsed) {
        board.injectionHint->setVisible(true);
        NUVSound::playEffect("go gently.m4a");
    }
    stopButton(tray, Injection);
    tools.injectionHeld = 1;
    Injection_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldSyringe, kSyringeHome, kAxes);
}

void Limbwick_Phase2::BTN_GermKillerAction(Object*) {
    BTN_DISBLE();
    face(&PatientRig::sadExpression);
    tools.germRemoverId = NUVSound::playEffect("germ remover.m4a", true);
    stopButton(tray, GermKiller);
    tools.germKillerHeld = 1;
    GermKiller_Close_Animation();
    if (!tools.germKillerDone) {
        NUVSound::playEffect("think germs inside.m4a");
        board.hintIndicator->setVisible(true);
        const int alive = !tools.germKilled[1] ? 1 : (!tools.germKilled[3] ? 3 : 0);
        if (alive)
            ToolMotion::showHint(board.hintIndicator, board.smallGerm[alive]->getPosition(),
                                 kGermHint);
    }
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldGermKiller, kGermKillerHome, kAxes);
}

void Limbwick_Phase2::BTN_PluckerAction(Object*) {
    BTN_DISBLE();
    board.knifeSoundGate = 0;
    if (!tools.knifeDone)
        ToolMotion::showHint(board.hintIndicator, board.pus->getPosition(), kPusHint, kPusBob);
    NUVTimer::NUVUnscheduleAllSelectors(this);
    face(&PatientRig::NormalExpression);
    stopButton(tray, Knife);
    tools.knifeHeld = 1;
    Plucker_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldKnife, kKnifeHome, kAxes);
}

void Limbwick_Phase2::BTN_BeltAction(Object*) {
    if (tools.beltDone || !tools.thumbCreamed || !tools.stitchesPlaced) return;
    BTN_DISBLE();
    NUVSound::playEffect("bandageVocal.m4a");
    NUVTimer::NUVUnscheduleAllSelectors(this);
    face(&PatientRig::NormalExpression);
    ToolMotion::showHint(board.hintIndicator, board.thumbPlaster->getPosition(), kPlasterHint);
    stopButton(tray, Belt);
    tools.beltHeld = 1;
    Belt_Close_Animation();
    NUVSound::playEffect("Button.m4a");
    ToolMotion::pickUp(board.heldBelt, kBeltHome, kMean);
}

void Limbwick_Phase2::BTN_XrayAction(Object*) {
    xray.BTN_XrayAction();
}

bool Limbwick_Phase2::pickStitches(Vec2 p) {
    if (!board.stitches->boundingBox().containsPoint(p)) return false;
    if (tools.stitchesPlaced || !tools.thumbCreamed) return false;
    NUVSound::playEffect("Button.m4a");
    tools.stitchesHeld = 1;
    return true;
}

bool Limbwick_Phase2::pickRoll(Vec2 p) {
    if (!board.plasterRoll->boundingBox().containsPoint(p) || designerOpen()) return false;
    // Once on the leg the roll is done with; and it is never picked over a frozen frame (it
    // would freeze it a second time and give it back at its put-back).
    if (tools.rollDone || frameFrozen()) return false;
    BTN_DISBLE();
    if (!tools.rollDone)
        ToolMotion::showHint(board.hintIndicator, board.rollTarget->getPosition(), kRollHint);
    tools.rollHeld = 1;
    NUVSound::playEffect("Button.m4a");
    Sprite* roll = board.plasterRoll;
    roll->stopAllActions();
    ToolMotion::park(roll, kRollRest);
    roll->runAction(NUVSequence::applySequence(
        NUVScaleTo::applyScale(kRollPopTime[0], kRollPop[0] * s),
        NUVScaleTo::applyScale(kRollPopTime[1], kRollPop[1] * s),
        NUVScaleTo::applyScale(kRollPopTime[2], kRollPop[2] * s),
        NUVScaleTo::applyScale(kRollPopTime[3], kRollPop[3] * s), nullptr));
    return true;
}

void Limbwick_Phase2::Sisscer_Hint_Action() {
    if (tools.scissorsDone) return;
    for (int k = 4; k >= 1; --k) {
        if (!board.nailHair[k]->isVisible()) continue;
        ToolMotion::showHint(board.hintIndicator, board.nailHair[k]->getPosition(), kHairHint);
        return;
    }
}

void Limbwick_Phase2::Spray_Hint() {
    Sprite* hint = board.hintIndicator;
    hint->stopAllActions();
    for (Sprite* scratch : board.sprayScratch) {
        if (NUVImage::fetchAlpha(scratch) <= kScratchHintOpacity) continue;
        hint->setVisible(true);
        const Vec2 at = scratch->getPosition();
        hint->setPosition({at.x + sx * kScratchHint.x, at.y + sy * kScratchHint.y});
        break;
    }
    ToolMotion::bob(hint);
}

// --- the tray buttons' hide and show ----------------------------------------------------------

void Limbwick_Phase2::Ice_Close_Animation() {
    hideButton(Ice);
}
void Limbwick_Phase2::Sisscer_Close_Animation() {
    hideButton(Scissors);
}
void Limbwick_Phase2::Tube_Close_Animation() {
    hideButton(Tube);
}
void Limbwick_Phase2::Spray_Close_Animation() {
    hideButton(Spray);
}
void Limbwick_Phase2::Cotton_Close_Animation() {
    hideButton(Cotton);
}
void Limbwick_Phase2::Shower_Close_Animation() {
    hideButton(Shower);
}
void Limbwick_Phase2::Vaccum_Close_Animation() {
    hideButton(Vacuum);
    hideButton(Shower);
    hideButton(Bandage);
    board.toolPlate->setVisible(false);
    board.toolPlateCopy->setVisible(true);
    board.showerButtonCopy->setVisible(true);
    board.bandageButtonCopy->setVisible(true);
}
void Limbwick_Phase2::Bandages_Close_Animation() {
    hideButton(Bandage);
}
void Limbwick_Phase2::Injection_Close_Animation() {
    hideButton(Injection);
}
void Limbwick_Phase2::GermKiller_Close_Animation() {
    hideButton(GermKiller);
}
void Limbwick_Phase2::Plucker_Close_Animation() {
    hideButton(Knife);
}
void Limbwick_Phase2::Belt_Close_Animation() {
    hideButton(Belt);
}

void Limbwick_Phase2::Ice_Open_Animation() {
    openTool(Ice);
}
void Limbwick_Phase2::Sisscer_Open_Animation() {
    openTool(Scissors);
}
void Limbwick_Phase2::Tube_Open_Animation() {
    openTool(Tube);
}
void Limbwick_Phase2::Spray_Open_Animation() {
    openTool(Spray);
}
void Limbwick_Phase2::Cotton_Open_Animation() {
    openTool(Cotton, false);
}
void Limbwick_Phase2::Shower_Open_Animation() {
    openTool(Shower);
    face(&PatientRig::NormalExpression);
}
void Limbwick_Phase2::Vaccum_Open_Animation() {
    showButton(Vacuum);
    showButton(Bandage);
    showButton(Shower);
    board.toolPlate->setVisible(true);
    board.toolPlateCopy->setVisible(false);
    board.showerButtonCopy->setVisible(false);
    board.bandageButtonCopy->setVisible(false);
    BTN_ENABLE();
    face(&PatientRig::NormalExpression);
    swayLegInPlace();
    NUVSound::playEffect("palce back all tools sound.m4a");
}
void Limbwick_Phase2::Bandages_Open_Animation() {
    showButton(Bandage);
    // While a cut waits for the picker's choice the exchange keeps the frame frozen.
    if (!bandAid.anyPending()) BTN_ENABLE();
    NUVSound::playEffect("palce back all tools sound.m4a");
}
void Limbwick_Phase2::Injection_Open_Animation() {
    if (tools.injectionDone) {
        const ItemMenu& button = tray.at(Injection).button;
        NUVButtonImage::changeNormalImage(button.item, "BTN_Injection.png");
        NUVButtonImage::changeSelectedImage(button.item, "BTN_Injection.png");
        face(&PatientRig::NormalExpression);
    }
    openTool(Injection);
}
void Limbwick_Phase2::GermKiller_Open_Animation() {
    openTool(GermKiller);
}
void Limbwick_Phase2::Plucker_Open_Animation() {
    openTool(Knife);
}
void Limbwick_Phase2::Belt_Open_Animation() {
    showButton(Belt);
    if (!designerOpen()) BTN_ENABLE();
    face(&PatientRig::NormalExpression);
    NUVSound::playEffect("palce back all tools sound.m4a");
}

// --- put-back ---------------------------------------------------------------------------------

void Limbwick_Phase2::stopIceLoops(Phase2Tools::Flag& on, unsigned* ids) {
    if (!on) return;
    on = 0;
    NUVSound::stopEffect(ids[0]);
    NUVSound::stopEffect(ids[1]);
    STOP_LEG_MOVEMENT();
}

void Limbwick_Phase2::Reset_Flag() {
    Phase2Tools& t = tools;
    Phase2Board& b = board;
    Sprite* hint = b.hintIndicator;
    using P2 = Limbwick_Phase2;
    const float later = ToolMotion::kGlideTime;
    if (t.iceHeld) {
        if (t.fingerLoopsOn) {
            t.fingerLoopsOn = 0;
            NUVSound::stopEffect(t.fingerLoopIds[0]);
            NUVSound::stopEffect(t.fingerLoopIds[1]);
        }
        if (t.iceLoopsOn) {
            t.iceLoopsOn = 0;
            NUVSound::stopEffect(t.iceLoopIds[0]);
            NUVSound::stopEffect(t.iceLoopIds[1]);
        }
        face(&PatientRig::NormalExpression);
        START_LEG_MOVEMENT();
        t.iceHeld = 0;
        ToolMotion::hideHint(hint);
        ToolMotion::glideHomeThen(b.heldIce, kIceHome, later, this, &P2::Ice_Open_Animation);
    }
    if (t.scissorsHeld) {
        swayLegInPlace();
        NUVTimer::NUVUnscheduleAllSelectors(this);
        face(&PatientRig::NormalExpression);
        t.scissorsHeld = 0;
        ToolMotion::hideHint(hint);
        ToolMotion::park(b.scissorsBox, ToolMotion::kFarCanvas);
        ToolMotion::glideHomeThen(b.heldScissors, kScissorsHome, later, this,
                                  &P2::Sisscer_Open_Animation);
    }
    // The designer's knife (it goes back only while its knife mode is on; the board stays).
    if (designer) designer->resetKnife();
    if (t.tubeHeld) {
        t.tubeHeld = 0;
        ToolMotion::hideHint(hint);
        swayLegInPlace();
        face(&PatientRig::NormalExpression);
        ToolMotion::park(b.tubeBox);
        Sprite* tube = b.heldTube;
        tube->stopAllActions();
        const Vec2 home = canvas::toDesign(tubeHomeX, kTubeHomeY);
        tube->runAction(NUVSequence::applySequence(
            NUVSpawn::applySpawn(NUVMoveTo::applyMove(later, home.x, home.y),
                                 RotateTo::create(later, kTubeHomeTurn), nullptr),
            NUVHide::create(), nullptr));
        ToolMotion::callAfter(tube, later, CallFunc::create(this, &P2::Tube_Open_Animation));
    }
    if (t.sprayHeld) {
        t.sprayHeld = 0;
        ToolMotion::hideHint(hint);
        face(&PatientRig::NormalExpression);
        ToolMotion::park(b.sprayParticle, ToolMotion::kFarCanvas);
        ToolMotion::park(b.sprayBox, ToolMotion::kFarCanvas);
        ToolMotion::glideHomeThen(b.heldSpray, kSprayHome, later, this, &P2::Spray_Open_Animation);
    }
    if (t.cottonHeld) {
        t.cottonHeld = 0;
        ToolMotion::hideHint(hint);
        if (t.cottonLoopOn) {
            t.cottonLoopOn = 0;
            NUVSound::stopEffect(t.cottonLoopId);
        }
        face(&PatientRig::NormalExpression);
        ToolMotion::park(b.cottonBox, ToolMotion::kFarCanvas);
        if (NUVImage::fetchAlpha(b.cottonRed) > kSoiledOpacity) {
            // The soiled cotton rides off on the dish (and stays where it went, in view of
            // nobody).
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
                                  CallFunc::create(this, &P2::Cotton_Open_Animation));
        } else {
            ToolMotion::glideHome(b.cottonRed, kCottonHome);
            ToolMotion::glideHomeThen(b.heldCotton, kCottonHome, later, this,
                                      &P2::Cotton_Open_Animation);
        }
    }
    if (t.showerHeld) {
        t.showerHeld = 0;
        ToolMotion::hideHint(hint);
        NUVSound::stopAllEffects();
        face(&PatientRig::sadExpression);
        ToolMotion::parkDesign(b.showerBox);
        ToolMotion::glideHome(b.showerSpray, kShowerSprayHome);
        ToolMotion::glideHomeThen(b.heldShower, kShowerHome, later, this,
                                  &P2::Shower_Open_Animation);
    }
    if (t.vacuumHeld) {
        t.vacuumHeld = 0;
        ToolMotion::hideHint(hint);
        NUVSound::stopAllEffects();
        face(&PatientRig::HappyExpression);
        for (int g : {1, 3}) {
            b.smallGerm[g]->stopAllActions();
            b.smallGerm[g]->setPosition(b.smallGermHome[g]);
            b.smallGerm[g]->setRotation(0);
        }
        rockGerms();
        ToolMotion::park(b.vacuumParticle, ToolMotion::kFarCanvas);
        ToolMotion::glideHome(b.heldVacuum, kVacuumHome);
        ToolMotion::parkDesign(b.vacuumBox, kVacuumBoxAway);
        ToolMotion::glideHomeThen(b.vacuumNozzle, kNozzleHome, later, this,
                                  &P2::Vaccum_Open_Animation);
    }
    if (t.bandAidHeld) {
        t.bandAidHeld = 0;
        ToolMotion::hideHint(hint);
        ToolMotion::glideHomeThen(b.heldBandAid, kBandAidHome, later, this,
                                  &P2::Bandages_Open_Animation);
    }
    if (t.injectionHeld) {
        t.injectionHeld = 0;
        b.injectionHint->setVisible(false);
        NUVTimer::NUVUnscheduleAllSelectors(this);
        ToolMotion::glideHomeThen(b.heldSyringe, kSyringeHome, later, this,
                                  &P2::Injection_Open_Animation);
    }
    if (t.germKillerHeld) {
        NUVSound::stopEffect(t.germRemoverId);
        t.germKillerHeld = 0;
        ToolMotion::hideHint(hint);
        NUVTimer::NUVUnscheduleAllSelectors(this);
        face(&PatientRig::NormalExpression);
        ToolMotion::park(b.germKillerParticle, ToolMotion::kFarCanvas);
        ToolMotion::park(b.germKillerBox, ToolMotion::kFarCanvas);
        ToolMotion::glideHomeThen(b.heldGermKiller, kGermKillerHome, later, this,
                                  &P2::GermKiller_Open_Animation);
    }
    if (t.knifeHeld) {
        t.knifeHeld = 0;
        ToolMotion::hideHint(hint);
        face(&PatientRig::NormalExpression);
        ToolMotion::park(b.knifeBox, kKnifeBoxParked);
        ToolMotion::glideHomeThen(b.heldKnife, kKnifeHome, later, this,
                                  &P2::Plucker_Open_Animation);
    }
    if (t.beltHeld) {
        t.beltHeld = 0;
        ToolMotion::hideHint(hint);
        ToolMotion::glideHomeThen(b.heldBelt, kBeltHome, later, this, &P2::Belt_Open_Animation);
    }
    if (t.rollHeld) {
        t.rollHeld = 0;
        ToolMotion::hideHint(hint);
        BTN_ENABLE();
        // A roll put on the leg stays parked out of sight.
        if (!t.rollDone) {
            Sprite* roll = b.plasterRoll;
            roll->setScaleX(kRollRestScale * sx);
            roll->setScaleY(kRollRestScale * sy);
            roll->stopAllActions();
            const Vec2 rest = canvas::toDesign(kRollRest.x, kRollRest.y);
            roll->runAction(NUVMoveTo::applyMove(later, rest.x, rest.y));
        }
    }
}
