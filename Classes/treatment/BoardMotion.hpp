#pragma once
// BoardMotion: the endless little motions of the treatment scenes' boards, built the same way
// in every scene: a water drop's drip, a germ's rocking and a thorn's wiggle. Each builder
// draws its random durations once, in a fixed order, when the action is built, so two scenes
// built one after the other move differently and a scripted run moves the same every time.

namespace stagekit {
class Action;
class FiniteTimeAction;
} // namespace stagekit

class BoardMotion {
public:
    // Forever: a pause of 1 + 2 r s; down 20 units in 1 + 1.5 r s; shrink to nothing in 0.5 s;
    // up 20 in 1 + r' s; grow back to scale in 0.5 + 1.3 r s. Each r a fresh draw in [0, 1],
    // r' in [0, 1); four draws, in that order.
    static stagekit::Action* drip(float scale);
    // Forever: a turn by first degrees in 1 + 0.5 r s, then by second in 1 + r' s (relative
    // turns, so a germ whose two turns do not cancel creeps round). Two draws.
    static stagekit::Action* rock(float first, float second);
    // A thorn's wiggle: to +5 degrees in 0.2 s, to -5 in 0.2 s, back to 0 in 0.1 s (absolute).
    static stagekit::FiniteTimeAction* wiggle();

    // A random fraction in [0, 1] and one in [0, 1).
    static float unitClosed();
    static float unitOpen();
};
