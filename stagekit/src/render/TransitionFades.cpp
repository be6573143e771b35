/*
 * Draws scene changes in which the outgoing picture dissolves, dips through a colour, or shrinks
 * away in tiles or rows. Each drawEffect paints the window from the progress p alone, which runs
 * from 0 to 1, and keeps nothing between calls. Except in the colour fade, the incoming scene is
 * painted first and the outgoing one over it, so whatever the outgoing one gives up uncovers the
 * new scene.
 */
#include "stagekit/render/TransitionFades.hpp"

#include <algorithm>

namespace stagekit {

namespace {
// The tile grid of the tiled fades: 12 x 16 tiles of 26.7 x 30 points over the window.
constexpr int kTileCols = 12;
constexpr int kTileRows = 16;

// How far a tile at wave distance d (0 to 1) has gone at progress p: each tile takes half
// the duration, the last one starting at the middle.
float tileProgress(float p, float d) {
    // With d = 0.5 a tile waits until p = 0.25, is half gone at 0.5 and finished at 0.75; the
    // clamp holds it at 0 before and at 1 after.
    return std::clamp(2 * p - d, 0.0f, 1.0f);
}
} // namespace

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* incoming) {
    return make<TransitionCrossFade>(duration, incoming);
}

void TransitionCrossFade::drawEffect(float p) {
    const Size win = winSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    drawWhole(inTexture(), {0.5f, 0.5f}, centre, 1, 1, 0);
    // Only the upper picture fades; fading both would let the background through halfway.
    drawWhole(outTexture(), {0.5f, 0.5f}, centre, 1, 1, 0, 1 - p);
}

TransitionFade* TransitionFade::create(float duration, Scene* incoming, Color3B color) {
    return make<TransitionFade>(duration, incoming, color);
}

void TransitionFade::drawEffect(float p) {
    const Size win = winSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    // At p = 0.5 the colour is at full strength, 2 * (1 - 0.5) = 1, which hides the switch of
    // pictures.
    if (p < 0.5f) {
        drawWhole(outTexture(), {0.5f, 0.5f}, centre, 1, 1, 0);
        fillWindow(color_, 2 * p);
    } else {
        drawWhole(inTexture(), {0.5f, 0.5f}, centre, 1, 1, 0);
        fillWindow(color_, 2 * (1 - p));
    }
}

TransitionFadeTiles* TransitionFadeTiles::create(float duration, Scene* incoming, Corner corner) {
    return make<TransitionFadeTiles>(duration, incoming, corner);
}

void TransitionFadeTiles::drawEffect(float p) {
    const Size win = winSize();
    drawWhole(inTexture(), {0.5f, 0.5f}, {win.width / 2, win.height / 2}, 1, 1, 0);
    const float tw = win.width / kTileCols, th = win.height / kTileRows;
    for (int j = 0; j < kTileRows; ++j) {
        for (int i = 0; i < kTileCols; ++i) {
            const int steps =
                corner_ == Corner::BottomLeft ? i + j : (kTileCols - 1 - i) + (kTileRows - 1 - j);
            // The farthest tile is 11 + 15 = 26 steps away, so this divisor brings its d to
            // exactly 1 and it vanishes just at p = 1.
            const float d = float(steps) / (kTileCols + kTileRows - 2);
            const float s = 1 - tileProgress(p, d);
            if (s <= 0) continue;
            const Rect tile{i * tw, j * th, tw, th};
            drawPiece(outTexture(), tile,
                      placeAt({tile.midX(), tile.midY()}, {tile.midX(), tile.midY()}, s, s, 0));
        }
    }
}

TransitionFadeRows* TransitionFadeRows::create(float duration, Scene* incoming,
                                               Direction direction) {
    return make<TransitionFadeRows>(duration, incoming, direction);
}

void TransitionFadeRows::drawEffect(float p) {
    const Size win = winSize();
    drawWhole(inTexture(), {0.5f, 0.5f}, {win.width / 2, win.height / 2}, 1, 1, 0);
    const float th = win.height / kTileRows;
    for (int j = 0; j < kTileRows; ++j) {
        // Row 0 is the bottom one, so Up clears the window from the bottom upwards.
        const int steps = direction_ == Direction::Up ? j : kTileRows - 1 - j;
        const float s = 1 - tileProgress(p, float(steps) / (kTileRows - 1));
        if (s <= 0) continue;
        const Rect row{0, j * th, win.width, th};
        drawPiece(outTexture(), row,
                  placeAt({row.midX(), row.midY()}, {row.midX(), row.midY()}, 1, s, 0));
    }
}

} // namespace stagekit
