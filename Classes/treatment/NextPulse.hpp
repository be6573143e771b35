#pragma once
// NextPulse: the Next button's endless pulse. Its two pauses are drawn once, when the scene
// builds the button, so every cycle of one scene lasts the same time: the first pause, five
// squash steps, the second pause.

namespace stagekit {
class Action;
}

struct NextPulse {
    // Seconds before the squash and after it: 2, 3 or 4 each.
    float firstDelay = 0;
    float secondDelay = 0;

    static constexpr float kStepTime = 0.15f;

    // Draws the two pauses, the first one first.
    static NextPulse draw();
    // The endless pulse of an item whose resting scale is s (uniform).
    stagekit::Action* action(float s) const;
    // The length of one cycle in seconds.
    float cycle() const { return firstDelay + 5 * kStepTime + secondDelay; }
};
