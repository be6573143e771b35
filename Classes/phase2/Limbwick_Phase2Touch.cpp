// The second treatment scene's touch handlers and moved blocks. Only one touch is read, any
// one of the set. Touch began hands the tap to the x-ray window and the plaster designer and
// picks the two things that have no tray button (the plaster roll and the stitches); touch
// moved runs one block per tool in a fixed order, each only while its tool is held; touch ended
// logs the point and puts the held tool back. The held sprite follows the finger, its hit box
// follows at a fixed offset, and the injury under it changes by a fixed step until the task
// completes. Boxes on the leg layer and on the scene are compared as they stand.

#include "phase2/Limbwick_Phase2.hpp"

#include "kit/CanvasUnits.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVFrameAnimation.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/CastSyringe.hpp"
#include "treatment/CottonRub.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/PlasterDesigner.hpp"
#include "treatment/Shower.hpp"
#include "treatment/SmallGerms.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/Vacuum.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <algorithm>

using namespace stagekit;

namespace {

using namespace canvas_units;

// The ice: the red finger fades by 5 a move, the swelling shrinks by 0.02.
constexpr float kFingerStep = 5;
constexpr float kSwellingStep = 0.02f;
constexpr Vec2 kFingerHint{75, 0};
constexpr Vec2 kSwellingHint{80, 0};

// The scissors' box sits below the blades.
constexpr Vec2 kScissorsBoxOffset{3, 100};
constexpr float kSnipFrame = 0.25f;
constexpr float kFaceBack = 0.5f;
// A clipping falls a little and grows as it fades.
constexpr Vec2 kClippingFall{0, 20};
constexpr float kClippingFallTime = 0.3f;
constexpr float kClippingGrow = 1.5f;
constexpr float kClippingGrowTime = 0.5f;
constexpr float kClippingFade = 0.25f;

// The tube's box sits at its nozzle; where the tube and the cream stand while it squeezes.
constexpr Vec2 kTubeBoxOffset{130, -15};
struct Squeeze {
    Vec2 tubeAt;
    Vec2 creamAt;
};
constexpr Squeeze kMarkSqueeze[3] = {
    {{190, 579}, {352, 583}}, {{98, 369}, {260, 373}}, {{123, 209}, {285, 213}}};
constexpr Squeeze kNailSqueeze{{180, 860}, {342, 864}};
// A creamed mark fades once the cream is on it.
constexpr float kMarkWait = 1.4f;
constexpr float kMarkFade = 0.5f;

constexpr Vec2 kSprayBoxOffset{160, 90};
constexpr Vec2 kSprayParticleOffset{72, 108};

// The cotton: the stain fades by 5 a move down to 30, the cotton reddens by 5 up to 250; the
// task completes below 10 (the stain jumps to 0 from 30).
constexpr float kStainStep = 5;
constexpr float kStainLast = 30;
constexpr float kStainDone = 10;
constexpr float kRedStep = 5;
constexpr float kRedFull = 250;

// The shower stays below canvas y 900, its water right of the head; the vacuum left of canvas
// x 400, its nozzle, puffs and suction at its mouth.
constexpr ShowerReach kShowerReach{.top = 900, .box = {98, 25}, .boxTop = 925, .dirtStep = 3};
constexpr VacuumReach kVacuumReach{
    .right = 400, .nozzle = {60, 40}, .puff = {70, 40}, .puffAtEdge = {70, 40}, .box = {70, 40}};

// The germ killer's spray and box sit at its nozzle; germs 1 and 3 blast in their tints.
constexpr Vec2 kGermParticleOffset{85, -35};
constexpr Vec2 kGermBoxOffset{90, -35};
constexpr Vec2 kGermHint{50, -5};
constexpr float kTiredAfterKill = 0.5f;
struct GermKill {
    int germ;
    int other;
    Color3B tint;
};
constexpr GermKill kGermKills[2] = {{1, 3, {138, 127, 137}}, {3, 1, {157, 217, 52}}};

// The knife's box sits at its tip; the pus grows by 3, the squirts by 6 a move until full.
constexpr Vec2 kKnifeBoxOffset{-7, 240};
constexpr float kPusStep = 3;
constexpr float kSquirtStep = 6;
constexpr float kFull = 250;
constexpr float kPainAfterCut = 1;
// The pus and its squirts fly off: out and up a little, then far up, growing.
struct FlyOff {
    float dx1;
    float dx2;
};
constexpr FlyOff kFly[3] = {{-100, -200}, {100, 200}, {0, 0}};
constexpr float kFlyFirst = 0.3f;
constexpr float kFlySecond = 1;
constexpr float kFlyUp1 = 50;
constexpr float kFlyUp2 = -1200;
constexpr float kFlyScale1 = 0.8f;
constexpr float kFlyScale2 = 1.8f;

// The roll: its pop when it is picked (in multiples of s); once on the leg, the dish leaves.
constexpr float kRollPop[4] = {0.8f, 0.5f, 0.6f, 0.5f};
constexpr float kRollPopTime[4] = {0.15f, 0.15f, 0.1f, 0.1f};
constexpr Vec2 kRollRest{150, 300};
constexpr Vec2 kRollHint{70, 0};
constexpr float kNormalAfterRoll = 1;
constexpr Vec2 kSideDishAway{-130, 300};
constexpr float kSideDishTime = 0.5f;

float alphaPlus(Node* n, float by, float limit) {
    return std::min(NUVImage::fetchAlpha(n) + by, limit);
}

} // namespace

// --- the handlers -----------------------------------------------------------------------------

void Limbwick_Phase2::xtTouchesBegan(const TouchSet& touches, Event*) {
    const Touch* touch = touches.any();
    if (!touch) return;
    touchPoint = convertTouchToNodeSpace(touch);
    face(&PatientRig::fun_eyeRotateInit);
    xray.touchBegan(touchPoint);
    // The viewer's window tap above may just have scheduled its close: the plaster taps wait
    // until the viewer has given the tray back.
    if (plasterTapsAllowed()) designer->reopenTaps(touchPoint);
    Roll_Began(touchPoint);
    if (plasterTapsAllowed()) designer->firstOpenTaps(touchPoint);
    Stitches_Began(touchPoint);
}

void Limbwick_Phase2::xtTouchesMoved(const TouchSet& touches, Event*) {
    const Touch* touch = touches.any();
    if (!touch) return;
    touchPoint = touch->getLocation();
    const Vec2 p = touchPoint;
    const Vec2 prev = touch->getPreviousLocation();
    face(&PatientRig::fun_eyeRotateStart);
    // One block per tool, in the scene's order; several may run in one move.
    const Phase2Tools& t = tools;
    if (t.stitchesHeld) Stitches_Moved(p);
    if (t.iceHeld) Ice_Moved(p);
    if (designer) designer->knifeMoved(p);
    if (t.scissorsHeld) Sisscer_Moved(p);
    if (t.tubeHeld) Tube_Moved(p);
    if (t.sprayHeld) Spray_Moved(p);
    if (t.cottonHeld) Cotton_Moved(p);
    if (t.showerHeld) Shower_Moved(p);
    if (t.vacuumHeld) Vaccum_Moved(p);
    if (t.bandAidHeld) Bandages_Moved(p);
    if (t.injectionHeld) Injection_Moved(p);
    // The finished injection put the syringe back: nothing else runs on this movement.
    if (t.syringeDocked && Plunger_Moved(p, prev)) return;
    if (t.germKillerHeld) GermKiller_Moved(p);
    if (t.knifeHeld) Plucker_Moved(p);
    if (t.beltHeld) Belt_Moved(p);
    if (designer) designer->strokeMoved(p, prev);
    if (t.rollHeld && !t.rollDone) Roll_Moved(p);
}

void Limbwick_Phase2::xtTouchesEnded(const TouchSet& touches, Event*) {
    const Touch* touch = touches.any();
    if (!touch) return;
    face(&PatientRig::fun_eyeRotateStop);
    touchPoint = touch->getLocation();
    SKLOG(" X : %.3f    Y: %.3f  ", touchPoint.x, touchPoint.y);
    SKLOG("Status : %d", designerOpen() ? 1 : 0);
    // The patch stays where the finger left it; the next touch on it picks it up again.
    tools.stitchesHeld = 0;
    Reset_Flag();
}

// --- the two pieces picked from the board -----------------------------------------------------

bool Limbwick_Phase2::Stitches_Began(Vec2 p) {
    if (!contains(board.stitches, p)) return false;
    if (tools.stitchesPlaced || !tools.thumbCreamed) return false;
    NUVSound::playEffect("Button.m4a");
    tools.stitchesHeld = 1;
    return true;
}

bool Limbwick_Phase2::Roll_Began(Vec2 p) {
    if (!contains(board.plasterRoll, p) || designerOpen()) return false;
    // Once on the leg the roll is done with; and it is never picked over a frozen frame (it
    // would freeze it a second time and give it back at its put-back).
    if (tools.rollDone || frameFrozen()) return false;
    BTN_DISBLE();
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

// --- the moved blocks -------------------------------------------------------------------------

void Limbwick_Phase2::Stitches_Moved(Vec2 p) {
    Phase2Board& b = board;
    b.stitches->setPosition(p);
    if (!contains(b.stitches, b.stitchesOnThumb)) return;
    b.stitches->setVisible(false);
    b.stitchesOnThumb->setVisible(true);
    tools.stitchesHeld = 0;
    Stitches_Done();
}

void Limbwick_Phase2::Ice_Moved(Vec2 p) {
    Phase2Tools& t = tools;
    Phase2Board& b = board;
    Sprite* hint = b.hintIndicator;
    b.heldIce->setPosition(p);
    auto startLoops = [&](Phase2Tools::Flag& on, unsigned* ids) {
        if (on) return;
        on = 1;
        ids[0] = NUVSound::playEffect("Ice.m4a", true);
        ids[1] = NUVSound::playEffect("Laugh.m4a", true);
        STOP_LEG_MOVEMENT();
        LegMotion::shiver(legLayer);
    };
    if (contains(b.redFinger, b.heldIce)) {
        const float opacity = NUVImage::fetchAlpha(b.redFinger);
        if (opacity > 0) {
            NUVImage::applyAlpha(b.redFinger, std::max(opacity - kFingerStep, 0.0f));
            startLoops(t.fingerLoopsOn, t.fingerLoopIds);
        } else {
            stopIceLoops(t.fingerLoopsOn, t.fingerLoopIds);
            ToolMotion::hideHint(hint);
            if (NUVImage::fetchScale(b.swelling) > 0)
                ToolMotion::showHint(hint, b.swelling->getPosition(), kSwellingHint);
        }
    } else {
        stopIceLoops(t.fingerLoopsOn, t.fingerLoopIds);
    }
    if (contains(b.heldIce, b.swelling)) {
        const float scale = NUVImage::fetchScale(b.swelling);
        if (scale > 0) {
            // The last step may take it a little below 0; the next move sets it to 0.
            b.swelling->setScale(scale - kSwellingStep);
            startLoops(t.iceLoopsOn, t.iceLoopIds);
        } else {
            stopIceLoops(t.iceLoopsOn, t.iceLoopIds);
            b.swelling->setScale(0);
            ToolMotion::hideHint(hint);
            if (NUVImage::fetchAlpha(b.redFinger) > 0)
                ToolMotion::showHint(hint, b.redFinger->getPosition(), kFingerHint);
        }
    } else {
        stopIceLoops(t.iceLoopsOn, t.iceLoopIds);
    }
    if (NUVImage::fetchAlpha(b.redFinger) == 0 && NUVImage::fetchScale(b.swelling) == 0 &&
        !t.iceDone)
        Ice_Done();
}

void Limbwick_Phase2::Sisscer_Moved(Vec2 p) {
    Phase2Board& b = board;
    b.heldScissors->setPosition(p);
    b.scissorsBox->setPosition(offset(p, kScissorsBoxOffset));
    // At most one hair a move, the fourth first where boxes overlap.
    for (int k = 4; k >= 1; --k) {
        if (!meets(b.hairBox[k], b.scissorsBox)) continue;
        ToolMotion::park(b.hairBox[k]);
        NUVImage::applyAction(
            b.heldScissors,
            NUVFrameAnimation::applyFrame(
                kSnipFrame, NUVArray::setObjects(NUVString::create("Move_Sisscer2.png"),
                                                 NUVString::create("Move_Sisscer1.png"), nullptr)));
        NUVSound::playEffect("Scissor.m4a");
        NUVSound::playEffect("ooo oooo.m4a");
        face(&PatientRig::RightEyeCloseExpression);
        NUVTimer::NUVUnscheduleAllSelectors(this);
        scheduleNormalExpressionOnce(kFaceBack);
        LEG_SHOCK_EFFECT();
        b.nailHair[k]->setVisible(false);
        Sprite* clipping = b.hairClipping[k];
        clipping->setVisible(true);
        clipping->setZOrder(100);
        clipping->runAction(NUVSequence::applySequence(
            NUVSpawn::applySpawn(
                NUVMoveBy::applyMove(kClippingFallTime, sx * kClippingFall.x, sy * kClippingFall.y),
                NUVScaleTo::applyScale(kClippingGrowTime, kClippingGrow * sx, kClippingGrow * sy),
                nullptr),
            NUVFadeOut::applyFadeOut(kClippingFade), nullptr));
        Sisscer_Hint_Action();
        break;
    }
    if (tools.scissorsDone) return;
    for (Sprite* hair : b.nailHair)
        if (hair->isVisible()) return;
    Sisscer_Done();
}

void Limbwick_Phase2::Tube_Moved(Vec2 p) {
    Phase2Board& b = board;
    b.heldTube->setPosition(p);
    b.tubeBox->setPosition(offset(p, kTubeBoxOffset));
    auto squeezeAt = [&](const Squeeze& at) {
        NUVImage::applyAlpha(b.tubeAnimation, 255);
        b.tubeAnimation->setVisible(true);
        b.heldTube->setPosition(design(at.tubeAt));
        b.tubeAnimation->setPosition(design(at.creamAt));
        Tube_Animation();
    };
    for (int k = 1; k <= 3; ++k) {
        Sprite* mark = b.creamMark[k];
        if (!contains(b.tubeBox, mark) || !mark->isVisible()) continue;
        tools.tubeHeld = 0;
        tools.creamMarkDone[k] = 1;
        squeezeAt(kMarkSqueeze[k - 1]);
        mark->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kMarkWait),
                                                   NUVFadeOut::applyFadeOut(kMarkFade),
                                                   NUVHide::create(), nullptr));
        return;
    }
    if (contains(b.tubeBox, b.thumbNail) && !tools.thumbCreamed && toolPage == 3 &&
        tools.knifeDone) {
        tools.tubeHeld = 0;
        tools.thumbCreamed = 1;
        squeezeAt(kNailSqueeze);
    }
}

void Limbwick_Phase2::Spray_Moved(Vec2 p) {
    Phase2Board& b = board;
    b.heldSpray->setPosition(p);
    b.sprayBox->setPosition(offset(p, kSprayBoxOffset));
    b.sprayParticle->setPosition(offset(p, kSprayParticleOffset));
    if (tools.sprayDone) return;
    // The completion comes on the move after the timer faded the last scratch.
    for (Sprite* scratch : b.sprayScratch)
        if (NUVImage::fetchAlpha(scratch) != 0) return;
    Spray_Done();
}

void Limbwick_Phase2::Cotton_Moved(Vec2 p) {
    Phase2Tools& t = tools;
    Phase2Board& b = board;
    for (Node* n : {static_cast<Node*>(b.heldCotton), static_cast<Node*>(b.cottonRed),
                    static_cast<Node*>(b.cottonBox)})
        n->setPosition(p);
    auto stopLoop = [&] { CottonRub::stopLoop(t.cottonLoopOn, t.cottonLoopId); };
    if (meets(b.cottonStain, b.cottonBox)) {
        const float stain = NUVImage::fetchAlpha(b.cottonStain);
        if (stain > kStainLast) {
            NUVImage::applyAlpha(b.cottonStain, stain - kStainStep);
            if (NUVImage::fetchAlpha(b.cottonRed) < kRedFull)
                NUVImage::applyAlpha(b.cottonRed, NUVImage::fetchAlpha(b.cottonRed) + kRedStep);
            CottonRub::giggle(t.cottonGiggled);
            CottonRub::startLoop(t.cottonLoopOn, t.cottonLoopId);
        } else {
            stopLoop();
            NUVImage::applyAlpha(b.cottonStain, 0);
        }
    } else {
        stopLoop();
    }
    if (!t.cottonDone && NUVImage::fetchAlpha(b.cottonStain) < kStainDone) Cotton_Done();
}

void Limbwick_Phase2::Shower_Moved(Vec2 p) {
    Shower::follow(board, p, kShowerReach);
    if (!Shower::overDirt(board, board.dirtMask)) return;
    if (!Shower::rinse(board.dirtMask, kShowerReach) && !tools.showerDone) Shower_Done();
    Shower::showDrops(board, board);
}

void Limbwick_Phase2::Vaccum_Moved(Vec2 p) {
    Vacuum::follow(board, p, kVacuumReach);
    Phase2Board& b = board;
    Vacuum::shakeGermsHome(
        b, {{b.smallGerm[1], b.smallGermHome[1]}, {b.smallGerm[3], b.smallGermHome[3]}});
    Vacuum::suckDrops(b, b, tools.vacuumCount);
    if (tools.vacuumCount == 0 && tools.showerDone && !tools.vacuumDone) Vaccum_Done();
}

void Limbwick_Phase2::Bandages_Moved(Vec2 p) {
    Phase2Board& b = board;
    b.heldBandAid->setPosition(p);
    for (int k = 0; k < 3; ++k) {
        if (!contains(b.bandageCut[k], b.heldBandAid) || !b.bandageCut[k]->isVisible() ||
            bandAid.cutPending[static_cast<std::size_t>(k)])
            continue;
        ToolMotion::hideHint(b.hintIndicator);
        NUVSound::playEffect("bandage.m4a");
        bandAid.dropOn(k);
        face(&PatientRig::HappyExpression);
        b.heldBandAid->setVisible(false);
        tools.bandAidHeld = 0;
        // The button comes back then, but the frame stays frozen while the cut is pending.
        runAction(NUVSequence::applySequence(
            NUVDelayTime::applyDelayTime(1),
            CallFunc::create(this, &Limbwick_Phase2::Bandages_Open_Animation), nullptr));
        tray.at(Bandage).button.menu->setEnabled(false);
        BandagesClassCall();
        return;
    }
}

void Limbwick_Phase2::Injection_Moved(Vec2 p) {
    aimSyringe(tools, board, p);
}

bool Limbwick_Phase2::Plunger_Moved(Vec2 p, Vec2 prev) {
    if (!pushPlunger(board, p, prev)) return false;
    Injection_Done();
    return true;
}

void Limbwick_Phase2::GermKiller_Moved(Vec2 p) {
    Phase2Tools& t = tools;
    Phase2Board& b = board;
    b.heldGermKiller->setPosition(p);
    b.germKillerParticle->setPosition(offset(p, kGermParticleOffset));
    b.germKillerBox->setPosition(offset(p, kGermBoxOffset));
    // At most one germ a move, germ 1 first.
    for (const GermKill& kill : kGermKills) {
        if (!contains(b.smallGerm[kill.germ], b.germKillerBox) || t.germKilled[kill.germ]) continue;
        t.germKilled[kill.germ] = 1;
        SmallGerms::blast(b.smallGerm[kill.germ], b.germBlast[kill.germ], kill.tint);
        NUVSound::playEffect("germ cleaner.m4a");
        NUVSound::playEffect("aaaa uuuuchhhh.m4a");
        NUVTimer::NUVUnscheduleAllSelectors(this);
        face(&PatientRig::WeiredExpression);
        NUVTimer::NUVScheduleOnce(this, &Limbwick_Phase2::tiredLater, kTiredAfterKill);
        LEG_SHOCK_EFFECT();
        // The hint moves on to the other germ if it is still there, or stays where it is.
        Sprite* hint = b.hintIndicator;
        hint->stopAllActions();
        hint->setVisible(true);
        if (!t.germKilled[kill.other])
            hint->setPosition(offset(b.smallGerm[kill.other]->getPosition(), kGermHint));
        ToolMotion::bob(hint);
        break;
    }
    if (t.germKilled[1] && t.germKilled[3] && !t.germKillerDone) GermKiller_Done();
}

void Limbwick_Phase2::Plucker_Moved(Vec2 p) {
    Phase2Board& b = board;
    b.heldKnife->setPosition(p);
    b.knifeBox->setPosition(offset(p, kKnifeBoxOffset));
    if (!contains(b.pus, b.knifeBox) || tools.knifeDone) return;
    if (NUVImage::fetchAlpha(b.pus) < kFull) {
        NUVImage::applyAlpha(b.pus, alphaPlus(b.pus, kPusStep, 255));
        if (!b.knifeSoundGate) {
            b.knifeSoundGate = 1;
            NUVSound::playEffect("knife.m4a");
            face(&PatientRig::WeiredExpression);
            NUVTimer::NUVScheduleOnce(this, &Limbwick_Phase2::Plucker_Sound_off, kPainAfterCut);
        }
    }
    if (NUVImage::fetchAlpha(b.pusSquirt[2]) < kFull) {
        for (Sprite* squirt : b.pusSquirt)
            NUVImage::applyAlpha(squirt, alphaPlus(squirt, kSquirtStep, 255));
        return;
    }
    Plucker_Done();
    Sprite* flying[3] = {b.pusSquirt[1], b.pusSquirt[2], b.pus};
    for (int i = 0; i < 3; ++i) {
        flying[i]->runAction(NUVSequence::applySequence(
            NUVSpawn::applySpawn(NUVMoveBy::applyMove(kFlyFirst, sx * kFly[i].dx1, sy * kFlyUp1),
                                 NUVScaleTo::applyScale(kFlyFirst, kFlyScale1 * s), nullptr),
            NUVSpawn::applySpawn(NUVMoveBy::applyMove(kFlySecond, sx * kFly[i].dx2, sy * kFlyUp2),
                                 NUVScaleTo::applyScale(kFlySecond, kFlyScale2 * s), nullptr),
            nullptr));
    }
}

void Limbwick_Phase2::Belt_Moved(Vec2 p) {
    Phase2Board& b = board;
    b.heldBelt->setPosition(p);
    if (!contains(b.thumbNail, b.heldBelt) || !tools.knifeDone || !tools.stitchesPlaced) return;
    if (!tools.beltDone) {
        tools.beltDone = 1;
        NUVSound::playEffect("bandage.m4a");
        face(&PatientRig::HappyExpression);
    }
    tools.thumbPlasterReady = 1;
    b.thumbPlaster->setVisible(true);
    b.heldBelt->setVisible(false);
    b.stitchesOnThumb->setVisible(false);
    b.tubeAnimation->setVisible(false);
}

void Limbwick_Phase2::Roll_Moved(Vec2 p) {
    Phase2Board& b = board;
    b.plasterRoll->setPosition(p);
    if (!contains(b.rollTarget, b.plasterRoll)) return;
    tools.legPlasterReady = 1;
    tools.rollDone = 1;
    NUVSound::playEffect("bandage.m4a");
    face(&PatientRig::HappyExpression);
    scheduleNormalExpressionOnce(kNormalAfterRoll);
    b.plasterRoll->setVisible(false);
    ToolMotion::park(b.plasterRoll);
    b.legPlaster->setVisible(true);
    const Vec2 away = design(kSideDishAway);
    b.sideDish->runAction(NUVMoveTo::applyMove(kSideDishTime, away.x, away.y));
}
