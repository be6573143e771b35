#pragma once
// Flipping transitions: the outgoing scene turns away about an axis in 3D and the incoming
// one turns in (optionally zooming out and back in while it turns).

#include "stagekit/render/RenderedTransition.hpp"

namespace stagekit {

enum class FlipAxis {
    Angular, // about the window's diagonal
    X,       // about the vertical axis: the picture turns sideways
    Y,       // about the horizontal axis: the picture turns over top to bottom
};

// Which side comes towards the viewer.
enum class FlipOrientation { LeftOver, RightOver, UpOver, DownOver };

class TransitionFlip : public RenderedTransition {
public:
    // The default orientation is right-over for X and angular, up-over for Y.
    static TransitionFlip* create(float duration, Scene* incoming, FlipAxis axis);
    static TransitionFlip* create(float duration, Scene* incoming, FlipAxis axis,
                                  FlipOrientation orientation);
    TransitionFlip(FlipAxis axis, FlipOrientation orientation, bool zoom)
        : axis_(axis), orientation_(orientation), zoom_(zoom) {}
    FlipAxis axis() const { return axis_; }
    FlipOrientation orientation() const { return orientation_; }
    // True for the zooming flip.
    bool zooms() const { return zoom_; }

protected:
    void drawEffect(float progress) override;

private:
    FlipAxis axis_;
    FlipOrientation orientation_;
    bool zoom_;
};

// A flip that zooms out to half size at its middle.
class TransitionZoomFlip : public TransitionFlip {
public:
    static TransitionZoomFlip* create(float duration, Scene* incoming, FlipAxis axis);
    static TransitionZoomFlip* create(float duration, Scene* incoming, FlipAxis axis,
                                      FlipOrientation orientation);
    TransitionZoomFlip(FlipAxis axis, FlipOrientation orientation)
        : TransitionFlip(axis, orientation, true) {}
};

} // namespace stagekit
