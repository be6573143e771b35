#pragma once
// NUVActionEffects: ready-made entry, exit, press, shake and wobble effects on a sprite, menu
// item or menu, chosen by an ActionEffects number. The effect starts on the node at once.
// See docs/kit.md for the exact moves.

namespace stagekit {
class Node;
}

// The effect numbers; any other number does nothing.
enum ActionEffects : int {
    kEffectEnterFromTop = 0,    // put one window height above, moves back (back-out)
    kEffectEnterFromBottom = 1, // from one window height below (back-out)
    kEffectEnterFromLeft = 2,   // from one window width to the left (back-out)
    kEffectEnterFromRight = 3,  // from one window width to the right (bounce-out)
    kEffectLeaveUp = 4,         // moves one window height up (back-in)
    kEffectLeaveDown = 5,
    kEffectLeaveLeft = 6,
    kEffectLeaveRight = 7,
    kEffectPress = 8,  // to 0.8 s and back to s (absolute scales)
    kEffectShake = 9,  // sixteen small moves, ending where it started
    kEffectWobble = 10 // (0.9 s, s), (s, 0.9 s), (s, s)
};

class NUVActionEffects {
public:
    // Runs the effect on node after delay seconds, each move taking duration seconds.
    static void NUVEntryAction(stagekit::Node* node, float duration, float delay, int effect);
    // The same with no delay.
    static void NUVEntryAction(stagekit::Node* node, float duration, int effect);
    // The same with duration 0 and no delay.
    static void NUVEntryAction(stagekit::Node* node, int effect);
};
