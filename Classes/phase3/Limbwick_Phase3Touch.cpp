// The third treatment scene's touch dispatcher. Touch began keeps the point, drives the eyes
// and starts what a finger starts on the board (a big germ, the x-ray window, the stitches,
// the plaster designer's taps);
// touch moved runs one block per held tool in a fixed order, several in one move; touch ended
// puts the held tools back and lets go of the stitches and the big germ. The tray's buttons
// fire before the scene sees the same touch, so the finger that picked a tool drags it.

#include "phase3/Limbwick_Phase3.hpp"

#include "kit/CanvasUnits.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/CastSyringe.hpp"
#include "treatment/CottonRub.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/Shower.hpp"
#include "treatment/SmallGerms.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/Vacuum.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {

using namespace canvas_units;
using P3 = Limbwick_Phase3;

// The shower stays below canvas y 900, its water right of the head; the vacuum left of canvas
// x 400, its nozzle and puffs at its mouth (the puffs a little further out at the edge), its
// suction beside the finger.
constexpr ShowerReach kShowerReach{.top = 900, .box = {98, 25}, .boxTop = 925, .dirtStep = 3};
constexpr VacuumReach kVacuumReach{
    .right = 400, .nozzle = {60, 40}, .puff = {60, 40}, .puffAtEdge = {70, 40}, .box = {70, 40}};
// The germ killer's blast tints.
constexpr Color3B kBlastTint0{138, 127, 137};
constexpr Color3B kBlastTint2{157, 217, 52};
// The plucker: the thorn comes out once it is stretched past this share of s.
constexpr float kThornOut = 1.5f;
// The pus and its squirts under the knife.
constexpr int kPusStep = 3;
constexpr int kSquirtStep = 6;
constexpr int kFull = 250;
// The cotton: the blood fades by 5 down to 30, then is gone.
constexpr int kBloodStep = 5;
constexpr int kBloodLeft = 30;
constexpr int kBloodGone = 10;

int opacityOf(const Sprite* sprite) {
    return sprite->getOpacity();
}

void setAlpha(Sprite* sprite, int opacity) {
    sprite->setOpacity(static_cast<std::uint8_t>(opacity));
}

// The hint's endless bob by first and back by second (canvas), t seconds each.
void bobHint(Node* hint, Vec2 first, Vec2 second, float t) {
    ToolMotion::bob(hint, {first, t, second, t});
}

} // namespace

// --- touch began, moved, ended ---------------------------------------------------------------

void Limbwick_Phase3::xtTouchesBegan(const TouchSet& touches, Event*) {
    Touch* touch = touches.any();
    if (!touch) return;
    touchPoint = convertTouchToNodeSpace(touch);
    if (PatientRig* rig = patientRig()) rig->fun_eyeRotateInit();
    Big_Germ_Grab(touchPoint);
    xray.touchBegan(touchPoint);
    Stitches_Began(touchPoint);
    // The baked plaster reopens its board; the first tap on the plaster (only once the belt
    // allowed it) builds the board and opens it. The big germs sit on the plaster: a touch
    // that grabbed one, or comes while a popped one still holds the frame, opens no board,
    // whose frozen frame the germ's release would give back under it.
    if (tools.germHeld || tools.germPopped) return;
    if (!designer->reopenTaps(touchPoint)) designer->firstOpenTaps(touchPoint);
}

void Limbwick_Phase3::xtTouchesMoved(const TouchSet& touches, Event*) {
    Touch* touch = touches.any();
    if (!touch) return;
    touchPoint = touch->getLocation();
    const Vec2 p = touchPoint;
    const Vec2 prev = touch->getPreviousLocation();
    if (PatientRig* rig = patientRig()) rig->fun_eyeRotateStart();
    const Phase3Tools& t = tools;
    if (t.stitchesHeld) Stitches_Moved(p);
    if (t.showerHeld) Shower_Moved(p);
    if (t.vacuumHeld) Vaccum_Moved(p);
    if (t.injectionHeld) Injection_Moved(p);
    // The injection's completion puts the syringe back itself; nothing after it runs.
    if (t.syringeDocked && Plunger_Moved(p, prev)) return;
    if (t.knifeHeld) Cutter_Moved(p);
    if (t.germKillerHeld) GermKiller_Moved(p);
    if (t.pluckerHeld) Plucker_Moved(p);
    if (t.thornHeld[t.grabbedThorn]) Thorn_Pull_Moved(p, prev);
    if (t.thornCarried) Thorn_Carry_Moved(p);
    if (t.iceHeld) Ice_Moved(p);
    if (t.sprayHeld) Spray_Moved(p);
    if (t.bandAidHeld) Bandages_Moved(p);
    if (t.cottonHeld) Cotton_Moved(p);
    xray.touchMoved(p);
    if (t.tubeHeld) Tube_Moved(p);
    if (t.beltHeld) Belt_Moved(p);
    // The designer's knife, then its brush strokes (each only while its mode is on and the
    // plaster is on the board).
    designer->touchMoved(p, prev);
    if (t.germHeld) Big_Germ_Stretch(p);
}

void Limbwick_Phase3::xtTouchesEnded(const TouchSet& touches, Event*) {
    Touch* touch = touches.any();
    if (!touch) return;
    touchPoint = touch->getLocation();
    SKLOG(" POSX * %.0f , POSY * %.0f  ", touchPoint.x, touchPoint.y);
    if (PatientRig* rig = patientRig()) rig->fun_eyeRotateStop();
    Reset_Flag();
    tools.stitchesHeld = 0;
    Big_Germ_Release();
}

// --- the stitches -------------------------------------------------------------------------------

void Limbwick_Phase3::Stitches_Began(Vec2 point) {
    if (tools.stitchesPlaced || !hit::contains(board.stitches, point)) return;
    tools.stitchesHeld = 1;
    NUVSound::playEffect("Button.m4a");
}

void Limbwick_Phase3::Stitches_Moved(Vec2 point) {
    if (!tools.stitchesHeld) return;
    board.stitches->setPosition(point);
    if (!tools.stitchesPlaced && hit::contains(board.stitches, board.stitchesOnThumb))
        Stitches_Done();
}

// --- page 1 -------------------------------------------------------------------------------------

void Limbwick_Phase3::Shower_Moved(Vec2 p) {
    Shower::follow(board, p, kShowerReach);
    if (!Shower::overDirt(board, board.dirtMask)) return;
    if (!Shower::rinse(board.dirtMask, kShowerReach) && !tools.showerDone) Shower_Done();
    // Drops show only while the shower is over the dirt as well.
    Shower::showDrops(board, board);
}

void Limbwick_Phase3::Vaccum_Moved(Vec2 p) {
    Phase3Board& b = board;
    Vacuum::follow(b, p, kVacuumReach);
    Vacuum::shakeGermsHome(b, {{b.smallGerm[0], b.smallGermHome[0]},
                               {b.smallGerm[1], b.smallGermHome[1]},
                               {b.smallGerm[2], b.smallGermHome[2]}});
    Vacuum::suckDrops(b, b, tools.vacuumCount);
    if (tools.vacuumCount == 0 && tools.showerDone && !tools.vacuumDone) Vaccum_Done();
}

void Limbwick_Phase3::Injection_Moved(Vec2 p) {
    aimSyringe(tools, board, p);
}

bool Limbwick_Phase3::Plunger_Moved(Vec2 p, Vec2 prev) {
    if (!pushPlunger(board, p, prev)) return false;
    Injection_Done();
    return true;
}

void Limbwick_Phase3::Cutter_Moved(Vec2 p) {
    Phase3Board& b = board;
    Phase3Tools& t = tools;
    b.heldKnife->setPosition(p);
    b.knifeBox->setPosition(offset(p, {-7, 240}));
    if (!b.pus->boundingBox().containsPoint(b.knifeBox->getPosition()) || t.knifeDone) return;
    if (opacityOf(b.pus) < kFull) {
        setAlpha(b.pus, opacityOf(b.pus) + kPusStep);
        if (!t.knifeSoundGate) {
            t.knifeSoundGate = 1;
            NUVSound::playEffect("knife.m4a");
            if (PatientRig* rig = patientRig()) rig->WeiredExpression();
            ToolMotion::callAfter(this, 1, CallFunc::create(this, &P3::Plucker_Sound_off));
        }
    }
    if (opacityOf(b.pusSquirt[1]) < kFull) {
        for (int k = 0; k < 2; ++k)
            setAlpha(b.pusSquirt[k], opacityOf(b.pusSquirt[k]) + kSquirtStep);
    } else if (!t.knifeDone) {
        Cutter_Done();
    }
}

void Limbwick_Phase3::GermKiller_Moved(Vec2 p) {
    Phase3Board& b = board;
    Phase3Tools& t = tools;
    b.heldGermKiller->setPosition(p);
    b.germKillerParticle->setPosition(offset(p, {85, -35}));
    b.germKillerBox->setPosition(offset(p, {90, -35}));
    const Vec2 box = b.germKillerBox->getPosition();
    // One germ a move, germ 0 first.
    if (b.smallGerm[0]->boundingBox().containsPoint(box) && !t.germKilled[0])
        killSmallGerm(0);
    else if (b.smallGerm[2]->boundingBox().containsPoint(box) && !t.germKilled[2])
        killSmallGerm(2);
    if (t.germKilled[0] && t.germKilled[2] && !t.germKillerDone) GermKiller_Done();
}

void Limbwick_Phase3::killSmallGerm(int k) {
    Phase3Board& b = board;
    Phase3Tools& t = tools;
    t.germKilled[k] = 1;
    SmallGerms::blast(b.smallGerm[k], b.germBlast[k], k == 0 ? kBlastTint0 : kBlastTint2);
    NUVSound::playEffect("germ cleaner.m4a");
    Sprite* hint = b.hintIndicator;
    hint->stopAllActions();
    hint->setVisible(true);
    NUVSound::playEffect("aaaa uuuuchhhh.m4a");
    // The thorn wiggle ends for good here, with every other timer of the scene.
    NUVTimer::NUVUnscheduleAllSelectors(this);
    if (PatientRig* rig = patientRig()) rig->WeiredExpression();
    NUVTimer::NUVScheduleOnce(this, &P3::tiredLater, 0.5f);
    LEG_SHOCK_EFFECT();
    const int other = k == 0 ? 2 : 0;
    if (!t.germKilled[other]) hint->setPosition(offset(b.smallGerm[other]->getPosition(), {80, 0}));
    ToolMotion::bob(hint);
}

// --- page 2 -------------------------------------------------------------------------------------

void Limbwick_Phase3::Plucker_Moved(Vec2 p) {
    Phase3Board& b = board;
    Phase3Tools& t = tools;
    b.pluckerOnLeg->setPosition(p);
    b.pluckerOnScene->setPosition(p);
    b.pluckerTip->setPosition(offset(p, {-130, -90}));
    const Rect tip = b.pluckerTip->boundingBox();
    int k = -1;
    if (tip.intersectsRect(b.thorn[1]->boundingBox()) && b.thornState[1] != ThornState::kOut)
        k = 1;
    else if (tip.intersectsRect(b.thorn[0]->boundingBox()) && b.thornState[0] != ThornState::kOut)
        k = 0;
    if (k < 0) return;
    t.pluckerHeld = 0;
    Sprite* hint = b.hintIndicator;
    hint->stopAllActions();
    hint->setVisible(true);
    hint->setPosition(offset(b.thorn[k]->getPosition(), {70, 20}));
    bobHint(hint, {0, 50}, {0, -50}, 0.5f);
    hint->setRotation(90);
    b.pluckerOnScene->setVisible(false);
    b.pluckerOnLeg->setPosition(offset(b.thorn[k]->getPosition(), {145, 140}));
    ToolMotion::parkDesign(b.pluckerTip);
    NUVImage::imageChange(b.pluckerOnLeg, "Move_Plucker2.png");
    legLayer->reorderChild(b.pluckerOnLeg, 19);
    b.thorn[k]->stopAllActions();
    b.thorn[k]->setRotation(0);
    b.pluckerOverlayOnLeg->setVisible(true);
    legLayer->reorderChild(b.pluckerOverlayOnLeg, 100);
    b.pluckerOverlayOnLeg->setPosition(b.pluckerOnLeg->getPosition());
    t.grabbedThorn = k;
    t.thornHeld[k] = 1;
    b.thornState[k] = ThornState::kGripped;
    t.pullState = PullState::kGripping;
}

void Limbwick_Phase3::Thorn_Pull_Moved(Vec2 p, Vec2 prev) {
    Phase3Board& b = board;
    Phase3Tools& t = tools;
    const int k = t.grabbedThorn;
    if (!b.pluckerOnLeg->boundingBox().containsPoint(p)) return;
    Sprite* thorn = b.thorn[k];
    Sprite* skin = b.thornSkin[k];
    // Only upward moves pull.
    if (b.thornState[k] == ThornState::kGripped && t.pullState == PullState::kGripping &&
        p.y > prev.y) {
        skin->setScaleX(sx);
        skin->setScaleY(skin->getScaleY() + 0.01f);
        thorn->setScaleX(sx);
        thorn->setScaleY(thorn->getScaleY() + 0.05f);
        b.pluckerOnLeg->setPosition(offset(b.pluckerOnLeg->getPosition(), {0, 2}));
        b.pluckerOverlayOnLeg->setPosition(b.pluckerOnLeg->getPosition());
        if (thorn->getScaleY() > kThornOut * s) {
            b.thornState[k] = ThornState::kOut;
            t.pullState = PullState::kThornOut;
            NUVSound::stopAllEffects();
            NUVSound::playEffect("Throan.m4a");
        }
    }
    if (b.thornState[k] != ThornState::kOut || t.pullState != PullState::kThornOut) return;
    skin->stopAllActions();
    skin->runAction(NUVScaleTo::applyScale(0.3f, 0));
    t.thornCarried = 1;
    t.thornHeld[k] = 0;
    thorn->stopAllActions();
    thorn->setScaleX(sx);
    thorn->setScaleY(sy);
    legLayer->reorderChild(b.pluckerOnLeg, 100);
    legLayer->reorderChild(thorn, 101);
    legLayer->reorderChild(b.pluckerOverlayOnLeg, 102);
    Sprite* hint = b.hintIndicator;
    hint->stopAllActions();
    hint->setVisible(true);
    hint->setPosition(design({250, 300}));
    bobHint(hint, {-30, 0}, {30, 0}, 0.5f);
    hint->setRotation(0);
    Dust_Plate_Show();
    LEG_SHOCK_EFFECT();
    if (PatientRig* rig = patientRig()) rig->WeiredExpression();
    NUVSound::playEffect("aaaa uuuuchhhh.m4a");
    moodState = MoodState::kThornOut;
    ToolMotion::callAfter(this, 0.8f, CallFunc::create(this, &P3::Play_Sound_Effect));
}

void Limbwick_Phase3::Thorn_Carry_Moved(Vec2 p) {
    Phase3Board& b = board;
    Phase3Tools& t = tools;
    Sprite* thorn = b.thorn[t.grabbedThorn];
    b.pluckerOnLeg->setPosition(p);
    b.pluckerOverlayOnLeg->setPosition(p);
    thorn->setPosition(offset(b.pluckerOnLeg->getPosition(), {-145, -140}));
    for (Sprite* hidden : {b.pluckerOnLeg, b.pluckerOverlayOnLeg, thorn}) hidden->setVisible(false);
    // The carried thorn is drawn on the scene, over the dish.
    NUVImage::imageChange(b.pluckerOnScene, "Move_Plucker2.png");
    b.pluckerOnScene->setVisible(true);
    b.pluckerOnScene->setPosition(p);
    b.pluckerOverlayOnScene->setVisible(true);
    b.pluckerOverlayOnScene->setPosition(p);
    b.carriedThorn->setPosition(offset(b.pluckerOnScene->getPosition(), {-145, -140}));
    b.carriedThorn->setVisible(true);
    if (!b.dropZone->boundingBox().containsPoint(thorn->getPosition())) return;
    ToolMotion::hideHint(b.hintIndicator);
    b.pluckerOverlayOnScene->setVisible(false);
    NUVImage::imageChange(b.pluckerOnScene, "Move_Plucker1.png");
    b.carriedThorn->setVisible(false);
    thorn->setVisible(true);
    t.thornCarried = 0;
    NUVImage::imageChange(b.pluckerOnLeg, "Move_Plucker1.png");
    b.pluckerOverlayOnLeg->setVisible(false);
    t.pluckerHeld = 1;
    Reset_Flag();
    Dust_Plate_hide();
}

void Limbwick_Phase3::Ice_Moved(Vec2 p) {
    Phase3Board& b = board;
    Phase3Tools& t = tools;
    Sprite* swelling = b.swelling;
    b.heldIce->setPosition(p);
    auto stopLoops = [&] {
        t.iceLoopsOn = 0;
        NUVSound::stopEffect(t.iceLoop);
        NUVSound::stopEffect(t.iceLaughLoop);
        STOP_LEG_MOVEMENT();
    };
    if (b.heldIce->boundingBox().containsPoint(swelling->getPosition())) {
        if (swelling->getScale() > 0) {
            swelling->setScale(swelling->getScale() - 0.01f);
            if (!t.iceLoopsOn) {
                t.iceLoopsOn = 1;
                t.iceLoop = NUVSound::playEffect("Ice.m4a", true);
                t.iceLaughLoop = NUVSound::playEffect("Laugh.m4a", true);
                STOP_LEG_MOVEMENT();
                LegMotion::shiver(legLayer);
            }
        } else {
            if (t.iceLoopsOn) stopLoops();
            swelling->setScale(0);
            ToolMotion::hideHint(b.hintIndicator);
        }
    } else if (t.iceLoopsOn) {
        stopLoops();
    }
    if (swelling->getScale() == 0 && !t.iceDone) Ice_Done();
}

void Limbwick_Phase3::Spray_Moved(Vec2 p) {
    // The spraying itself is the puff timer's.
    board.heldSpray->setPosition(p);
    board.sprayBox->setPosition(offset(p, {100, 90}));
    board.sprayParticle->setPosition(offset(p, {72, 108}));
}

void Limbwick_Phase3::Bandages_Moved(Vec2 p) {
    board.heldBandAid->setPosition(p);
    if (board.bandageCut->boundingBox().containsPoint(board.heldBandAid->getPosition()))
        bandAidOnCut();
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
    // The button comes back then, but the frame stays frozen until the picker has answered.
    ToolMotion::callAfter(this, 1, CallFunc::create(this, &P3::Bandages_Open_Animation));
    tray.at(Bandage).button.menu->setEnabled(false);
    BandagesClassCall();
}

void Limbwick_Phase3::Cotton_Moved(Vec2 p) {
    Phase3Board& b = board;
    Phase3Tools& t = tools;
    Sprite* blood = b.cottonBlood;
    b.heldCotton->setPosition(p);
    b.cottonRed->setPosition(p);
    b.cottonBox->setPosition(p);
    if (blood->boundingBox().intersectsRect(b.cottonBox->boundingBox())) {
        if (opacityOf(blood) > kBloodLeft) {
            setAlpha(blood, opacityOf(blood) - kBloodStep);
            CottonRub::giggle(t.cottonGiggled);
            CottonRub::startLoop(t.cottonLoopOn, t.cottonLoop);
            if (opacityOf(b.cottonRed) < kFull)
                setAlpha(b.cottonRed, opacityOf(b.cottonRed) + kBloodStep);
        } else {
            CottonRub::stopLoop(t.cottonLoopOn, t.cottonLoop);
            setAlpha(blood, 0);
        }
    } else {
        CottonRub::stopLoop(t.cottonLoopOn, t.cottonLoop);
    }
    if (!t.cottonDone && opacityOf(blood) < kBloodGone) Cotton_Done();
}

// --- page 3 -------------------------------------------------------------------------------------

void Limbwick_Phase3::Tube_Moved(Vec2 p) {
    Phase3Board& b = board;
    Phase3Tools& t = tools;
    b.heldTube->setPosition(p);
    b.tubeBox->setPosition(offset(p, {130, -15}));
    Sprite* nail = b.fingerNail[1];
    if (!b.tubeBox->boundingBox().containsPoint(nail->getPosition()) || t.tubeApplied ||
        !xray.xrayDone())
        return;
    t.tubeHeld = 0;
    t.tubeApplied = 1;
    b.tubeAnimation->runAction(NUVFadeIn::applyFadeIn(0));
    b.tubeAnimation->setVisible(true);
    // The nail's own size, in points, places the tube's mouth on it.
    const Size n = nail->getContentSize();
    const Vec2 at = nail->getPosition();
    b.heldTube->setPosition({at.x - (n.width / 13 + 162 * sx), at.y - (n.height / 13 + 4 * sy)});
    b.tubeAnimation->setPosition({at.x - n.width / 13, at.y - n.height / 13});
    Tube_Animation();
}

void Limbwick_Phase3::Belt_Moved(Vec2 p) {
    board.heldBelt->setPosition(p);
    // At every such move (the belt stays in the finger, hidden, until it lifts).
    if (board.fingerNail[1]->boundingBox().containsPoint(board.heldBelt->getPosition()))
        beltOnNail();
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
