// The two big germs on the thumb: a finger that goes down on one grabs it, the germ turns
// towards the finger and stretches with its distance from the grab point, and far enough away
// it pops off the thumb. Lifting the finger sends a popped germ flying into the dish; one
// that did not pop springs back home and takes up its idle again half a second later.

#include "phase3/Limbwick_Phase3.hpp"

#include "kit/CanvasUnits.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVSound.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/render/Sprite.hpp"

#include <cmath>

using namespace stagekit;

namespace {

using namespace canvas_units;
using P3 = Limbwick_Phase3;

// The stretch factor: the first row whose bound (times s) the distance is below.
struct StretchRow {
    float below; // canvas units
    float factor;
};
constexpr StretchRow kStretch[] = {
    {30, 1.02f},  {105, 1.06f}, {120, 1.08f}, {135, 1.10f}, {145, 1.12f},
    {165, 1.14f}, {170, 1.18f}, {195, 1.20f}, {210, 1.22f}, {225, 1.24f},
    {275, 1.26f}, {300, 1.28f}, {325, 1.30f}, {350, 1.32f},
};
// Far away the germ is back at its own size.
constexpr float kStretchBeyond = 1.0f;
// The germ pops once its scale is beyond this share of s.
constexpr double kPopShare = 1.2;
constexpr float kDegrees = 57.29578f;

// Each germ's turn r = base - angle is taken only inside its window (open at both ends).
struct TurnWindow {
    float base, low, high;
};
constexpr TurnWindow kTurn[2] = {{140, -45, 140}, {100, -100, 130}};
// The anchors the germs hang from the thumb by.
constexpr Vec2 kAnchor[2] = {{1, 0}, {0.4f, 0}};

constexpr int kPoppedZ = 50;
// The flight into the dish (canvas) and the dish's trip.
constexpr Vec2 kFlightTurn{155, 300};
constexpr Vec2 kFlightOut{-85, 300};
constexpr Vec2 kDishIn{110, 300};
constexpr Vec2 kDishRest{-130, 300};
constexpr int kBothGoneZ = 49;
// After a spring-back the idle restarts this much later; after a pop the frame frees.
constexpr float kIdleAgain = 0.5f;
constexpr float kFreeAgain = 1.0f;

} // namespace

float Limbwick_Phase3::fun_getScale(int distance, int type) {
    if (type != 1) return kStretchBeyond;
    const float d = static_cast<float>(distance);
    for (const StretchRow& row : kStretch)
        if (d < row.below * s) return row.factor;
    return kStretchBeyond;
}

float Limbwick_Phase3::changingAngleAccordingToCoordinateSystem1(Vec2, Vec2, float angle) {
    return angle >= -180 && angle < 0 ? angle + 360 : angle;
}

void Limbwick_Phase3::Big_Germ_Grab(Vec2 p) {
    Phase3Tools& t = tools;
    // Only while the frame is free: a grab freezes the frame and its release frees it again,
    // which must not give the tray back under a tool, a flow or a viewer that froze it.
    if (frameFrozen()) return;
    if (t.bothGermsRemoved || t.syringeDocked || t.germHeld || t.germPopped ||
        t.pullState == PullState::kThornOut)
        return;
    for (int k = 0; k < 2; ++k) {
        Sprite* germ = board.bigGerm[k];
        if (!germ->boundingBox().containsPoint(p) || t.bigGermRemoved[k] || t.germBusy) continue;
        BTN_DISBLE();
        t.germHeld = 1;
        germ->stopAllActions();
        t.stretchStart = germ->getPosition();
        t.germBusy = 1;
        t.heldGermIndex = k;
        NUVSound::playEffect("Button.m4a");
        t.germFlightDue = 1;
        return;
    }
}

void Limbwick_Phase3::Big_Germ_Stretch(Vec2 p) {
    Phase3Tools& t = tools;
    const int i = t.heldGermIndex;
    Sprite* germ = board.bigGerm[i];
    const Vec2 at = germ->getPosition();
    const float angle = std::atan2(p.y - at.y, p.x - at.x) * kDegrees;
    const float a = changingAngleAccordingToCoordinateSystem1(at, p, angle);
    const float r = kTurn[i].base - a;
    if (r > kTurn[i].low && r < kTurn[i].high) {
        germ->setRotation(r);
        SKLOG(" Roation : %f ", static_cast<double>(r));
    }
    const int d = static_cast<int>(std::hypot(p.x - t.stretchStart.x, p.y - t.stretchStart.y));
    germ->setScale(s * fun_getScale(d, 1));
    // The single-precision scale against 1.2 s in double: already true at the factor 1.20.
    if (!(static_cast<double>(germ->getScaleY()) > kPopShare * static_cast<double>(s))) return;
    t.germPopped = 1;
    t.germHeld = 0;
    NUVSound::playEffect("germ cleaner.m4a");
    t.bigGermRemoved[i] = 1;
    germ->setAnchorPoint({0.5f, 0.5f});
    germ->setPosition(p);
    legLayer->reorderChild(germ, kPoppedZ);
    germ->runAction(NUVSequence::applySequence(
        NUVScaleTo::applyScale(0.2f, 0.4f * s), NUVScaleTo::applyScale(0.2f, 0.7f * s),
        NUVScaleTo::applyScale(0.1f, 0.6f * s), NUVScaleTo::applyScale(0.1f, s), nullptr));
}

void Limbwick_Phase3::Big_Germ_Release() {
    Phase3Tools& t = tools;
    const int i = t.heldGermIndex;
    PatientRig* rig = patientRig();
    if (t.germPopped && t.germFlightDue) {
        t.germFlightDue = 0;
        Sprite* germ = board.bigGerm[i];
        const Vec2 turn = design(kFlightTurn);
        const Vec2 out = design(kFlightOut);
        germ->runAction(NUVSequence::applySequence(
            NUVSpawn::applySpawn(NUVMoveTo::applyMove(0.5f, turn.x, turn.y),
                                 NUVRotateBy::applyRotate(0.5f, 180),
                                 NUVScaleTo::applyScale(0.5f, 0.5f * s), nullptr),
            NUVMoveTo::applyMove(0.3f, out.x, out.y), nullptr));
        if (rig) rig->WeiredExpression();
        STOP_LEG_MOVEMENT();
        LEG_SHOCK_EFFECT();
        NUVSound::playEffect("aaaa uuuuchhhh.m4a");
        moodState = MoodState::kNeutralAndSway;
        const Vec2 in = design(kDishIn);
        const Vec2 rest = design(kDishRest);
        board.dish->runAction(NUVSequence::applySequence(NUVMoveTo::applyMove(0.5f, in.x, in.y),
                                                         NUVMoveTo::applyMove(0.3f, rest.x, rest.y),
                                                         nullptr));
        t.germBusy = 0;
        t.bigGermRemoved[i] = 1;
        if (t.bigGermRemoved[0] && t.bigGermRemoved[1] && !t.bothGermsRemoved) {
            t.bothGermsRemoved = 1;
            board.finishParticle =
                FinishBurst::play(this, board.stitchesOnThumb->getPosition(), kBothGoneZ);
        }
        // An action, not a timer: cancelling the scene's timers must not leave the frame
        // frozen and the germs blocked for good.
        ToolMotion::callAfter(this, kFreeAgain, CallFunc::create(this, &P3::Big_Germ_Active));
        return;
    }
    // Only a germ that was grabbed and did not pop springs back; a touch that grabbed nothing
    // leaves the tray and the germs alone.
    if (!t.germHeld || t.germPopped) return;
    BTN_ENABLE();
    t.germHeld = 0;
    if (t.bigGermRemoved[i]) return;
    for (int k = 0; k < 2; ++k) {
        if (t.bigGermRemoved[k]) continue;
        Sprite* germ = board.bigGerm[k];
        germ->stopAllActions();
        germ->setAnchorPoint(kAnchor[k]);
        germ->setPosition(board.bigGermHome[k]);
        germ->runAction(NUVRotateBy::applyRotate(1, -germ->getRotation()));
    }
    // An action, as above: Germ_Effect also lets the germs be grabbed again.
    if (!t.bothGermsRemoved)
        ToolMotion::callAfter(this, kIdleAgain, CallFunc::create(this, &P3::Germ_Effect));
}

// --- after a release ---------------------------------------------------------------------------

void Limbwick_Phase3::Germ_Effect() {
    for (int k : {1, 0})
        if (!tools.bigGermRemoved[k]) bigGermIdle(k);
    tools.germBusy = 0;
}

void Limbwick_Phase3::Big_Germ_Active() {
    BTN_ENABLE();
    tools.germPopped = 0;
}
