#pragma once
// Page turn: the outgoing scene curls away like a page from the right edge to the left,
// showing the incoming scene below.

#include "stagekit/render/RenderedTransition.hpp"

namespace stagekit {

class TransitionPageTurn : public RenderedTransition {
public:
    static TransitionPageTurn* create(float duration, Scene* incoming);

protected:
    void drawEffect(float progress) override;
};

} // namespace stagekit
