#include "stagekit/render/TransitionProgress.hpp"

#include "stagekit/render/ProgressTimer.hpp"

namespace stagekit {

namespace {
// Per kind: which scene the progress node shows, its type, midpoint, bar rate and direction,
// and whether its percentage grows (shows more and more) or shrinks.
struct ProgressSetup {
    bool showsIncoming;
    ProgressTimer::Type type;
    Vec2 midpoint;
    Vec2 barChangeRate;
    bool reverse;
    bool grows;
};

const ProgressSetup& setupFor(TransitionProgress::Kind kind) {
    using K = TransitionProgress::Kind;
    using T = ProgressTimer::Type;
    static const ProgressSetup kTable[] = {
        /* Radial     */ {true, T::Radial, {0.5f, 0.5f}, {1, 1}, false, true},
        // The wipe's edge moves clockwise when what is left of the outgoing scene runs
        // counter-clockwise from twelve o'clock.
        /* RadialCW   */ {false, T::Radial, {0.5f, 0.5f}, {1, 1}, true, false},
        /* RadialCCW  */ {false, T::Radial, {0.5f, 0.5f}, {1, 1}, false, false},
        /* Horizontal */ {false, T::Bar, {1, 0}, {1, 0}, false, false},
        /* Vertical   */ {false, T::Bar, {0, 0}, {0, 1}, false, false},
        /* InOut      */ {true, T::Bar, {0.5f, 0.5f}, {1, 1}, false, true},
        /* OutIn      */ {false, T::Bar, {0.5f, 0.5f}, {1, 1}, false, false},
    };
    static_assert(sizeof kTable / sizeof kTable[0] == static_cast<int>(K::OutIn) + 1);
    return kTable[static_cast<int>(kind)];
}
} // namespace

TransitionProgress* TransitionProgress::create(float duration, Scene* incoming, Kind kind) {
    return make<TransitionProgress>(duration, incoming, kind);
}

void TransitionProgress::drawEffect(float p) {
    const ProgressSetup& s = setupFor(kind_);
    const Size win = winSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    Texture2D* under = s.showsIncoming ? outTexture() : inTexture();
    Texture2D* over = s.showsIncoming ? inTexture() : outTexture();
    drawWhole(under, {0.5f, 0.5f}, centre, 1, 1, 0);
    Sprite* picture = Sprite::createWithTexture(over);
    ProgressTimer* timer = ProgressTimer::create(picture);
    if (!timer) return;
    timer->setType(s.type);
    timer->setMidpoint(s.midpoint);
    timer->setBarChangeRate(s.barChangeRate);
    timer->setReverseDirection(s.reverse);
    timer->setPercentage(100 * (s.grows ? p : 1 - p));
    timer->setPosition(centre);
    timer->visit();
}

} // namespace stagekit
