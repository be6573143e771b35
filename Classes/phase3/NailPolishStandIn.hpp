#pragma once
// NailPolishStandIn: what the third treatment scene's Next button opens until the nail salon is
// part of the game. The chosen girl waits in the room of the character choice; the back key
// returns to the character choice. It is not a scene of the game (the scene catalog does not
// list it): once the salon is in, the third scene's nextScene() opens NailPolish::scene() and
// this goes.

#include "stagekit/Layer.hpp"

namespace stagekit {
class Scene;
}

class NailPolishStandIn : public stagekit::Layer {
public:
    // A new scene holding a new stand-in.
    static stagekit::Scene* scene();
    // A new auto-released stand-in layer, set up; null when its set-up fails.
    static NailPolishStandIn* create();
    bool init() override;
    // Back to the character choice, at once, silencing every effect first.
    void keyBackClicked() override;
};
