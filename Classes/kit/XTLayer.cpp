#include "kit/XTLayer.hpp"

#include "kit/NUVArray.hpp"

#include "stagekit/core/Clock.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Touch.hpp"

#include <cmath>

using namespace stagekit;

XTLayer::XTLayer() = default;
XTLayer::~XTLayer() = default;

std::int64_t XTLayer::millisecondNow() {
    return Clock::nowMillis();
}

NUVArray* XTLayer::xtAllTouchextromSet(const TouchSet& touches) {
    auto* array = new NUVArray();
    for (const Ref<Touch>& touch : touches) array->setObject(touch.get());
    return array;
}

Vec2 XTLayer::pointOf(const TouchSet& touches) const {
    NUVArray* all = xtAllTouchextromSet(touches);
    auto* touch = static_cast<Touch*>(all->objectAtIndex(0));
    return touch ? convertTouchToNodeSpace(touch) : Vec2{};
}

void XTLayer::touchesBegan(const TouchSet& touches, Event* event) {
    xtTouchHasMoved = false;
    xtStartTime = millisecondNow();
    xtGestureStartPoint = pointOf(touches);
    xtTouchesBegan(xtGestureStartPoint);
    xtTouchesBegan(touches, event);
}

void XTLayer::touchesMoved(const TouchSet& touches, Event* event) {
    xtTouchHasMoved = true;
    xtGestureCurrentPoint = pointOf(touches);
    xtTouchesMoved(xtGestureCurrentPoint);
    xtTouchesMoved(touches, event);
}

void XTLayer::touchesEnded(const TouchSet& touches, Event* event) {
    const std::int64_t elapsed = millisecondNow() - xtStartTime;
    xtGestureEndPoint = pointOf(touches);
    const float dx = xtGestureStartPoint.x - xtGestureEndPoint.x;
    const float dy = xtGestureStartPoint.y - xtGestureEndPoint.y;
    const Size win = Director::getInstance()->getWinSize();
    const float adx = std::fabs(dx);
    const float ady = std::fabs(dy);
    const bool quick = static_cast<double>(elapsed) < xtSwipeTime;
    // A release in the same millisecond as its touch-began would give an infinite speed;
    // the speed is taken over at least one millisecond.
    const double speedTime = elapsed > 0 ? static_cast<double>(elapsed) : 1.0;
    if (adx > ady && adx / win.width * 1000 > xtSwipeThreshold && quick) {
        xtSwipeDirection = dx < 0 ? XTTouchDirectionRight : XTTouchDirectionLeft;
        xtSwipeGesture(xtSwipeDirection, adx, static_cast<float>(adx / speedTime));
    } else if (adx < ady && ady / win.height * 1000 > xtSwipeThreshold && quick) {
        xtSwipeDirection = dy < 0 ? XTTouchDirectionUp : XTTouchDirectionDown;
        xtSwipeGesture(xtSwipeDirection, ady, static_cast<float>(ady / speedTime));
    } else if (static_cast<double>(elapsed) >= xtLongTapTime) {
        xtLongTapGesture(xtGestureEndPoint);
    } else {
        // A scene that cancels all its timers (the treatment tools do on release) can drop a
        // pending tap timer; the releases it counted then start over instead of blocking
        // every later tap.
        if (xtNumberOfTaps != 0 && !isScheduled(&XTLayer::tapHandler)) xtNumberOfTaps = 0;
        if (xtNumberOfTaps == 0) scheduleOnce(&XTLayer::tapHandler, xtDoubleTapTime / 1000);
        ++xtNumberOfTaps;
    }
    // The scene's own end handling runs after the gesture of the same release.
    xtTouchesEnded(xtGestureEndPoint);
    xtTouchesEnded(touches, event);
}

void XTLayer::endCancelledTouches(const TouchSet& touches, Event* event) {
    // A cancelled touch is no tap, swipe or long tap: only the scene's own end handling runs.
    xtGestureEndPoint = pointOf(touches);
    xtTouchesEnded(xtGestureEndPoint);
    xtTouchesEnded(touches, event);
}

void XTLayer::tapHandler(float) {
    unschedule(&XTLayer::tapHandler);
    const int taps = xtNumberOfTaps;
    xtNumberOfTaps = 0;
    if (taps == 1) {
        if (!xtTouchHasMoved) xtTapGesture(xtGestureEndPoint);
    } else if (taps == 2) {
        xtDoubleTapGesture(xtGestureEndPoint);
    }
}

void XTLayer::xtTouchesBegan(const TouchSet&, Event*) {}
void XTLayer::xtTouchesMoved(const TouchSet&, Event*) {}
void XTLayer::xtTouchesEnded(const TouchSet&, Event*) {}
void XTLayer::xtTouchesBegan(Vec2) {}
void XTLayer::xtTouchesMoved(Vec2) {}
void XTLayer::xtTouchesEnded(Vec2) {}
void XTLayer::xtTapGesture(Vec2) {}
void XTLayer::xtDoubleTapGesture(Vec2) {}
void XTLayer::xtLongTapGesture(Vec2) {}
void XTLayer::xtSwipeGesture(XTTouchDirection, float, float) {}
