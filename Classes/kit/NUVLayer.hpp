#pragma once
// NUVLayer: plain full-window layers for scenes (the girl's body and face layers, panels).

#include "stagekit/core/Layer.hpp"

namespace stagekit {
class Action;
}

class NUVLayer : public stagekit::Layer {
public:
    // A new full-window layer added to parent (at z 0); returns it.
    static stagekit::Layer* layerAdd(stagekit::Node* parent);
    // The layer's position (its lower-left corner).
    static void applyPosition(stagekit::Node* layer, float x, float y);
    // The layer's x scale.
    static void applyScaleX(stagekit::Node* layer, float factor);
    // The layer's y scale.
    static void applyScaleY(stagekit::Node* layer, float factor);
    // Runs the action on the layer.
    static void applyAction(stagekit::Node* layer, stagekit::Action* action);
};
