#pragma once
// PhasePlaceholder: a plain scene that stands in for the first treatment scene until that scene
// exists. The character choice opens it; the back key returns to the character choice.

#include "stagekit/Layer.hpp"

namespace stagekit {
class Scene;
}

class PhasePlaceholder : public stagekit::Layer {
public:
    // A new scene holding a new placeholder.
    static stagekit::Scene* scene();
    // A new auto-released placeholder layer, set up; null when its set-up fails.
    static PhasePlaceholder* create();
    bool init() override;
    // Back to the character choice, at once.
    void keyBackClicked() override;
};
