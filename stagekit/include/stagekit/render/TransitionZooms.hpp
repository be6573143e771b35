#pragma once
// Zooming transitions: roto-zoom and shrink-grow.

#include "stagekit/render/RenderedTransition.hpp"

namespace stagekit {

// The outgoing scene spins twice while shrinking to nothing; the incoming one spins back in.
class TransitionRotoZoom : public RenderedTransition {
public:
    static TransitionRotoZoom* create(float duration, Scene* incoming);

protected:
    void drawEffect(float progress) override;
};

// The outgoing scene shrinks towards the right while the incoming one grows from the left.
class TransitionShrinkGrow : public RenderedTransition {
public:
    static TransitionShrinkGrow* create(float duration, Scene* incoming);

protected:
    void drawEffect(float progress) override;
};

} // namespace stagekit
