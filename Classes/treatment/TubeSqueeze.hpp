#pragma once
// TubeSqueeze: the cream squeeze of the tube in the second and third treatment scenes. Once
// the scene has placed the tube and the squeeze's sprite over the target, the squeeze's sprite
// shows the first frame, the tube waits and then creeps along in eight small moves while its
// cream comes out, and the tube goes back (the scene's close); the cream runs through its
// frames and the scene's completion follows, with the cream fading away first where the scene
// asks for it.

namespace stagekit {
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace stagekit

class TubeSqueeze {
public:
    // The first frame and the tube's creep, then "Cream-2.m4a". The scene sets the girl's face
    // next and then calls frames().
    static void start(stagekit::Node* tube, stagekit::Sprite* squeeze,
                      stagekit::FiniteTimeAction* close);
    // The cream's frames after a pause, then (fading first when asked) the scene's step.
    static void frames(stagekit::Sprite* squeeze, stagekit::FiniteTimeAction* then, bool fadeOut);

    // The tube's pause before it creeps, each creep step's time, and the cream's pause, frame
    // time and fade.
    static constexpr float kTubeWait = 0.5f;
    static constexpr float kCreepStep = 0.1f;
    static constexpr float kCreamWait = 0.5f;
    static constexpr float kFrameTime = 0.1f;
    static constexpr float kFadeTime = 0.5f;
    // Frames 2 to 10 follow the first.
    static constexpr int kFirstFrame = 2;
    static constexpr int kLastFrame = 10;
};
