/*
 * Builds actions for the caller to run on a sprite. The random durations are drawn once per build
 * and repeat unchanged in each cycle, so adding, dropping or reordering a draw changes the motions
 * built after it.
 */
#include "treatment/BoardMotion.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVActions.hpp"

#include "stagekit/actions/RotateActions.hpp"
#include "stagekit/core/Random.hpp"

using namespace stagekit;

float BoardMotion::unitClosed() {
    return static_cast<float>(static_cast<double>(stagekit::arc4random()) / 4294967295.0);
}

float BoardMotion::unitOpen() {
    return static_cast<float>(static_cast<double>(stagekit::arc4random()) / 4294967296.0);
}

// The two moves cancel, so the drop returns to its start each cycle, and it rises while shrunk to
// nothing. With 0.5 for each draw a cycle lasts 2 + 1.75 + 0.5 + 1.5 + 1.15 = 6.9 s.
Action* BoardMotion::drip(float scale) {
    // One statement per draw: the draws happen in the order the durations are listed.
    const float pause = 1 + 2 * unitClosed();
    const float fall = 1 + 1.5f * unitClosed();
    const float rise = 1 + unitOpen();
    const float grow = 0.5f + 1.3f * unitClosed();
    const float step = 20 * canvas::sy;
    return NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
        NUVDelayTime::applyDelayTime(pause), NUVMoveBy::applyMove(fall, 0, -step),
        NUVScaleTo::applyScale(0.5f, 0.0f), NUVMoveBy::applyMove(rise, 0, step),
        NUVScaleTo::applyScale(grow, scale), nullptr));
}

// Turns of 10 and -7 gain 3 degrees a cycle.
Action* BoardMotion::rock(float first, float second) {
    const float d1 = 1 + 0.5f * unitClosed();
    const float d2 = 1 + unitOpen();
    return NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
        NUVRotateTo::applyRotate(d1, first), NUVRotateTo::applyRotate(d2, second), nullptr));
}

FiniteTimeAction* BoardMotion::wiggle() {
    return NUVSequence::applySequence(RotateTo::create(0.2f, 5), RotateTo::create(0.2f, -5),
                                      RotateTo::create(0.1f, 0), nullptr);
}
