#pragma once
// XTLayer: a full-window layer that turns the engine's multi-touch callbacks into points in the
// layer's own space (began, moved, ended) and four gestures recognised at release: tap, double
// tap, long tap and swipe. The title screen and the treatment scenes derive from it and
// override the operations they need. The layer draws nothing and does not switch touch on:
// the derived scene enables touch in its set-up. See docs/kit.md for the gesture rules.
//
// A derived class that overrides one overload of an xt* operation should bring the others
// into scope (using XTLayer::xtTouchesEnded;) so they stay callable on it.

#include "stagekit/core/Layer.hpp"

#include <cstdint>

class NUVArray;

// The direction of a recognised swipe (the layer's y grows upwards).
enum XTTouchDirection : int {
    XTTouchDirectionRight = 0, // end x greater than begin x
    XTTouchDirectionLeft = 1,
    XTTouchDirectionDown = 2, // end y less than begin y
    XTTouchDirectionUp = 3,
};

class XTLayer : public stagekit::Layer {
public:
    XTLayer();
    ~XTLayer() override;

    // The engine's multi-touch callbacks; cancelled touches keep the engine's default (a
    // scene that needs them ended calls endCancelledTouches).
    void touchesBegan(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void touchesMoved(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void touchesEnded(const stagekit::TouchSet& touches, stagekit::Event* event) override;

    // The touch set as it arrived, after the point form of the same callback.
    virtual void xtTouchesBegan(const stagekit::TouchSet& touches, stagekit::Event* event);
    virtual void xtTouchesMoved(const stagekit::TouchSet& touches, stagekit::Event* event);
    virtual void xtTouchesEnded(const stagekit::TouchSet& touches, stagekit::Event* event);
    // The first touch's point in the layer's space.
    virtual void xtTouchesBegan(stagekit::Vec2 position);
    virtual void xtTouchesMoved(stagekit::Vec2 position);
    virtual void xtTouchesEnded(stagekit::Vec2 position);
    // A short release that did not move, with no second release inside the double-tap window.
    virtual void xtTapGesture(stagekit::Vec2 position);
    // Two short releases inside the double-tap window (at the second's point).
    virtual void xtDoubleTapGesture(stagekit::Vec2 position);
    // A release at least the long-tap time after the touch began that was no swipe.
    virtual void xtLongTapGesture(stagekit::Vec2 position);
    // A quick flick: direction, distance in points and speed in points per millisecond.
    virtual void xtSwipeGesture(XTTouchDirection direction, float distance, float speed);

    // The time of day in milliseconds from the engine's clock. 64-bit: a 32-bit value of
    // seconds * 1000 would have wrapped long ago and made every elapsed time wrong.
    static std::int64_t millisecondNow();
    // A new auto-released array of the set's touches in the set's order.
    static NUVArray* xtAllTouchextromSet(const stagekit::TouchSet& touches);
    // The one-shot timer that decides between tap, double tap and nothing.
    void tapHandler(float dt);

protected:
    // Ends a cancelled touch the way a release ends it, at the touch's last point, without
    // recognising a gesture: the point form, then the set form of xtTouchesEnded. A scene
    // whose release puts something back calls it from touchesCancelled, so a finger taken
    // away by the platform (a call, a system gesture, the app leaving the screen) does not
    // leave it in the finger.
    void endCancelledTouches(const stagekit::TouchSet& touches, stagekit::Event* event);

    XTTouchDirection xtSwipeDirection = XTTouchDirectionRight;
    // Thousandths of the window width (horizontal) or height (vertical) a swipe must exceed.
    float xtSwipeThreshold = 30;
    // Milliseconds within which a swipe must be released.
    float xtSwipeTime = 500;
    // Milliseconds a touch must be held to be a long tap.
    float xtLongTapTime = 2000;
    // Milliseconds after the first release in which a second one makes a double tap.
    float xtDoubleTapTime = 250;
    stagekit::Vec2 xtGestureStartPoint;
    stagekit::Vec2 xtGestureCurrentPoint;
    stagekit::Vec2 xtGestureEndPoint;
    // Cleared at touch-began, set at every move: a touch that moved at all is no tap.
    bool xtTouchHasMoved = false;
    std::int64_t xtStartTime = 0;
    // Releases counted inside the double-tap window; back to 0 at every run of tapHandler.
    int xtNumberOfTaps = 0;

private:
    // The first touch of the set in the layer's space.
    stagekit::Vec2 pointOf(const stagekit::TouchSet& touches) const;
};
