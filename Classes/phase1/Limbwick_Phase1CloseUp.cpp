// The stitching close-up of the first treatment scene. The held needle touching the cut opens
// it (Leg_View); the finger then drives the big needle, whose two boxes ride on either side of
// it. A stitch is one sweep across the marker: the leading box A meets target 1 and then
// target 2, then the trailing box B meets target 1 and then target 2. The boxes swap sides and
// the targets swap ends after every stitch, so the sweeps go left to right and right to left
// in turn. Leaving the stitching area clears the sweep. Nine stitches close the cut; the
// close-up then shrinks away and hands the needle back.

#include "phase1/Limbwick_Phase1.hpp"

#include "common/BoardPiece.hpp"
#include "kit/CanvasUnits.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/FinishBurst.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/actions/Spawn.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {

using namespace canvas_units;

constexpr int kCloseUpZ = 50;

// The threads and markers, 1 to 10; the tenth stands off the screen (shown after the ninth
// stitch, so no new marker is seen).
constexpr Vec2 kStitchPlaces[10] = {{367, 497}, {360, 475}, {357, 451}, {350, 430}, {339, 411},
                                    {333, 386}, {322, 367}, {315, 346}, {309, 325}, {1000, 1000}};
// The targets lie across the marker, this far to each side (canvas).
constexpr Vec2 kTargetSpread{25, -9};
// The needle's boxes ride on either side of the finger; the leading one depends on the sweep.
constexpr Vec2 kLeadEven{30, -8}, kTrailEven{-30, 12};
constexpr Vec2 kLeadOdd{30, -11}, kTrailOdd{-30, 9};

constexpr int kStitches = 9;

} // namespace

bool Limbwick_Phase1::stitchingOpen() const {
    return closeUp.stitchingOpen;
}

void Limbwick_Phase1::Leg_View() {
    Phase1CloseUp& c = closeUp;
    c.stitchingOpen = 1;
    c.stitchCount = 0;
    c.stitchStep1 = c.stitchStep2 = c.stitchStep3 = 0;
    c.closeUpLayer = Layer::create();
    c.closeUpLayer->setContentSize(Director::getInstance()->getWinSize());
    // It squashes and shrinks about the window's centre.
    c.closeUpLayer->setAnchorPoint({0.5f, 0.5f});
    addChild(c.closeUpLayer, kCloseUpZ);
    Layer* l = c.closeUpLayer;

    c.closeUpBackdrop = BoardPiece::addAtCanvas(l, "Leg_Cut_View_BG.png", {384, 512}, 0,
                                                {.scale = {2 * sx, 2 * sy}});
    c.bigPants =
        BoardPiece::addAtCanvas(l, "Big_pents.png", {619, 335}, 0, {.scale = {1.2f * sx, sy}});
    c.bigLeg = BoardPiece::addAtCanvas(l, "BigLeg.png", {287, 538}, 0);
    // The bloods grow downward from their tops once enough stitches are in.
    c.bigBlood[2] = BoardPiece::addAtCanvas(l, "Blood2.png", {350, 438}, 0,
                                            {.scale = {sx, 0}, .anchor = {0.5f, 1}});
    c.bigCut = BoardPiece::addAtCanvas(l, "Cut.png", {340, 407}, 0);
    c.bigBlood[1] = BoardPiece::addAtCanvas(l, "Blood1.png", {325, 370}, 0,
                                            {.scale = {sx, 0}, .anchor = {0.5f, 1}});
    for (int k = 1; k <= 10; ++k) {
        // asset-range: "Thread%d.png" 1-10
        NUVString* thread = NUVString::stringWithFormat("Thread%d.png", k);
        c.bigThread[k] = BoardPiece::addAtCanvas(l, thread->fetchstring().c_str(),
                                                 kStitchPlaces[k - 1], 0, {.hidden = true});
    }
    for (int k = 1; k <= 10; ++k) {
        Sprite* marker = BoardPiece::addAtCanvas(
            l, "Thread_Indication.png", kStitchPlaces[k - 1], 0,
            {.scale = {1.5f * sx, 2 * sy}, .rotation = 20, .hidden = k != 1, .flipX = k % 2 == 0});
        marker->runAction(NUVRepeatForever::applyRepeatForever(
            NUVSequence::applySequence(NUVScaleTo::applyScale(0.3f, 1.6f * sx, 2.1f * sy),
                                       NUVScaleTo::applyScale(0.3f, 1.5f * sx, 2 * sy), nullptr)));
        c.stitchMarker[k] = marker;
    }
    c.closeUpNeedle = BoardPiece::addAtCanvas(l, "Leg_View_Needle.png", {226, 617}, 0,
                                              {.rotation = 110, .anchor = {0.38f, 0.45f}});
    const PieceLook box{.scale = {sx, 1.5f * sy}, .hidden = true};
    c.needleBoxA = BoardPiece::addAtCanvas(l, "Spray_Intersect.png", {1000, 1000}, 0, box);
    c.needleBoxB = BoardPiece::addAtCanvas(l, "Spray_Intersect.png", {1000, 1000}, 0, box);
    const PieceLook target{.scale = PieceLook::mean(), .hidden = true};
    c.stitchTarget1 = BoardPiece::addAtCanvas(l, "Spray_Intersect.png", {346, 505}, 0, target);
    c.stitchTarget2 = BoardPiece::addAtCanvas(l, "Spray_Intersect.png", {388, 489}, 0, target);
    c.stitchArea = BoardPiece::addAtCanvas(l, "Niddle_Hide.png", kStitchPlaces[0], 0,
                                           {.scale = {3 * sx, 9 * sy}, .hidden = true});
}

void Limbwick_Phase1::Stitching_Moved(Vec2 p) {
    Phase1CloseUp& c = closeUp;
    c.closeUpNeedle->setPosition(p);
    const bool even = c.stitchCount % 2 == 0;
    c.needleBoxA->setPosition(offset(p, even ? kLeadEven : kTrailOdd));
    c.needleBoxB->setPosition(offset(p, even ? kTrailEven : kLeadOdd));

    if (meets(c.needleBoxA, c.stitchTarget1)) c.stitchStep1 = 1;
    if (meets(c.needleBoxA, c.stitchTarget2)) {
        if (c.stitchStep1)
            c.stitchStep2 = 1;
        else
            c.stitchStep2 = c.stitchStep3 = 0;
    }
    if (meets(c.needleBoxB, c.stitchTarget1)) {
        if (c.stitchStep2)
            c.stitchStep3 = 1;
        else
            c.stitchStep1 = c.stitchStep2 = c.stitchStep3 = 0;
    }
    if (meets(c.needleBoxB, c.stitchTarget2)) {
        if (c.stitchStep3)
            makeStitch();
        else
            c.stitchStep1 = c.stitchStep2 = c.stitchStep3 = 0;
    }
    // Also after the ninth stitch, whose area has moved off with the tenth marker.
    if (c.stitchArea->boundingBox().containsPoint(p)) {
        SKLOG("true");
    } else {
        SKLOG("false");
        c.stitchStep1 = c.stitchStep2 = c.stitchStep3 = 0;
    }
}

void Limbwick_Phase1::makeStitch() {
    Phase1CloseUp& c = closeUp;
    const int k = c.stitchCount;
    c.stitchStep1 = c.stitchStep2 = c.stitchStep3 = 0;
    c.closeUpNeedle->runAction(NUVRotateBy::applyRotate(0.5f, 180));
    c.bigCut->runAction(NUVScaleTo::applyScale(0.5f, c.bigCut->getScaleX() - 0.09f * sx, sy));
    c.bigCut->runAction(NUVRotateBy::applyRotate(0.5f, 2));

    // The squash starts from rest, also when the last one has not ended (its move would
    // otherwise leave the layer off its place).
    Layer* l = c.closeUpLayer;
    l->stopAllActions();
    l->setScale(1);
    l->setRotation(0);
    l->setPosition({0, 0});
    l->runAction(NUVSequence::applySequence(
        Spawn::create({NUVEaseBackIn::applyAction(NUVScaleTo::applyScale(0.3f, 0.95f, 0.92f)),
                       NUVMoveBy::applyMove(0.3f, 0, -10 * sy)}),
        Spawn::create({NUVEaseBackOut::applyAction(NUVScaleTo::applyScale(0.3f, 1, 1)),
                       NUVMoveBy::applyMove(0.3f, 0, 10 * sy)}),
        nullptr));

    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().WeiredExpression();
    scheduleNormalExpressionOnce(0.5f);
    NUVSound::playEffect("aaaa uuuuchhhh.m4a");

    c.stitchMarker[k + 1]->setVisible(false);
    c.bigThread[k + 1]->setVisible(true);
    c.stitchCount = k + 1;
    if (c.stitchCount < 10) c.stitchMarker[c.stitchCount + 1]->setVisible(true);
    SKLOG(" Tread_Num : %d", c.stitchCount);

    const Vec2 m = c.stitchMarker[c.stitchCount + 1 > 10 ? 10 : c.stitchCount + 1]->getPosition();
    const Vec2 right = offset(m, kTargetSpread);
    const Vec2 left = offset(m, {-kTargetSpread.x, -kTargetSpread.y});
    const bool odd = c.stitchCount % 2 == 1;
    c.stitchTarget1->setPosition(odd ? right : left);
    c.stitchTarget2->setPosition(odd ? left : right);
    if (c.stitchCount == 4) c.bigBlood[2]->runAction(NUVScaleTo::applyScale(1, sx, sy));
    if (c.stitchCount == 7) c.bigBlood[1]->runAction(NUVScaleTo::applyScale(2, sx, sy));
    c.stitchArea->setPosition(m);
    if (c.stitchCount == kStitches) closeStitching();
}

void Limbwick_Phase1::closeStitching() {
    Phase1CloseUp& c = closeUp;
    tools.needleDone = 1;
    lightNextArrowIf(2);
    // Held again, so that the put-back returns the needle and its tray button.
    tools.needleHeld = 1;
    c.stitchingOpen = 0;
    c.closeUpNeedle->setPosition({touchPoint.x, touchPoint.y - 50 * sy});
    board.finishParticle = FinishBurst::play(c.closeUpLayer, c.bigCut->getPosition(), 100);
    c.closeUpLayer->runAction(NUVSequence::applySequence(
        NUVDelayTime::applyDelayTime(1.5f), NUVScaleTo::applyScale(0.3f, 0),
        CallFunc::create(this, &Limbwick_Phase1::Reset_Flag), nullptr));
    for (Sprite* thread : board.smallThread) thread->setVisible(true);
    board.smallCut->setScaleX(c.bigCut->getScaleX());
    board.smallCut->setRotation(c.bigCut->getRotation());
    for (Sprite* blood : board.cutBlood) blood->setVisible(true);
}
