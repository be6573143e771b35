/*
 * Builds a repeating squash around two random pauses; call draw before action, since a default
 * NextPulse has pauses of 0.
 */
#include "treatment/NextPulse.hpp"

#include "kit/NUVActions.hpp"

#include "stagekit/core/Random.hpp"

using namespace stagekit;

NextPulse NextPulse::draw() {
    // Two statements: the order of the draws is fixed, so scripted numbers land predictably.
    NextPulse pulse;
    pulse.firstDelay = static_cast<float>(stagekit::arc4random() % 3 + 2);
    pulse.secondDelay = static_cast<float>(stagekit::arc4random() % 3 + 2);
    return pulse;
}

// cycle() counts the same five scale steps, so change both together. With s = 0.5 the squeezed
// axis shrinks to 0.4, and the fifth step restores both.
Action* NextPulse::action(float s) const {
    const float squeezed = 0.8f * s;
    return NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
        NUVDelayTime::applyDelayTime(firstDelay), NUVScaleTo::applyScale(kStepTime, squeezed, s),
        NUVScaleTo::applyScale(kStepTime, s, squeezed),
        NUVScaleTo::applyScale(kStepTime, squeezed, s),
        NUVScaleTo::applyScale(kStepTime, s, squeezed), NUVScaleTo::applyScale(kStepTime, s, s),
        NUVDelayTime::applyDelayTime(secondDelay), nullptr));
}
