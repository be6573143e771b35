#pragma once
// Progress transitions: one scene is shown through a progress node (radial sweep or bar)
// over the other.

#include "stagekit/render/RenderedTransition.hpp"

namespace stagekit {

class TransitionProgress : public RenderedTransition {
public:
    enum class Kind {
        Radial,     // the incoming scene appears in a clockwise sweep
        RadialCW,   // the outgoing scene is wiped away clockwise
        RadialCCW,  // the outgoing scene is wiped away counter-clockwise
        Horizontal, // the outgoing scene shrinks towards the right edge
        Vertical,   // the outgoing scene shrinks towards the bottom edge
        InOut,      // the incoming scene grows from the centre
        OutIn,      // the outgoing scene shrinks into the centre
    };
    static TransitionProgress* create(float duration, Scene* incoming, Kind kind);
    explicit TransitionProgress(Kind kind) : kind_(kind) {}
    Kind kind() const { return kind_; }

protected:
    void drawEffect(float progress) override;

private:
    Kind kind_;
};

} // namespace stagekit
