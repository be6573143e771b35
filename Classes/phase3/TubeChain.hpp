#pragma once
// phase3::TubeChain: the cream tube's squeeze on a nail, in two halves that run side by side:
// the held tube wobbles down in eight little pushes and then calls back (the put-back), while
// the cream picture beside it plays its frames and then calls back (the cream is on). Both
// wait half a second first. Kept in this scene's folder behind this small interface until the
// treatment scenes share one tube piece.

namespace stagekit {
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace stagekit

namespace phase3 {

class TubeChain {
public:
    // The tube's half: a 0.5 s wait, eight 0.1 s pushes (canvas units), then `then`.
    static void squeeze(stagekit::Node* tube, stagekit::FiniteTimeAction* then);
    // The cream's half: a 0.5 s wait, "Tube_Ani2.png" to "Tube_Ani10.png" at 0.1 s a frame
    // (the last stays), then `then`.
    static void cream(stagekit::Sprite* animation, stagekit::FiniteTimeAction* then);

    // How long each half takes before its call.
    static constexpr float kSqueezeTime = 0.5f + 8 * 0.1f;
    static constexpr float kCreamTime = 0.5f + 9 * 0.1f;
};

} // namespace phase3
