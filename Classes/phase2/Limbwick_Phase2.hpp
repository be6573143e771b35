#pragma once
// Limbwick_Phase2: a stand-in for the second treatment scene until that scene is built. The
// chosen girl waits in the room; the back key returns to the character choice. It has the
// real scene's name and factory, so the first treatment scene's Next button already leads
// where it will lead for good.

#include "stagekit/Layer.hpp"

namespace stagekit {
class Scene;
}

class Limbwick_Phase2 : public stagekit::Layer {
public:
    // A new scene holding a new stand-in.
    static stagekit::Scene* scene();
    // A new auto-released stand-in layer, set up; null when its set-up fails.
    static Limbwick_Phase2* create();
    bool init() override;
    // Back to the character choice, at once, silencing every effect first.
    void keyBackClicked() override;
};
