#include "stagekit/render/TransitionZooms.hpp"

namespace stagekit {

TransitionRotoZoom* TransitionRotoZoom::create(float duration, Scene* incoming) {
    return make<TransitionRotoZoom>(duration, incoming);
}

void TransitionRotoZoom::drawEffect(float p) {
    const Size win = winSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    // Two turns while shrinking to nothing in the first half, the same backwards after.
    if (p < 0.5f) {
        const float q = 2 * p;
        drawWhole(outTexture(), {0.5f, 0.5f}, centre, 1 - q, 1 - q, 720 * q);
    } else {
        const float q = 2 * (1 - p);
        drawWhole(inTexture(), {0.5f, 0.5f}, centre, 1 - q, 1 - q, -720 * q);
    }
}

TransitionShrinkGrow* TransitionShrinkGrow::create(float duration, Scene* incoming) {
    return make<TransitionShrinkGrow>(duration, incoming);
}

void TransitionShrinkGrow::drawEffect(float p) {
    const Size win = winSize();
    const float e = 1 - (1 - p) * (1 - p); // ease-out
    // The outgoing scene shrinks about a point right of centre, the incoming one grows about
    // a point left of it, so they pass each other.
    drawWhole(outTexture(), {2.0f / 3, 0.5f}, {win.width * 2 / 3, win.height / 2}, 1 - e, 1 - e, 0);
    drawWhole(inTexture(), {1.0f / 3, 0.5f}, {win.width / 3, win.height / 2}, e, e, 0);
}

} // namespace stagekit
