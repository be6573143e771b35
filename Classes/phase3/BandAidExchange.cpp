/*
 * Queues timed actions on the nodes it is given and returns at once, keeping no state of its own;
 * a null node is skipped.
 */
#include "phase3/BandAidExchange.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVActions.hpp"

#include "stagekit/Node.hpp"

using namespace stagekit;

namespace phase3 {

namespace {

constexpr float kShowAfter = 0.5f;
constexpr float kShrinkTime = 0.3f;
constexpr float kOutBy = -240;

// Each call builds a new sequence, since the band-aid and the dish each run their own; it lasts
// 0.5 + 0.5 + 1 = 2 s.
FiniteTimeAction* slideIn(Vec2 at) {
    const Vec2 p = canvas::toDesign(at.x, at.y);
    return NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kShowAfter),
                                      NUVMoveTo::applyMove(0.5f, p.x, p.y),
                                      NUVMoveBy::applyMove(1.0f, canvas::sx * kOutBy, 0), nullptr);
}

} // namespace

void BandAidExchange::runClock(Node* veil, Node* face, Node* hand, FiniteTimeAction* tick,
                               FiniteTimeAction* tock) {
    for (Node* n : {veil, face}) {
        if (!n) continue;
        // 0.5 + 2.2 + 0.3 = 3 s, equal to kClockTime; the hand's 0.5 + 0.2 + 2 + 0.3 must keep the
        // same sum.
        n->runAction(
            NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kShowAfter), NUVShow::create(),
                                       NUVDelayTime::applyDelayTime(2.2f),
                                       NUVScaleTo::applyScale(kShrinkTime, 0.0f), nullptr));
    }
    // Without a hand, neither tick nor tock runs.
    if (!hand) return;
    hand->runAction(NUVSequence::applySequence(
        NUVDelayTime::applyDelayTime(kShowAfter), tick, NUVShow::create(),
        NUVDelayTime::applyDelayTime(0.2f), NUVRotateTo::applyRotate(2.0f, 360), tock,
        NUVScaleTo::applyScale(kShrinkTime, 0.0f), nullptr));
}

void BandAidExchange::toDish(Node* bandAid, Vec2 bandAidAt, Node* dish, Vec2 dishAt) {
    if (bandAid) bandAid->runAction(slideIn(bandAidAt));
    if (!dish) return;
    // Ends any earlier motion of the dish, which would otherwise compete with this slide.
    dish->stopAllActions();
    dish->runAction(slideIn(dishAt));
}

} // namespace phase3
