#pragma once
// Lvel_screen: the character choice. The two girls stand side by side, animated, under a spoken
// prompt; the girl under the finger when it lifts is chosen, hops with a sparkle, and 1.5 s
// later the first treatment scene opens for her. The back button and the back key return to
// the title. The only writer of Character_Selection.

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Layer.hpp"

namespace stagekit {
class Node;
class ParticleSystem;
class Scene;
class Sprite;
class Value;
} // namespace stagekit

class Lvel_screen : public stagekit::Layer {
public:
    // A new scene holding a new character choice.
    static stagekit::Scene* scene();
    // A new auto-released character choice, set up; null when its set-up fails.
    static Lvel_screen* create();
    bool init() override;

    // The back button: it squashes on touch-began (once) and then returns to the title.
    void touchesBegan(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void touchesMoved(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // The choice: only the point where the finger lifts counts.
    void touchesEnded(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // Back to the title at once, silencing every effect.
    void keyBackClicked() override;

    // Every 3 s: the back button's squash, every other time.
    void idle_effect(float dt);
    // Starts the girls' idle animations.
    void stopAction();
    // Back to the title (after the back button's squash).
    void Replace_scene();
    // On to the first treatment scene through a clockwise radial wipe.
    void Phase_Area();
    // The platform's "ChangeLabelSelector" message: back to the title.
    void ChangeLabelSelector(stagekit::Node* sender, const stagekit::Value& params);

    // For tests: the two girls and the back button.
    stagekit::Sprite* girl(int n) const { return n == 1 ? girl1_ : girl2_; }
    stagekit::Sprite* backButton() const { return backButton_; }

private:
    // The girl n was chosen: she hops with a sparkle and the treatment scene follows.
    void choose(int n);

    stagekit::Size winSize_;
    float sx_ = 0;
    float sy_ = 0;
    stagekit::Vec2 touchPoint_;
    int backPressed_ = 0;
    // 1: the next idle tick squashes the back button; 2: it rests.
    int idleState_ = 1;
    // Children of the layer (the layer holds them).
    stagekit::Sprite* background_ = nullptr;
    stagekit::Sprite* girl1_ = nullptr;
    stagekit::Sprite* girl2_ = nullptr;
    stagekit::Sprite* backButton_ = nullptr;
    stagekit::ParticleSystem* sparkle_ = nullptr;
};
