// The second treatment scene's tools at work: one step per finger movement for each tool,
// which the touch handler runs in the scene's order while the tool is held (each step does
// nothing while its tool is not). The held sprite follows the finger, its hit box follows at a
// fixed offset, and the injury under it changes by a fixed step until the task completes.
// Boxes on the leg layer and on the scene are compared as they stand, without conversion.

#include "phase2/Limbwick_Phase2.hpp"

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

#include "stagekit/Layer.hpp"
#include "stagekit/Log.hpp"
#include "stagekit/Menu.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"
#include "stagekit/actions/CallFunc.hpp"

#include <algorithm>

using namespace stagekit;

namespace {

using canvas::design;
using canvas::offset;
using canvas::s;
using canvas::sx;
using canvas::sy;
using hit::contains;
using hit::meets;

// The ice: the red finger fades by 5 a move, the swelling shrinks by 0.02.
constexpr float kFingerStep = 5;
constexpr float kSwellingStep = 0.02f;
// These two hint offsets repeat the values the tool table's code uses when the ice is picked up.
// Changing one side alone would make the arrow sit differently at the pick-up and after the hint
// switches injuries in the middle of a hold.
constexpr Vec2 kFingerHint{75, 0};
constexpr Vec2 kSwellingHint{80, 0};
// The leg's shiver: 5 units right and back, 0.05 s each way.
constexpr float kShiverBy = 5;
constexpr float kShiverTime = 0.05f;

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
// A fixed pair of places for one squeeze. In the four pairs below, the cream stands 162 right of
// the tube and 4 above it in canvas numbers, as in 352 - 190 and 583 - 579, so moving one point
// means moving the other by the same amount.
struct Squeeze {
    Vec2 tubeAt;
    Vec2 creamAt;
};
// Indexed from 0 while the marks count from 1: mark k uses row k - 1.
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

// The shower stays below canvas y 900; its box and water sit right of the head.
constexpr float kShowerTop = 900;
constexpr Vec2 kShowerBoxOffset{98, 25};
constexpr float kDirtStep = 3;

// The vacuum stays left of canvas x 400; its nozzle sits at its mouth; its box follows the
// finger without the limit.
constexpr float kVacuumRight = 400;
constexpr Vec2 kNozzleOffset{60, 40};
constexpr Vec2 kVacuumParticleOffset{70, 40};
// Equal to the particle's offset but measured from another point: the particle hangs on the
// limited mouth, the box on the finger itself.
constexpr Vec2 kVacuumBoxOffset{70, 40};
constexpr int kShake = 9;
constexpr int kSuckedZ = 50;
constexpr float kSuckTime = 0.1f;

// The syringe turns when it is over the tray's top; where its parts stand once it docks.
constexpr float kSyringeTurnAbove = 100;
constexpr float kSyringeTurn = -45;
constexpr Vec2 kBarrelAtWound{-3, 3};
constexpr Vec2 kPlungerAtWound{254, -227};
constexpr Vec2 kPlungerHint{70, 60};
constexpr float kSadAfterDock = 0.5f;
// One push: the barrel shortens and moves down the syringe, the plunger and its box go in.
constexpr float kBarrelShrink = 0.04f;
constexpr Vec2 kPlungerPush{-3, 3};
constexpr Vec2 kBarrelPush{7, -7};
constexpr float kWoundStep = 0.05f;
constexpr float kWoundDone = 0.2f;
constexpr int kInjectionBurstZ = 100;

// The germ killer's spray and box sit at its nozzle.
constexpr Vec2 kGermParticleOffset{85, -35};
constexpr Vec2 kGermBoxOffset{90, -35};
constexpr Vec2 kGermHint{50, -5};
constexpr float kGermGone = 0.2f;
constexpr float kBlastFrame = 0.1f;
constexpr float kTiredAfterKill = 0.5f;
// The first tint is for the blast of germ 1, the second for that of germ 3.
constexpr Color3B kGermTint[2] = {{138, 127, 137}, {157, 217, 52}};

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
// The rows follow the order of the flying array in knifeStep: squirt 1 ends 300 to the left (-100,
// then -200), squirt 2 ends 300 to the right, and the pus gets no sideways move.
constexpr FlyOff kFly[3] = {{-100, -200}, {100, 200}, {0, 0}};
constexpr float kFlyFirst = 0.3f;
constexpr float kFlySecond = 1;
constexpr float kFlyUp1 = 50;
constexpr float kFlyUp2 = -1200;
constexpr float kFlyScale1 = 0.8f;
constexpr float kFlyScale2 = 1.8f;

constexpr float kNormalAfterRoll = 1;
constexpr Vec2 kSideDishAway{-130, 300};
constexpr float kSideDishTime = 0.5f;

// Only computes the raised alpha; the caller applies it. With a limit of 255, an alpha of 252
// raised by 6 gives 255 and not 258.
float alphaPlus(Node* n, float by, float limit) {
    return std::min(NUVImage::fetchAlpha(n) + by, limit);
}

} // namespace

// The two moves cancel out, so the leg is back at its start after each 0.1 s. The action repeats
// until the leg's actions are stopped, and each call adds another one, which is why iceStep starts
// it behind a flag and after STOP_LEG_MOVEMENT.
void Limbwick_Phase2::shiverLeg() {
    legLayer->runAction(NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
        NUVMoveBy::applyMove(kShiverTime, sx * kShiverBy, 0),
        NUVMoveBy::applyMove(kShiverTime, -sx * kShiverBy, 0), nullptr)));
}

// The dragged stitches are swapped for the sprite that already lies on the thumb. The held flag is
// cleared in the same move, so later movements of this touch return at the first line and
// Stitches_Done is not reached again.
void Limbwick_Phase2::stitchesStep(Vec2 p) {
    if (!tools.stitchesHeld) return;
    Phase2Board& b = board;
    b.stitches->setPosition(p);
    if (!contains(b.stitches, b.stitchesOnThumb)) return;
    b.stitches->setVisible(false);
    b.stitchesOnThumb->setVisible(true);
    tools.stitchesHeld = 0;
    Stitches_Done();
}

// The red finger and the swelling are treated independently in one move, because the ice can touch
// both at once. Each has its own loop flag and pair of sound ids, and the check at the end looks
// at both, so they may be healed in either order.
void Limbwick_Phase2::iceStep(Vec2 p) {
    if (!tools.iceHeld) return;
    Phase2Tools& t = tools;
    Phase2Board& b = board;
    Sprite* hint = b.hintIndicator;
    b.heldIce->setPosition(p);
    // Runs its body once per contact: the flag stays set until stopIceLoops clears it. Without the
    // flag, each movement would start two more endless sounds and overwrite the ids needed to stop
    // the earlier ones.
    auto startLoops = [&](Phase2Tools::Flag& on, unsigned* ids) {
        if (on) return;
        on = 1;
        ids[0] = NUVSound::playEffect("Ice.m4a", true);
        ids[1] = NUVSound::playEffect("Laugh.m4a", true);
        STOP_LEG_MOVEMENT();
        shiverLeg();
    };
    if (contains(b.redFinger, b.heldIce)) {
        const float opacity = NUVImage::fetchAlpha(b.redFinger);
        if (opacity > 0) {
            NUVImage::applyAlpha(b.redFinger, std::max(opacity - kFingerStep, 0.0f));
            startLoops(t.fingerLoopsOn, t.fingerLoopIds);
        } else {
            // Reached on the first touching move after the alpha came to 0. From 255, 51 moves
            // bring it to 0 and the 52nd ends the loops and points the hint at the swelling, if
            // that still has any size. Later calls of stopIceLoops return at once on the cleared
            // flag.
            stopIceLoops(t.fingerLoopsOn, t.fingerLoopIds);
            ToolMotion::hideHint(hint);
            if (NUVImage::fetchScale(b.swelling) > 0)
                ToolMotion::showHint(hint, b.swelling->getPosition(), kSwellingHint);
        }
    } else {
        // Leaving the finger ends the sounds but keeps the alpha reached so far, so the next
        // contact goes on from there.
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
    // The exact comparisons with 0 hold because both values are set to it: the alpha is clamped by
    // std::max and the scale is assigned 0 on the move after the last shrink. A scale left at
    // -0.01 would not match and the task would stay open.
    if (NUVImage::fetchAlpha(b.redFinger) == 0 && NUVImage::fetchScale(b.swelling) == 0 &&
        !t.iceDone)
        Ice_Done();
}

// The cutting loop tests the hair boxes while the completion test below looks at the visible
// hairs, so each cut has to change both: it parks the box and hides the hair.
void Limbwick_Phase2::scissorsStep(Vec2 p) {
    if (!tools.scissorsHeld) return;
    Phase2Board& b = board;
    b.heldScissors->setPosition(p);
    b.scissorsBox->setPosition(offset(p, kScissorsBoxOffset));
    // At most one hair a move, the fourth first where boxes overlap.
    for (int k = 4; k >= 1; --k) {
        if (!meets(b.hairBox[k], b.scissorsBox)) continue;
        // The box has to leave as soon as its hair is cut. The loop does not ask whether the hair
        // is still visible, so a box left in place would be cut again at the next movement.
        ToolMotion::park(b.hairBox[k]);
        NUVImage::applyAction(
            b.heldScissors,
            NUVFrameAnimation::applyFrame(
                kSnipFrame, NUVArray::setObjects(NUVString::create("Move_Sisscer2.png"),
                                                 NUVString::create("Move_Sisscer1.png"), nullptr)));
        NUVSound::playEffect("Scissor.m4a");
        NUVSound::playEffect("ooo oooo.m4a");
        face(&PatientRig::RightEyeCloseExpression);
        // Cancels the face timer of the previous cut before a new one is set. With cuts at 0 s and
        // 0.4 s, the old timer would bring the normal face back at 0.5 s, only 0.1 s into the
        // second one; now it comes at 0.9 s. The call drops this scene's other scheduled selectors
        // too.
        NUVTimer::NUVUnscheduleAllSelectors(this);
        scheduleNormalExpressionOnce(kFaceBack);
        LEG_SHOCK_EFFECT();
        b.nailHair[k]->setVisible(false);
        Sprite* clipping = b.hairClipping[k];
        clipping->setVisible(true);
        clipping->setZOrder(100);
        // The spawn lasts as long as its longer part: the fall ends at 0.3 s, the growth at 0.5 s,
        // and only then does the 0.25 s fade begin, 0.75 s in all.
        clipping->runAction(NUVSequence::applySequence(
            NUVSpawn::applySpawn(
                NUVMoveBy::applyMove(kClippingFallTime, sx * kClippingFall.x, sy * kClippingFall.y),
                NUVScaleTo::applyScale(kClippingGrowTime, kClippingGrow * sx, kClippingGrow * sy),
                nullptr),
            NUVFadeOut::applyFadeOut(kClippingFade), nullptr));
        // Must come after the hair is hidden, because the hint goes to the highest-numbered hair
        // still visible and would otherwise point at the one just cut.
        Sisscer_Hint_Action();
        break;
    }
    if (tools.scissorsDone) return;
    for (Sprite* hair : b.nailHair)
        if (hair->isVisible()) return;
    Sisscer_Done();
}

// One pick-up gives one squeeze: the first match clears the held flag, so the tube stops following
// the finger and stays at the fixed place while the cream comes out. The marks are tried before
// the thumb nail.
void Limbwick_Phase2::tubeStep(Vec2 p) {
    if (!tools.tubeHeld) return;
    Phase2Board& b = board;
    b.heldTube->setPosition(p);
    b.tubeBox->setPosition(offset(p, kTubeBoxOffset));
    // The one cream sprite serves the three marks and the nail, so its alpha and visibility are
    // restored before each use. The tube's position set here replaces the finger's position from
    // the start of the step.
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
        // Set at once, although the mark stays visible for another 1.9 s (1.4 s wait, 0.5 s fade)
        // until NUVHide runs. tubeHint reads this flag and so passes on to the next mark without
        // waiting for the fade.
        tools.creamMarkDone[k] = 1;
        squeezeAt(kMarkSqueeze[k - 1]);
        mark->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kMarkWait),
                                                   NUVFadeOut::applyFadeOut(kMarkFade),
                                                   NUVHide::create(), nullptr));
        return;
    }
    // The nail takes cream only on page 3 and after the knife's work, the same condition as in
    // Tube_Ready. The thumbCreamed flag set here is one of those Belt_Ready asks for.
    if (contains(b.tubeBox, b.thumbNail) && !tools.thumbCreamed && toolPage == 3 &&
        tools.knifeDone) {
        tools.tubeHeld = 0;
        tools.thumbCreamed = 1;
        squeezeAt(kNailSqueeze);
    }
}

// This step does not fade the scratches, it only reads them. The task therefore completes on a
// finger movement that finds each alpha at 0, not at the moment the last one gets there.
void Limbwick_Phase2::sprayStep(Vec2 p) {
    if (!tools.sprayHeld) return;
    Phase2Board& b = board;
    b.heldSpray->setPosition(p);
    b.sprayBox->setPosition(offset(p, kSprayBoxOffset));
    b.sprayParticle->setPosition(offset(p, kSprayParticleOffset));
    if (tools.sprayDone) return;
    for (Sprite* scratch : b.sprayScratch)
        if (NUVImage::fetchAlpha(scratch) != 0) return;
    Spray_Done();
}

void Limbwick_Phase2::cottonStep(Vec2 p) {
    if (!tools.cottonHeld) return;
    Phase2Tools& t = tools;
    Phase2Board& b = board;
    for (Node* n : {static_cast<Node*>(b.heldCotton), static_cast<Node*>(b.cottonRed),
                    static_cast<Node*>(b.cottonBox)})
        n->setPosition(p);
    auto stopLoop = [&] {
        if (!t.cottonLoopOn) return;
        t.cottonLoopOn = 0;
        NUVSound::stopEffect(t.cottonLoopId);
    };
    if (meets(b.cottonStain, b.cottonBox)) {
        const float stain = NUVImage::fetchAlpha(b.cottonStain);
        if (stain > kStainLast) {
            // From an alpha of 255, 45 moves bring the stain to 30. The 46th takes the other
            // branch, which ends the loop and sets 0, and the completion test below passes in that
            // same move.
            NUVImage::applyAlpha(b.cottonStain, stain - kStainStep);
            if (NUVImage::fetchAlpha(b.cottonRed) < kRedFull)
                NUVImage::applyAlpha(b.cottonRed, NUVImage::fetchAlpha(b.cottonRed) + kRedStep);
            // The giggle plays once per hold, since Cotton_PickUp clears its flag. The rubbing
            // loop has a separate flag because it ends and starts again with each contact.
            if (!t.cottonGiggled) {
                t.cottonGiggled = 1;
                NUVSound::playEffect("you ticklis.m4a");
                NUVSound::playEffect("Laugh.m4a");
            }
            if (!t.cottonLoopOn) {
                t.cottonLoopOn = 1;
                t.cottonLoopId = NUVSound::playEffect("Cotton.m4a", true);
            }
        } else {
            stopLoop();
            NUVImage::applyAlpha(b.cottonStain, 0);
        }
    } else {
        stopLoop();
    }
    if (!t.cottonDone && NUVImage::fetchAlpha(b.cottonStain) < kStainDone) Cotton_Done();
}

void Limbwick_Phase2::showerStep(Vec2 p) {
    if (!tools.showerHeld) return;
    Phase2Board& b = board;
    const float top = sy * kShowerTop;
    // Only the height is limited. The box and the water are placed from the limited head and not
    // from the finger, so dragging higher does not make the water reach further up.
    const Vec2 head = p.y > top ? Vec2{p.x, top} : p;
    b.heldShower->setPosition(head);
    const Vec2 water = offset(head, kShowerBoxOffset);
    b.showerBox->setPosition(water);
    b.showerSpray->setPosition(water);
    // Returning here also skips the drops below: they appear only while the water is on the dirt
    // mask.
    if (!meets(b.showerBox, b.dirtMask)) return;
    const float dirt = NUVImage::fetchAlpha(b.dirtMask);
    // From 255 the dirt needs 85 moves to reach 0, and Shower_Done comes with the next touching
    // move. An alpha of 2 goes to 0 and not to -1.
    if (dirt > 0)
        NUVImage::applyAlpha(b.dirtMask, std::max(dirt - kDirtStep, 0.0f));
    else if (!tools.showerDone)
        Shower_Done();
    for (int i = 0; i < 50; ++i) {
        Sprite* drop = b.waterDrop[i];
        // Visible drops are skipped, so a drop still flying into the nozzle keeps its kSucked
        // state and is not turned back to kShown.
        if (drop->isVisible() || !meets(drop, b.showerBox)) continue;
        drop->setVisible(true);
        b.dropState[i] = DropState::kShown;
    }
}

void Limbwick_Phase2::vacuumStep(Vec2 p) {
    if (!tools.vacuumHeld) return;
    Phase2Tools& t = tools;
    Phase2Board& b = board;
    const float right = sx * kVacuumRight;
    const Vec2 mouth = p.x > right ? Vec2{right, p.y} : p;
    b.heldVacuum->setPosition(mouth);
    b.vacuumNozzle->setPosition(offset(mouth, kNozzleOffset));
    b.vacuumParticle->setPosition(offset(mouth, kVacuumParticleOffset));
    b.vacuumBox->setPosition(offset(p, kVacuumBoxOffset));
    for (int g : {1, 3}) {
        Sprite* germ = b.smallGerm[g];
        if (!meets(germ, b.vacuumBox)) continue;
        // Each touching move restarts the shake. The germ goes home first, so that the offset left
        // by the interrupted shake does not add up and carry it away. Vaccum_PutBack sets it
        // rocking again.
        germ->stopAllActions();
        germ->setPosition(b.smallGermHome[g]);
        NUVActionEffects::NUVEntryAction(germ, kShake);
    }
    const Vec2 nozzle = b.vacuumNozzle->getPosition();
    for (int i = 0; i < 50; ++i) {
        Sprite* drop = b.waterDrop[i];
        if (!meets(drop, b.vacuumBox) || !drop->isVisible() || b.dropState[i] != DropState::kShown)
            continue;
        // The state changes before the flight starts, because the drop stays visible for the 0.1 s
        // it takes. Judged by visibility alone, it would be taken from vacuumCount again at the
        // next movement.
        b.dropState[i] = DropState::kSucked;
        drop->stopAllActions();
        drop->setZOrder(kSuckedZ);
        // The target is the nozzle's position at this move; the drop does not follow the nozzle if
        // it moves on during the flight.
        drop->runAction(NUVSequence::applySequence(
            NUVScaleTo::applyScale(0, s), NUVMoveTo::applyMove(kSuckTime, nozzle.x, nozzle.y),
            NUVHide::create(), nullptr));
        --t.vacuumCount;
        SKLOG("%d", t.vacuumCount);
    }
    // A count of 0 is not enough, since a vacuum picked up with no drops shown starts at 0. The
    // showerDone test keeps that from finishing the task before the shower's work is done.
    if (t.vacuumCount == 0 && t.showerDone && !t.vacuumDone) Vaccum_Done();
}

// One pick-up covers one cut. A cut counts only while it is visible and not already pending, so a
// second plaster cannot land on one that still waits for its choice.
void Limbwick_Phase2::bandAidStep(Vec2 p) {
    if (!tools.bandAidHeld) return;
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

// Carries the syringe until it docks. Docking swaps the held sprite for separate barrel, tip and
// plunger sprites and hands control over: injectionHeld is cleared, so this step stops, and
// syringeDocked is set, so plungerStep starts to react.
void Limbwick_Phase2::injectionStep(Vec2 p) {
    if (!tools.injectionHeld) return;
    Phase2Board& b = board;
    b.heldSyringe->setRotation(p.y > sy * kSyringeTurnAbove ? kSyringeTurn : 0);
    b.heldSyringe->setPosition(p);
    if (!contains(b.injectionSpot, b.heldSyringe) || tools.syringeUsed) return;
    tools.injectionHeld = 0;
    tools.syringeDocked = 1;
    b.injectionHint->setVisible(false);
    b.heldSyringe->setVisible(false);
    const Vec2 wound = b.injectionWound->getPosition();
    b.syringeBarrel->setPosition(offset(wound, kBarrelAtWound));
    b.syringeTip->setPosition(wound);
    b.syringePlunger->setPosition(offset(wound, kPlungerAtWound));
    b.plungerBox->setPosition(offset(wound, kPlungerAtWound));
    face(&PatientRig::HitExpression);
    NUVTimer::NUVScheduleOnce(this, &Limbwick_Phase2::sadLater, kSadAfterDock);
    Sprite* hint = b.hintIndicator;
    hint->stopAllActions();
    hint->setVisible(true);
    hint->setRotation(kSyringeTurn);
    hint->setPosition(offset(b.plungerBox->getPosition(), kPlungerHint));
    // The pointer shows the push that plungerStep accepts: slowly up and to the left for 1 s, then
    // back in 0.1 s.
    hint->runAction(NUVRepeatForever::applyRepeatForever(
        NUVSequence::applySequence(NUVMoveBy::applyMove(1, -40 * sx, 40 * sy),
                                   NUVMoveBy::applyMove(0.1f, 40 * sx, -40 * sy), nullptr)));
}

// Returns true only for the push that finishes the injection; a touch off the plunger, a wrong
// direction and an ordinary push give false. Each accepted movement counts as one push, whatever
// its length.
bool Limbwick_Phase2::plungerStep(Vec2 p, Vec2 prev) {
    if (!tools.syringeDocked) return false;
    Phase2Board& b = board;
    if (!b.plungerBox->boundingBox().containsPoint(p)) return false;
    // Only a push up and to the left moves the plunger in.
    if (!(p.y > prev.y && p.x < prev.x)) return false;
    b.syringeBarrel->setScaleY(b.syringeBarrel->getScaleY() - kBarrelShrink);
    b.syringePlunger->setPosition(offset(b.syringePlunger->getPosition(), kPlungerPush));
    // Placed from the plunger's position after its own push, so the box stays one push ahead of
    // the sprite. The lead does not grow, because it is measured anew each time.
    b.plungerBox->setPosition(offset(b.syringePlunger->getPosition(), kPlungerPush));
    b.injectionWound->setScale(NUVImage::fetchScale(b.injectionWound) - kWoundStep);
    b.syringeBarrel->setPosition(offset(b.syringeBarrel->getPosition(), kBarrelPush));
    // From a wound scale of 1, about 16 pushes of 0.05 bring it to the limit; the rest is then set
    // to 0 in one go.
    if (NUVImage::fetchScale(b.injectionWound) >= kWoundDone) return false;

    tools.syringeDocked = 0;
    b.injectionWound->setScale(0);
    // Keeps the syringe from docking again in injectionStep and its pointer from showing at the
    // next pick-up.
    tools.syringeUsed = 1;
    b.heldSyringe->setVisible(true);
    b.heldSyringe->setPosition(b.injectionSpot->getPosition());
    NUVImage::imageChange(b.heldSyringe, "Move_Injection.png");
    NUVSound::playEffect("injection.m4a");
    burstAt(b.injectionWound, this, kInjectionBurstZ);
    // Has to be set before Reset_Flag, since the open animation that follows the put-back reads it
    // to change the button's picture.
    tools.injectionDone = 1;
    lightNextArrowIfPage2Done();
    NUVSound::playEffect("aaaa uuuuchhhh.m4a");
    face(&PatientRig::WeiredExpression);
    LEG_SHOCK_EFFECT();
    // Docking cleared this flag. It is set again so that Reset_Flag finds the syringe held and
    // sends it home, which also runs Injection_PutBack.
    tools.injectionHeld = 1;
    ToolMotion::hideHint(b.hintIndicator);
    // The hint is shared with the other tools, so the turn given to it at docking is taken back
    // here.
    b.hintIndicator->setRotation(0);
    Reset_Flag();
    // Undoes the shortening of all the pushes before the parts are parked, so the barrel is whole
    // the next time it is shown.
    b.syringeBarrel->setScaleY(sy);
    for (Node* part : {static_cast<Node*>(b.syringeBarrel), static_cast<Node*>(b.syringePlunger),
                       static_cast<Node*>(b.syringeTip), static_cast<Node*>(b.plungerBox)})
        ToolMotion::park(part, ToolMotion::kFarCanvas);
    return true;
}

void Limbwick_Phase2::germKillerStep(Vec2 p) {
    if (!tools.germKillerHeld) return;
    Phase2Tools& t = tools;
    Phase2Board& b = board;
    b.heldGermKiller->setPosition(p);
    b.germKillerParticle->setPosition(offset(p, kGermParticleOffset));
    b.germKillerBox->setPosition(offset(p, kGermBoxOffset));
    // The killed flag is set first, so the next movement cannot kill the same germ twice. The germ
    // hides after 0.2 s, the same delay after which the blast begins, so one replaces the other.
    // The hint moves to the other germ only if that one is alive.
    auto kill = [&](int g, int other, Color3B tint) {
        t.germKilled[g] = 1;
        b.germBlast[g]->setColor(tint);
        b.smallGerm[g]->runAction(NUVSequence::applySequence(
            NUVDelayTime::applyDelayTime(kGermGone), NUVHide::create(), nullptr));
        auto* frames = new NUVArray();
        for (int i = 1; i <= 5; ++i) {
            // asset-range: "gems_blast_%d.png" 1-5
            frames->setObject(NUVString::stringWithFormat("gems_blast_%d.png", i));
        }
        b.germBlast[g]->runAction(NUVSequence::applySequence(
            NUVDelayTime::applyDelayTime(kGermGone),
            NUVFrameAnimation::applyFrame(kBlastFrame, frames), nullptr));
        NUVSound::playEffect("germ cleaner.m4a");
        NUVSound::playEffect("aaaa uuuuchhhh.m4a");
        // Drops the tired face still due from the first kill. If the second kill came 0.3 s later,
        // that timer would replace the new face after only 0.2 s.
        NUVTimer::NUVUnscheduleAllSelectors(this);
        face(&PatientRig::WeiredExpression);
        NUVTimer::NUVScheduleOnce(this, &Limbwick_Phase2::tiredLater, kTiredAfterKill);
        LEG_SHOCK_EFFECT();
        Sprite* hint = b.hintIndicator;
        hint->stopAllActions();
        hint->setVisible(true);
        if (!t.germKilled[other])
            hint->setPosition(offset(b.smallGerm[other]->getPosition(), kGermHint));
        ToolMotion::bob(hint);
    };
    if (contains(b.smallGerm[1], b.germKillerBox) && !t.germKilled[1])
        kill(1, 3, kGermTint[0]);
    else if (contains(b.smallGerm[3], b.germKillerBox) && !t.germKilled[3])
        kill(3, 1, kGermTint[1]);
    if (t.germKilled[1] && t.germKilled[3] && !t.germKillerDone) GermKiller_Done();
}

void Limbwick_Phase2::knifeStep(Vec2 p) {
    if (!tools.knifeHeld) return;
    Phase2Board& b = board;
    b.heldKnife->setPosition(p);
    b.knifeBox->setPosition(offset(p, kKnifeBoxOffset));
    if (!contains(b.pus, b.knifeBox) || tools.knifeDone) return;
    if (NUVImage::fetchAlpha(b.pus) < kFull) {
        NUVImage::applyAlpha(b.pus, alphaPlus(b.pus, kPusStep, 255));
        // The gate keeps the sound and the pained face from starting anew at each movement.
        // Plucker_PickUp opens it again for the next hold.
        if (!b.knifeSoundGate) {
            b.knifeSoundGate = 1;
            NUVSound::playEffect("knife.m4a");
            face(&PatientRig::WeiredExpression);
            NUVTimer::NUVScheduleOnce(this, &Limbwick_Phase2::Plucker_Sound_off, kPainAfterCut);
        }
    }
    // The alpha of squirt 2 alone decides when the cut ends. From 0 it stands at 252 after 42
    // moves, and the 43rd goes on to Knife_Done.
    if (NUVImage::fetchAlpha(b.pusSquirt[2]) < kFull) {
        for (Sprite* squirt : b.pusSquirt)
            NUVImage::applyAlpha(squirt, alphaPlus(squirt, kSquirtStep, 255));
        return;
    }
    Knife_Done();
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

// The belt stays held after it is placed, so this part runs again at each movement over the nail.
// The beltDone flag limits the sound and the face to the first time; setting the flags and
// visibilities again changes nothing.
void Limbwick_Phase2::beltStep(Vec2 p) {
    if (!tools.beltHeld) return;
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

void Limbwick_Phase2::rollStep(Vec2 p) {
    if (!tools.rollHeld || tools.rollDone) return;
    Phase2Board& b = board;
    b.plasterRoll->setPosition(p);
    if (!contains(b.rollTarget, b.plasterRoll)) return;
    tools.legPlasterReady = 1;
    // Stops this step for good and tells Roll_PutBack to leave the roll parked: it then only gives
    // the frame back and skips the glide to the board.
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
