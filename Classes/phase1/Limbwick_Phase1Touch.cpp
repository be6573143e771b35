// The first treatment scene's touch handlers. A tool is picked up when the finger goes down on
// its tray button (a began-menu that lets the touch through); the same touch's moves reach
// the dispatcher here, whose block for each tool state drags the held sprite and works on the
// board in fixed steps per move. The release puts the held tools back.
//
// Offsets from the finger and thresholds are canvas units, converted per axis. Boxes of the
// leg layer's sprites and the scene's are compared as they are: the leg rests while a tool
// works.

#include "phase1/Limbwick_Phase1.hpp"
#include "phase1/Phase1Places.hpp"

#include "kit/CanvasGeometry.hpp"
#include "kit/NUVActionEffects.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/Log.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"
#include "stagekit/Touch.hpp"

using namespace stagekit;

namespace {

using canvas::s;
using canvas::sx;
using canvas::sy;
using namespace phase1;
using canvas::offset;
using hit::contains;
using hit::meets;

// Each move over the injury rubs or cools it this much (opacity, scale).
constexpr int kOpacityStep = 3;
constexpr float kSwellingStep = 0.01f;
// The cotton takes 6 opacity of blood per move and turns 6 redder, up to nearly full; a blood
// at 30 or less is wiped away at once.
constexpr int kCottonStep = 6;
constexpr int kCottonUsedUp = 30;
constexpr int kCottonFull = 250;

// The ice's shiver of the leg while it cools.
Action* shiver() {
    return NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
        NUVMoveBy::applyMove(0.05f, 5 * sx, 0), NUVMoveBy::applyMove(0.05f, -5 * sx, 0), nullptr));
}

// The germ killer's blast tints, and the germ the hint moves to after each kill (in order of
// preference).
struct GermAfterKill {
    Color3B tint;
    int next[2];
};
constexpr GermAfterKill kAfterKill[] = {
    {{138, 127, 137}, {3, 2}},
    {{83, 126, 65}, {1, 3}},
    {{157, 217, 52}, {1, 2}},
};

// The hint's bobs of the plucker and the syringe.
constexpr HintBob kGripBob{{0, 50}, 0.5f, {0, -50}, 0.5f};
constexpr HintBob kDishBob{{-30, 0}, 0.5f, {30, 0}, 0.5f};
constexpr HintBob kPlungerBob{{40, -40}, 1, {-40, 40}, 0.5f};

} // namespace

// --- the handlers -----------------------------------------------------------------------------

void Limbwick_Phase1::xtTouchesBegan(const TouchSet& touches, Event*) {
    const Touch* touch = touches.any();
    if (!touch) return;
    touchPoint = convertToNodeSpace(touch->getLocation());
    girl().fun_eyeRotateInit();
    girl().fun_faceRotateInit();
}

void Limbwick_Phase1::xtTouchesMoved(const TouchSet& touches, Event*) {
    const Touch* touch = touches.any();
    if (!touch) return;
    touchPoint = touch->getLocation();
    girl().fun_eyeRotateStart();
    girl().fun_faceRotateStart();
    // The close-up's block runs first; the tool blocks still run after it.
    if (stitchingOpen()) moveCloseUp();
    // One block per tool state, in this order; several may run in one move.
    if (tools.stoneHeld) moveStone();
    if (tools.pluckerHeld) searchThorn();
    if (tools.showerHeld) moveShower();
    if (tools.vacuumHeld) moveVacuum();
    if (tools.injectionHeld) moveSyringe();
    if (tools.syringeDocked && !pushPlunger(*touch)) return;
    if (board.thornHeld[tools.grabbedThorn]) pullThorn(*touch);
    if (tools.thornCarried) carryThorn();
    if (tools.iceHeld) moveIce();
    if (tools.sprayHeld) moveSpray();
    if (tools.germKillerHeld) moveGermKiller();
    if (tools.needleHeld) moveNeedle();
    if (tools.cottonHeld) moveCotton();
    if (tools.scissorsHeld) moveScissors();
    if (tools.bandAidHeld) moveBandAid();
}

void Limbwick_Phase1::xtTouchesEnded(const TouchSet& touches, Event*) {
    if (const Touch* touch = touches.any()) touchPoint = touch->getLocation();
    SKLOG(" X : %.3f    Y: %.3f  ", touchPoint.x, touchPoint.y);
    girl().fun_eyeRotateStop();
    girl().fun_faceRotateStop();
    Reset_Flag();
}

// --- page 1 -----------------------------------------------------------------------------------

void Limbwick_Phase1::moveStone() {
    board.heldStone->setPosition(touchPoint);
    if (!contains(board.bottomInjury, board.heldStone)) {
        ToolMotion::park(board.stoneFoam);
        if (tools.stoneLoopOn) {
            tools.stoneLoopOn = 0;
            NUVSound::stopEffect(tools.stoneLoop);
        }
        return;
    }
    if (tools.stoneDone) return;
    Sprite* injury = board.bottomInjury;
    if (injury->getOpacity() > 0) {
        injury->setOpacity(static_cast<std::uint8_t>(injury->getOpacity() - kOpacityStep));
        board.stoneFoam->setPosition(touchPoint);
        if (!tools.stoneLoopOn) {
            tools.stoneLoopOn = 1;
            tools.stoneLoop = NUVSound::playEffect("stone.m4a", true);
        }
        return;
    }
    if (tools.stoneLoopOn) {
        tools.stoneLoopOn = 0;
        NUVSound::stopEffect(tools.stoneLoop);
    }
    ToolMotion::park(board.stoneFoam);
    completeTask(tools.stoneDone, 1, injury->getPosition(), 49);
    girl().HappyExpression();
    scheduleNormalExpressionOnce(1.0f);
}

void Limbwick_Phase1::searchThorn() {
    board.pluckerOnLeg->setPosition(touchPoint);
    board.pluckerOnScene->setPosition(touchPoint);
    board.pluckerTip->setPosition(offset(touchPoint, kPluckerTip));
    for (int k : {1, 0, 2}) {
        Sprite* thorn = board.thorn[k];
        if (board.thornState[k] == ThornState::kOut || !meets(thorn, board.pluckerTip)) continue;
        tools.pluckerHeld = 0;
        ToolMotion::showHint(board.hintIndicator, thorn->getPosition(), kGrippedHint, kGripBob);
        board.hintIndicator->setRotation(90);
        board.pluckerOnScene->setVisible(false);
        board.pluckerOnLeg->setPosition(offset(thorn->getPosition(), kGripPlucker));
        ToolMotion::parkDesign(board.pluckerTip);
        NUVImage::imageChange(board.pluckerOnLeg, "Move_Plucker2.png");
        thorn->stopAllActions();
        thorn->setRotation(0);
        board.pluckerOnLeg->setZOrder(19);
        board.pluckerOverlayOnLeg->setVisible(true);
        board.pluckerOverlayOnLeg->setZOrder(100);
        board.pluckerOverlayOnLeg->setPosition(board.pluckerOnLeg->getPosition());
        tools.grabbedThorn = k;
        board.thornHeld[k] = 1;
        board.thornState[k] = ThornState::kGripped;
        board.pullState = PullState::kGripping;
        return;
    }
}

void Limbwick_Phase1::moveShower() {
    if (touchPoint.y > kShowerTop * sy) {
        const Vec2 box{touchPoint.x + kShowerBox.x * sx, kShowerBoxTop * sy};
        board.showerBox->setPosition(box);
        board.heldShower->setPosition({touchPoint.x, kShowerTop * sy});
        board.showerSpray->setPosition(box);
    } else {
        board.heldShower->setPosition(touchPoint);
        board.showerBox->setPosition(offset(touchPoint, kShowerBox));
        board.showerSpray->setPosition(offset(touchPoint, kShowerBox));
    }
    if (!meets(board.showerBox, board.dirtMask)) return;
    Sprite* dirt = board.dirtMask;
    if (dirt->getOpacity() != 0)
        dirt->setOpacity(static_cast<std::uint8_t>(dirt->getOpacity() - kOpacityStep));
    else if (!tools.showerDone)
        completeTask(tools.showerDone, 1, dirt->getPosition(), 100);
    // The drops come out wherever the shower passes over the leg, also once it is clean.
    for (int i = 0; i < 50; ++i) {
        Sprite* drop = board.waterDrop[i];
        if (drop->isVisible() || !meets(drop, board.showerBox)) continue;
        drop->setVisible(true);
        board.dropState[i] = DropState::kShown;
    }
}

void Limbwick_Phase1::moveVacuum() {
    if (touchPoint.x > kVacuumRight * sx) {
        board.heldVacuum->setPosition({kVacuumRight * sx, touchPoint.y});
        board.vacuumNozzle->setPosition({kVacuumNozzleRight * sx, touchPoint.y + 40 * sy});
        board.vacuumParticle->setPosition({kVacuumPuffRight * sx, touchPoint.y + 40 * sy});
    } else {
        board.heldVacuum->setPosition(touchPoint);
        board.vacuumNozzle->setPosition(offset(touchPoint, kVacuumNozzle));
        board.vacuumParticle->setPosition(offset(touchPoint, kVacuumNozzle));
    }
    // The suction follows the finger even where the vacuum stops.
    board.vacuumBox->setPosition(offset(touchPoint, kVacuumBox));
    for (int k = 1; k <= 3; ++k) {
        Sprite* germ = board.smallGerm[k];
        if (!meets(germ, board.vacuumBox)) continue;
        germ->stopAllActions();
        germ->setPosition(board.smallGermHome[k]);
        NUVActionEffects::NUVEntryAction(germ, 9);
    }
    const Vec2 nozzle = board.vacuumNozzle->getPosition();
    for (int i = 0; i < 50; ++i) {
        Sprite* drop = board.waterDrop[i];
        if (!meets(drop, board.vacuumBox) || !drop->isVisible() ||
            board.dropState[i] != DropState::kShown)
            continue;
        board.dropState[i] = DropState::kSucked;
        drop->stopAllActions();
        drop->setZOrder(50);
        drop->runAction(NUVSequence::applySequence(NUVScaleTo::applyScale(0, s),
                                                   NUVMoveTo::applyMove(0.1f, nozzle.x, nozzle.y),
                                                   NUVHide::create(), nullptr));
        --tools.vacuumCount;
        SKLOG("%d", tools.vacuumCount);
    }
    if (tools.vacuumCount == 0 && tools.showerDone && !tools.vacuumDone)
        completeTask(tools.vacuumDone, 1, board.dirtMask->getPosition(), 100);
}

void Limbwick_Phase1::moveSyringe() {
    board.heldSyringe->setRotation(touchPoint.y > kSyringeTiltAbove * sy ? -45 : 0);
    board.heldSyringe->setPosition(touchPoint);
    for (int k = 1; k <= 3; ++k) {
        if (tools.woundDone[k] || !contains(board.injectionSpot[k], board.heldSyringe)) continue;
        tools.injectionHeld = 0;
        tools.syringeDocked = 1;
        tools.dockedWound = k;
        for (Sprite* hint : board.injectionHint) hint->setVisible(false);
        board.heldSyringe->setVisible(false);
        const Vec2 wound = board.injectionWound[k]->getPosition();
        board.syringeBarrel->setPosition(offset(wound, kBarrelOnWound));
        board.syringeTip->setPosition(wound);
        board.syringePlunger->setPosition(offset(wound, kPlungerOnWound));
        board.plungerBox->setPosition(offset(wound, kPlungerOnWound));
        NUVSound::playEffect("aaaa uuuuchhhh.m4a");
        girl().HitExpression();
        scheduleExpressionOnce(&Limbwick_Phase1::sadExpression, 0.5f);
        ToolMotion::showHint(board.hintIndicator, board.plungerBox->getPosition(), kPlungerHint,
                             kPlungerBob);
        board.hintIndicator->setRotation(-45);
        return;
    }
}

bool Limbwick_Phase1::pushPlunger(const Touch& touch) {
    // A push is a move inside the plunger's box, down and to the right.
    const Vec2 now = touch.getLocation();
    const Vec2 before = touch.getPreviousLocation();
    if (!board.plungerBox->boundingBox().containsPoint(touchPoint)) return true;
    if (!(now.y < before.y && now.x > before.x)) return true;
    Sprite* barrel = board.syringeBarrel;
    barrel->setScaleY(barrel->getScaleY() + 0.05f);
    board.syringePlunger->setPosition(offset(board.syringePlunger->getPosition(), kPlungerPush));
    board.plungerBox->setPosition(offset(board.syringePlunger->getPosition(), kPlungerPush));
    const int k = tools.dockedWound;
    Sprite* wound = board.injectionWound[k];
    wound->setScale(wound->getScale() - 0.05f);
    barrel->setPosition(offset(barrel->getPosition(), kBarrelPush));
    if (wound->getScale() >= 0.1f) return true;

    LEG_SHOCK_EFFECT();
    wound->setScale(0);
    tools.woundDone[k] = 1;
    board.heldSyringe->setVisible(true);
    board.heldSyringe->setPosition(board.injectionSpot[k]->getPosition());
    NUVSound::playEffect("injection.m4a");
    bool all = true;
    for (Phase1Tools::Flag done : tools.woundDone) all = all && done;
    // Every wound sparkles; the task and the page only count once all three are given.
    if (all)
        completeTask(tools.injectionDone, 1, wound->getPosition(), 100);
    else
        board.finishParticle = FinishBurst::play(this, wound->getPosition(), 100);
    tools.injectionHeld = 1;
    ToolMotion::hideHint(board.hintIndicator);
    board.hintIndicator->setRotation(0);
    Reset_Flag();
    barrel->setScaleY(sy);
    for (Sprite* part :
         {board.syringeBarrel, board.syringePlunger, board.syringeTip, board.plungerBox})
        ToolMotion::park(part, ToolMotion::kFarCanvas);
    girl().HitExpression();
    return false;
}

void Limbwick_Phase1::pullThorn(const Touch& touch) {
    const int k = tools.grabbedThorn;
    if (!board.pluckerOnLeg->boundingBox().containsPoint(touchPoint)) return;
    if (board.thornState[k] != ThornState::kGripped || board.pullState != PullState::kGripping)
        return;
    Sprite* thorn = board.thorn[k];
    Sprite* skin = board.thornSkin[k];
    if (touch.getLocation().y > touch.getPreviousLocation().y) {
        skin->setScaleX(sx);
        skin->setScaleY(skin->getScaleY() + 0.01f);
        thorn->setScaleX(sx);
        thorn->setScaleY(thorn->getScaleY() + 0.05f);
        board.pluckerOnLeg->setPosition(offset(board.pluckerOnLeg->getPosition(), {0, 2}));
        board.pluckerOverlayOnLeg->setPosition(board.pluckerOnLeg->getPosition());
        if (thorn->getScaleY() > 1.5f * s) {
            thorn->stopAllActions();
            thorn->runAction(NUVScaleTo::applyScale(1, s));
            skin->stopAllActions();
            skin->runAction(NUVScaleTo::applyScale(0.2f, 1.5f));
            board.thornState[k] = ThornState::kOut;
            board.pullState = PullState::kThornOut;
            NUVSound::stopAllEffects();
            NUVSound::playEffect("Throan.m4a");
        }
    }
    if (board.thornState[k] != ThornState::kOut || board.pullState != PullState::kThornOut) return;
    // Out: the skin closes, the thorn rides in the plucker to the dish.
    skin->stopAllActions();
    skin->runAction(NUVScaleTo::applyScale(0.3f, 0, 0));
    tools.thornCarried = 1;
    board.thornHeld[k] = 0;
    thorn->stopAllActions();
    thorn->setScaleX(sx);
    thorn->setScaleY(sy);
    board.pluckerOnLeg->setZOrder(100);
    thorn->setZOrder(101);
    board.pluckerOverlayOnLeg->setZOrder(102);
    ToolMotion::showHint(board.hintIndicator, canvas::toDesign(kDishHint.x, kDishHint.y), {},
                         kDishBob);
    board.hintIndicator->setRotation(0);
    Dust_Plate_Show();
    moodState = MoodState::kThornOut;
    LEG_SHOCK_EFFECT();
    ToolMotion::callAfter(this, 0.5f, CallFunc::create(this, &Limbwick_Phase1::Play_Sound_Effect));
    scheduleExpressionOnce(&Limbwick_Phase1::WeiredExpression, 0);
}

void Limbwick_Phase1::carryThorn() {
    Sprite* thorn = board.thorn[tools.grabbedThorn];
    board.pluckerOnLeg->setPosition(touchPoint);
    board.pluckerOverlayOnLeg->setPosition(touchPoint);
    thorn->setPosition(offset(board.pluckerOnLeg->getPosition(), -kGripPlucker));
    for (Sprite* hidden : {board.pluckerOnLeg, board.pluckerOverlayOnLeg, thorn})
        hidden->setVisible(false);
    NUVImage::imageChange(board.pluckerOnScene, "Move_Plucker2.png");
    board.pluckerOnScene->setVisible(true);
    board.pluckerOnScene->setPosition(touchPoint);
    board.pluckerOverlayOnScene->setVisible(true);
    board.pluckerOverlayOnScene->setPosition(touchPoint);
    board.carriedThorn->setVisible(true);
    board.carriedThorn->setPosition(offset(board.pluckerOnScene->getPosition(), -kGripPlucker));
    if (!contains(board.dropZone, thorn)) return;
    // Over the dish: the thorn is dropped there and the plucker goes home.
    ToolMotion::hideHint(board.hintIndicator);
    board.pluckerOverlayOnScene->setVisible(false);
    NUVImage::imageChange(board.pluckerOnScene, "Move_Plucker1.png");
    board.carriedThorn->setVisible(false);
    thorn->setVisible(true);
    tools.thornCarried = 0;
    NUVImage::imageChange(board.pluckerOnLeg, "Move_Plucker1.png");
    board.pluckerOverlayOnLeg->setVisible(false);
    tools.pluckerHeld = 1;
    Reset_Flag();
    Dust_Plate_hide();
}

// --- page 2 -----------------------------------------------------------------------------------

void Limbwick_Phase1::startIceLoops(Phase1Tools::Flag& on, Phase1Tools::SoundId (&loops)[2]) {
    on = 1;
    loops[0] = NUVSound::playEffect("Ice.m4a", true);
    loops[1] = NUVSound::playEffect("Laugh.m4a", true);
    STOP_LEG_MOVEMENT();
    legLayer->runAction(shiver());
}

void Limbwick_Phase1::stopIceLoops(Phase1Tools::Flag& on, Phase1Tools::SoundId (&loops)[2]) {
    if (!on) return;
    on = 0;
    STOP_LEG_MOVEMENT();
    NUVSound::stopEffect(loops[0]);
    NUVSound::stopEffect(loops[1]);
}

void Limbwick_Phase1::iceFinger() {
    Sprite* finger = board.fingerInjury;
    if (!contains(finger, board.heldIce)) {
        stopIceLoops(tools.fingerLoopsOn, tools.fingerLoop);
        return;
    }
    if (finger->getOpacity() != 0) {
        finger->setOpacity(static_cast<std::uint8_t>(finger->getOpacity() - kOpacityStep));
        if (!tools.fingerLoopsOn) startIceLoops(tools.fingerLoopsOn, tools.fingerLoop);
        return;
    }
    stopIceLoops(tools.fingerLoopsOn, tools.fingerLoop);
    ToolMotion::hideHint(board.hintIndicator);
    if (board.swelling->getScale() > 0)
        ToolMotion::showHint(board.hintIndicator, board.swelling->getPosition(), kIceHint);
}

void Limbwick_Phase1::iceSwelling() {
    Sprite* swelling = board.swelling;
    if (!board.heldIce->boundingBox().containsPoint(swelling->getPosition())) {
        stopIceLoops(tools.iceLoopsOn, tools.iceLoop);
        return;
    }
    if (swelling->getScale() > 0) {
        swelling->setScale(swelling->getScale() - kSwellingStep);
        if (!tools.iceLoopsOn) startIceLoops(tools.iceLoopsOn, tools.iceLoop);
        return;
    }
    swelling->setScale(0);
    stopIceLoops(tools.iceLoopsOn, tools.iceLoop);
    ToolMotion::hideHint(board.hintIndicator);
    if (board.fingerInjury->getOpacity() != 0)
        ToolMotion::showHint(board.hintIndicator, board.fingerInjury->getPosition(), kIceHint);
}

void Limbwick_Phase1::moveIce() {
    board.heldIce->setPosition(touchPoint);
    iceFinger();
    iceSwelling();
    if (board.fingerInjury->getOpacity() != 0 || board.swelling->getScale() != 0 || tools.iceDone)
        return;
    stopIceLoops(tools.iceLoopsOn, tools.iceLoop);
    // The hint was hidden by the last step on either target.
    completeTask(tools.iceDone, 2, board.swelling->getPosition(), 49, false);
}

void Limbwick_Phase1::moveSpray() {
    board.heldSpray->setPosition(touchPoint);
    board.sprayBox->setPosition(offset(touchPoint, kSprayBox));
    board.sprayParticle->setPosition(offset(touchPoint, kSprayMist));
    if (tools.sprayDone) return;
    for (const Sprite* scratch : board.sprayScratch)
        if (scratch->getOpacity() != 0) return;
    completeTask(tools.sprayDone, 2, board.smallLeg->getPosition(), 49);
}

void Limbwick_Phase1::moveGermKiller() {
    board.heldGermKiller->setPosition(touchPoint);
    board.germKillerParticle->setPosition(offset(touchPoint, kGermKillerMist));
    board.germKillerBox->setPosition(offset(touchPoint, kGermKillerBox));
    auto* frames = new NUVArray();
    for (int f = 1; f <= 5; ++f)
        // asset-range: "gems_blast_%d.png" 1-5
        frames->setObject(NUVString::stringWithFormat("gems_blast_%d.png", f));
    for (int k = 1; k <= 3; ++k) {
        if (tools.germKilled[k] || !contains(board.smallGerm[k], board.germKillerBox)) continue;
        tools.germKilled[k] = 1;
        const GermAfterKill& after = kAfterKill[k - 1];
        board.germBlast[k]->setColor(after.tint);
        board.smallGerm[k]->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(0.2f),
                                                                 NUVHide::create(), nullptr));
        board.germBlast[k]->runAction(
            NUVSequence::applySequence(NUVDelayTime::applyDelayTime(0.2f),
                                       NUVFrameAnimation::applyFrame(0.1f, frames), nullptr));
        NUVSound::playEffect("germ cleaner.m4a");
        NUVSound::playEffect("aaaa uuuuchhhh.m4a");
        NUVTimer::NUVUnscheduleAllSelectors(this);
        girl().WeiredExpression();
        scheduleExpressionOnce(&Limbwick_Phase1::ConfusedExpression, 0.5f);
        LEG_SHOCK_EFFECT();
        // The hint moves on to the next germ still there, or stays where it is.
        Sprite* hint = board.hintIndicator;
        hint->stopAllActions();
        hint->setVisible(true);
        for (int next : after.next) {
            if (tools.germKilled[next]) continue;
            hint->setPosition(offset(board.smallGerm[next]->getPosition(), kGermHint));
            break;
        }
        ToolMotion::bob(hint);
        break;
    }
    bool all = true;
    for (Phase1Tools::Flag killed : tools.germKilled) all = all && killed;
    if (!all || tools.germKillerDone) return;
    NUVSound::playEffect("wow its feel good now.m4a");
    completeTask(tools.germKillerDone, 2, board.germBlast[3]->getPosition(), 49);
}

// --- the cut: needle, cotton, scissors, band-aid -----------------------------------------------

void Limbwick_Phase1::moveNeedle() {
    board.heldNeedle->setPosition(touchPoint);
    if (!meets(board.smallCut, board.heldNeedle) || tools.needleDone || !tools.germKillerDone)
        return;
    // The close-up takes the needle over until its ninth stitch.
    tools.needleHeld = 0;
    board.heldNeedle->setVisible(false);
    Leg_View();
}

void Limbwick_Phase1::dabBlood(int k) {
    Sprite* blood = board.cutBlood[k];
    Sprite* red = board.cottonRed;
    Phase1Tools::Flag& loopOn = tools.cottonLoopOn[k];
    const auto stopLoop = [&] {
        if (!loopOn) return;
        loopOn = 0;
        NUVSound::stopEffect(tools.cottonLoop[k]);
    };
    const auto giggle = [&] {
        if (tools.cottonGiggled) return;
        tools.cottonGiggled = 1;
        NUVSound::playEffect("you ticklis.m4a");
        NUVSound::playEffect("Laugh.m4a");
    };
    const auto startLoop = [&] {
        if (loopOn) return;
        loopOn = 1;
        tools.cottonLoop[k] = NUVSound::playEffect("Cotton.m4a", true);
    };
    if (!meets(blood, board.cottonBox) || !tools.needleDone) {
        stopLoop();
        return;
    }
    if (blood->getOpacity() > kCottonUsedUp) {
        // The upper blood giggles and loops only while the cotton still soaks up red; the lower
        // one giggles first and loops whatever the cotton's red.
        if (k == 2) giggle();
        blood->setOpacity(static_cast<std::uint8_t>(blood->getOpacity() - kCottonStep));
        const bool soaking = red->getOpacity() < kCottonFull;
        if (soaking) red->setOpacity(static_cast<std::uint8_t>(red->getOpacity() + kCottonStep));
        if (k == 1 && soaking) {
            giggle();
            startLoop();
        }
        if (k == 2) startLoop();
        return;
    }
    blood->setOpacity(0);
    stopLoop();
    const int other = k == 1 ? 2 : 1;
    ToolMotion::showHint(board.hintIndicator, board.cutBlood[other]->getPosition(),
                         other == 2 ? kBloodHint2 : kBloodHint1);
}

void Limbwick_Phase1::moveCotton() {
    for (Sprite* cotton : {board.heldCotton, board.cottonRed, board.cottonBox})
        cotton->setPosition(touchPoint);
    dabBlood(1);
    dabBlood(2);
    if (tools.cottonDone || board.cutBlood[1]->getOpacity() >= 10 ||
        board.cutBlood[2]->getOpacity() >= 10)
        return;
    completeTask(tools.cottonDone, 2, board.germBlast[3]->getPosition(), 49);
    girl().NormalExpression();
}

void Limbwick_Phase1::moveScissors() {
    board.heldScissors->setPosition(touchPoint);
    board.scissorsBox->setPosition(offset(touchPoint, kScissorsBox));
    // Every thread under the blades in this move is cut, but only once the band-aid is off.
    for (int i = 1; i <= 9; ++i) {
        if (bandAid.bandageStage[0] != BandAidExchange::kTreated ||
            !meets(board.scissorsBox, board.threadBox[i]))
            continue;
        ToolMotion::park(board.threadBox[i], ToolMotion::kFarCanvas);
        // asset-range: "ThreadCut%d.png" 1-9
        NUVString* cut = NUVString::stringWithFormat("ThreadCut%d.png", i);
        NUVImage::imageChange(board.smallThread[i], cut->fetchstring());
        ++tools.threadsCut;
        NUVTimer::NUVUnscheduleAllSelectors(this);
        if (i == 1 || i == 5 || i == 9) {
            NUVSound::playEffect("aaaa uuuuchhhh.m4a");
            girl().WeiredExpression();
        }
        scheduleNormalExpressionOnce(0.5f);
    }
    if (tools.scissorsDone || tools.threadsCut < 9) return;
    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().NormalExpression();
    // The last page has no next page: no arrow to light.
    tools.scissorsDone = 1;
    ToolMotion::hideHint(board.hintIndicator);
    board.finishParticle = FinishBurst::play(this, board.germBlast[3]->getPosition(), 49);
    ToolMotion::callAfter(this, 2, CallFunc::create(this, &Limbwick_Phase1::Stiches_Hide));
}

void Limbwick_Phase1::moveBandAid() {
    board.heldBandAid->setPosition(touchPoint);
    if (!contains(board.smallCut, board.heldBandAid) || tools.bandAidPlaced || !tools.needleDone ||
        !board.smallCut->isVisible())
        return;
    // On the cut: it stays there, and the picker offers its prints.
    ToolMotion::hideHint(board.hintIndicator);
    NUVSound::playEffect("bandage.m4a");
    girl().HappyExpression();
    bandAid.dropOn(0);
    tools.bandAidPlaced = 1;
    tools.bandAidApplied = 1;
    board.heldBandAid->setVisible(false);
    tools.bandAidHeld = 0;
    ToolMotion::callAfter(this, 1,
                          CallFunc::create(this, &Limbwick_Phase1::Bandages_Open_Animation));
    tray.at(Bandage).button.menu->setEnabled(false);
    BandagesClassCall();
}
