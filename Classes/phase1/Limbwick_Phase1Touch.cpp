// The first treatment scene's touch handlers and the dispatcher's moved blocks. A tool is
// picked up when the finger goes down on its tray button (a began-menu that lets the touch
// through); the same touch's moves reach the dispatcher here, whose block for each tool state
// drags the held sprite and works on the board in fixed steps per move. The release puts the
// held tools back.
//
// Offsets from the finger and thresholds are canvas units, converted per axis. Boxes of the
// leg layer's sprites and the scene's are compared as they are: the leg rests while a tool
// works.

#include "phase1/Limbwick_Phase1.hpp"
#include "phase1/Phase1Places.hpp"

#include "kit/CanvasUnits.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/CottonRub.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/Shower.hpp"
#include "treatment/SmallGerms.hpp"
#include "treatment/SprayPuff.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/Syringe.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/Vacuum.hpp"

#include "kit/NUVActions.hpp"

#include "stagekit/core/Log.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {

using namespace canvas_units;
using namespace phase1;

// Each move over the injury rubs or cools it this much (opacity, scale).
constexpr int kOpacityStep = 3;
constexpr float kSwellingStep = 0.01f;
// The cotton takes 6 opacity of blood per move and turns 6 redder, up to nearly full; a blood
// at 30 or less is wiped away at once.
constexpr int kCottonStep = 6;
constexpr int kCottonUsedUp = 30;
constexpr int kCottonFull = 250;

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
    const Vec2 p = touchPoint;
    const Vec2 prev = touch->getPreviousLocation();
    girl().fun_eyeRotateStart();
    girl().fun_faceRotateStart();
    // The close-up's block runs first; the tool blocks still run after it.
    if (stitchingOpen()) Stitching_Moved(p);
    // One block per tool state, in the tool table's order; several may run in one move.
    const Phase1Tools& t = tools;
    if (t.stoneHeld) Stone_Moved(p);
    if (t.pluckerHeld) Plucker_Moved(p);
    if (t.showerHeld) Shower_Moved(p);
    if (t.vacuumHeld) Vaccum_Moved(p);
    if (t.injectionHeld) Injection_Moved(p);
    // A finished wound puts the syringe back itself: nothing after it runs in this move.
    if (t.syringeDocked && Plunger_Moved(p, prev)) return;
    if (board.thornHeld[t.grabbedThorn]) Thorn_Pull_Moved(p, prev);
    if (t.thornCarried) Thorn_Carry_Moved(p);
    if (t.iceHeld) Ice_Moved(p);
    if (t.sprayHeld) Spray_Moved(p);
    if (t.germKillerHeld) GermKiller_Moved(p);
    if (t.needleHeld) Needle_Moved(p);
    if (t.cottonHeld) Cotton_Moved(p);
    if (t.scissorsHeld) Sisscer_Moved(p);
    if (t.bandAidHeld) Bandages_Moved(p);
}

void Limbwick_Phase1::xtTouchesEnded(const TouchSet& touches, Event*) {
    if (const Touch* touch = touches.any()) touchPoint = touch->getLocation();
    SKLOG(" X : %.3f    Y: %.3f  ", touchPoint.x, touchPoint.y);
    girl().fun_eyeRotateStop();
    girl().fun_faceRotateStop();
    Reset_Flag();
}

// --- page 1 -----------------------------------------------------------------------------------

void Limbwick_Phase1::Stone_Moved(Vec2 p) {
    board.heldStone->setPosition(p);
    const auto stopLoop = [this] {
        if (!tools.stoneLoopOn) return;
        tools.stoneLoopOn = 0;
        NUVSound::stopEffect(tools.stoneLoop);
    };
    if (!contains(board.bottomInjury, board.heldStone)) {
        ToolMotion::park(board.stoneFoam);
        stopLoop();
        return;
    }
    if (tools.stoneDone) return;
    Sprite* injury = board.bottomInjury;
    if (injury->getOpacity() > 0) {
        injury->setOpacity(static_cast<std::uint8_t>(injury->getOpacity() - kOpacityStep));
        board.stoneFoam->setPosition(p);
        if (!tools.stoneLoopOn) {
            tools.stoneLoopOn = 1;
            tools.stoneLoop = NUVSound::playEffect("stone.m4a", true);
        }
        return;
    }
    stopLoop();
    ToolMotion::park(board.stoneFoam);
    Stone_Done();
}

void Limbwick_Phase1::Plucker_Moved(Vec2 p) {
    board.pluckerOnLeg->setPosition(p);
    board.pluckerOnScene->setPosition(p);
    board.pluckerTip->setPosition(offset(p, kPluckerTip));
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

void Limbwick_Phase1::Shower_Moved(Vec2 p) {
    Shower::follow(board, p, kShowerReach);
    if (!Shower::overDirt(board, board.dirtMask)) return;
    if (!Shower::rinse(board.dirtMask, kShowerReach) && !tools.showerDone) Shower_Done();
    // The drops come out wherever the shower passes over the leg, also once it is clean.
    Shower::showDrops(board, board);
}

void Limbwick_Phase1::Vaccum_Moved(Vec2 p) {
    Vacuum::follow(board, p, kVacuumReach);
    Phase1Board& b = board;
    Vacuum::shakeGermsHome(b, {{b.smallGerm[1], b.smallGermHome[1]},
                               {b.smallGerm[2], b.smallGermHome[2]},
                               {b.smallGerm[3], b.smallGermHome[3]}});
    Vacuum::suckDrops(b, b, tools.vacuumCount);
    if (tools.vacuumCount == 0 && tools.showerDone && !tools.vacuumDone) Vaccum_Done();
}

void Limbwick_Phase1::Injection_Moved(Vec2 p) {
    board.heldSyringe->setRotation(p.y > kSyringeTiltAbove * sy ? -45 : 0);
    board.heldSyringe->setPosition(p);
    for (int k = 1; k <= 3; ++k) {
        if (tools.woundDone[k] || !contains(board.injectionSpot[k], board.heldSyringe)) continue;
        tools.injectionHeld = 0;
        tools.syringeDocked = 1;
        tools.dockedWound = k;
        for (Sprite* hint : board.injectionHint) hint->setVisible(false);
        board.heldSyringe->setVisible(false);
        Syringe::dock(board, board.injectionWound[k]->getPosition(), kBarrelOnWound,
                      kPlungerOnWound);
        NUVSound::playEffect("aaaa uuuuchhhh.m4a");
        girl().HitExpression();
        scheduleExpressionOnce(&Limbwick_Phase1::sadExpression, 0.5f);
        ToolMotion::showHint(board.hintIndicator, board.plungerBox->getPosition(), kPlungerHint,
                             kPlungerBob);
        board.hintIndicator->setRotation(-45);
        return;
    }
}

bool Limbwick_Phase1::Plunger_Moved(Vec2 p, Vec2 prev) {
    // A push is a move inside the plunger's box, down and to the right.
    if (!Syringe::push(board, board.injectionWound[tools.dockedWound], p, prev, kPlungerPush))
        return false;
    Injection_Done();
    return true;
}

void Limbwick_Phase1::Thorn_Pull_Moved(Vec2 p, Vec2 prev) {
    const int k = tools.grabbedThorn;
    if (!contains(board.pluckerOnLeg, p)) return;
    if (board.thornState[k] != ThornState::kGripped || board.pullState != PullState::kGripping)
        return;
    Sprite* thorn = board.thorn[k];
    Sprite* skin = board.thornSkin[k];
    if (p.y > prev.y) {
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
    ToolMotion::showHint(board.hintIndicator, canvas::design(kDishHint), {}, kDishBob);
    board.hintIndicator->setRotation(0);
    Dust_Plate_Show();
    moodState = MoodState::kThornOut;
    LEG_SHOCK_EFFECT();
    ToolMotion::callAfter(this, 0.5f, CallFunc::create(this, &Limbwick_Phase1::Play_Sound_Effect));
    scheduleExpressionOnce(&Limbwick_Phase1::WeiredExpression, 0);
}

void Limbwick_Phase1::Thorn_Carry_Moved(Vec2 p) {
    Sprite* thorn = board.thorn[tools.grabbedThorn];
    board.pluckerOnLeg->setPosition(p);
    board.pluckerOverlayOnLeg->setPosition(p);
    thorn->setPosition(offset(board.pluckerOnLeg->getPosition(), -kGripPlucker));
    for (Sprite* hidden : {board.pluckerOnLeg, board.pluckerOverlayOnLeg, thorn})
        hidden->setVisible(false);
    NUVImage::imageChange(board.pluckerOnScene, "Move_Plucker2.png");
    board.pluckerOnScene->setVisible(true);
    board.pluckerOnScene->setPosition(p);
    board.pluckerOverlayOnScene->setVisible(true);
    board.pluckerOverlayOnScene->setPosition(p);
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
    LegMotion::shiver(legLayer);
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
    if (!contains(board.heldIce, swelling)) {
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

void Limbwick_Phase1::Ice_Moved(Vec2 p) {
    board.heldIce->setPosition(p);
    iceFinger();
    iceSwelling();
    if (board.fingerInjury->getOpacity() != 0 || board.swelling->getScale() != 0 || tools.iceDone)
        return;
    Ice_Done();
}

void Limbwick_Phase1::Spray_Moved(Vec2 p) {
    board.heldSpray->setPosition(p);
    board.sprayBox->setPosition(offset(p, kSprayBox));
    board.sprayParticle->setPosition(offset(p, kSprayMist));
    if (tools.sprayDone) return;
    // The completion comes on the move after the timer faded the last scratch.
    for (const Sprite* scratch : board.sprayScratch)
        if (scratch->getOpacity() != 0) return;
    Spray_Done();
}

void Limbwick_Phase1::GermKiller_Moved(Vec2 p) {
    board.heldGermKiller->setPosition(p);
    board.germKillerParticle->setPosition(offset(p, kGermKillerMist));
    board.germKillerBox->setPosition(offset(p, kGermKillerBox));
    // The first germ still there under the spray is killed (at most one a move).
    for (int k = 1; k <= 3; ++k) {
        if (tools.germKilled[k] || !contains(board.smallGerm[k], board.germKillerBox)) continue;
        tools.germKilled[k] = 1;
        const GermAfterKill& after = kAfterKill[k - 1];
        SmallGerms::blast(board.smallGerm[k], board.germBlast[k], after.tint);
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
    for (Phase1Tools::Flag killed : tools.germKilled)
        if (!killed) return;
    if (!tools.germKillerDone) GermKiller_Done();
}

// --- the cut: needle, cotton, scissors, band-aid -----------------------------------------------

void Limbwick_Phase1::Needle_Moved(Vec2 p) {
    board.heldNeedle->setPosition(p);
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
    const auto stopLoop = [&] { CottonRub::stopLoop(loopOn, tools.cottonLoop[k]); };
    const auto giggle = [&] { CottonRub::giggle(tools.cottonGiggled); };
    const auto startLoop = [&] { CottonRub::startLoop(loopOn, tools.cottonLoop[k]); };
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

void Limbwick_Phase1::Cotton_Moved(Vec2 p) {
    for (Sprite* cotton : {board.heldCotton, board.cottonRed, board.cottonBox})
        cotton->setPosition(p);
    dabBlood(1);
    dabBlood(2);
    if (tools.cottonDone || board.cutBlood[1]->getOpacity() >= 10 ||
        board.cutBlood[2]->getOpacity() >= 10)
        return;
    Cotton_Done();
}

void Limbwick_Phase1::Sisscer_Moved(Vec2 p) {
    board.heldScissors->setPosition(p);
    board.scissorsBox->setPosition(offset(p, kScissorsBox));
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
    Sisscer_Done();
}

void Limbwick_Phase1::Bandages_Moved(Vec2 p) {
    board.heldBandAid->setPosition(p);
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
