#include "stagekit/render/TransitionMoves.hpp"

#include <algorithm>

namespace stagekit {

namespace {
// Ease-out (rate 2): fast start, gentle arrival.
float easeOut(float p) {
    return 1 - (1 - p) * (1 - p);
}
// Where a scene that comes in from the edge starts, relative to its place.
Vec2 edgeOffset(Edge edge, Size win) {
    switch (edge) {
    case Edge::Left:
        return {-win.width, 0};
    case Edge::Right:
        return {win.width, 0};
    case Edge::Top:
        return {0, win.height};
    case Edge::Bottom:
        return {0, -win.height};
    }
    return {};
}
// A jump arc of the given height over q in [0, 1].
float arc(float q, float height) {
    return height * 4 * q * (1 - q);
}
} // namespace

TransitionJumpZoom* TransitionJumpZoom::create(float duration, Scene* incoming) {
    return make<TransitionJumpZoom>(duration, incoming);
}

void TransitionJumpZoom::drawEffect(float p) {
    const Size win = winSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    const float jumpHeight = win.width / 4;
    // Quarters: the outgoing scene shrinks, jumps out to the left; the incoming one jumps in
    // from the right at half size, then grows.
    if (p < 0.25f) {
        drawWhole(outTexture(), {0.5f, 0.5f}, centre, 1 - 2 * p, 1 - 2 * p, 0);
    } else if (p < 0.5f) {
        const float q = (p - 0.25f) / 0.25f;
        drawWhole(outTexture(), {0.5f, 0.5f},
                  {centre.x - win.width * q, centre.y + arc(q, jumpHeight)}, 0.5f, 0.5f, 0);
    } else if (p < 0.75f) {
        const float q = (p - 0.5f) / 0.25f;
        drawWhole(inTexture(), {0.5f, 0.5f},
                  {centre.x + win.width * (1 - q), centre.y + arc(q, jumpHeight)}, 0.5f, 0.5f, 0);
    } else {
        const float s = 0.5f + 2 * (p - 0.75f);
        drawWhole(inTexture(), {0.5f, 0.5f}, centre, s, s, 0);
    }
}

TransitionMoveIn* TransitionMoveIn::create(float duration, Scene* incoming, Edge from) {
    return make<TransitionMoveIn>(duration, incoming, from);
}

void TransitionMoveIn::drawEffect(float p) {
    const Size win = winSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    const Vec2 start = edgeOffset(from_, win);
    drawWhole(outTexture(), {0.5f, 0.5f}, centre, 1, 1, 0);
    drawWhole(inTexture(), {0.5f, 0.5f}, centre + start * (1 - easeOut(p)), 1, 1, 0);
}

TransitionSlideIn* TransitionSlideIn::create(float duration, Scene* incoming, Edge from) {
    return make<TransitionSlideIn>(duration, incoming, from);
}

void TransitionSlideIn::drawEffect(float p) {
    const Size win = winSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    const Vec2 start = edgeOffset(from_, win);
    const float e = easeOut(p);
    drawWhole(outTexture(), {0.5f, 0.5f}, centre - start * e, 1, 1, 0);
    drawWhole(inTexture(), {0.5f, 0.5f}, centre + start * (1 - e), 1, 1, 0);
}

} // namespace stagekit
