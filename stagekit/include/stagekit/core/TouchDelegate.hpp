#pragma once
// The two kinds of touch handler.

namespace stagekit {

class Event;
class Touch;
class TouchSet;

// A single-touch handler: asked about each new touch; the touches it claims (began returns
// true) are reported to it until they end.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    // Return true to claim the touch.
    virtual bool touchBegan(Touch*, Event*) { return false; }
    virtual void touchMoved(Touch*, Event*) {}
    virtual void touchEnded(Touch*, Event*) {}
    virtual void touchCancelled(Touch*, Event*) {}
};

// A multi-touch handler: receives the touches of each event that no single-touch handler
// swallowed.
class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const TouchSet&, Event*) {}
    virtual void touchesMoved(const TouchSet&, Event*) {}
    virtual void touchesEnded(const TouchSet&, Event*) {}
    virtual void touchesCancelled(const TouchSet&, Event*) {}
};

} // namespace stagekit
