/*
 * Uncovers the incoming scene by removing the outgoing one piece by piece: either three strips
 * slide away, or 192 tiles vanish in random order. Both effects paint the incoming scene whole and
 * then the remaining pieces over it. The tile effect needs onStart to run before its first
 * drawEffect, since the shuffled order made there is what every frame reads.
 */
#include "stagekit/render/TransitionTiles.hpp"

#include "stagekit/core/Random.hpp"

#include <cmath>
#include <numbers>

namespace stagekit {

namespace {
constexpr int kSplitParts = 3;
constexpr int kTileCols = 12;
constexpr int kTileRows = 16;

// Slow at both ends: 0.25 gives about 0.15, 0.5 gives 0.5.
float easeInOut(float p) {
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * p);
}
} // namespace

TransitionSplit* TransitionSplit::create(float duration, Scene* incoming, Kind kind) {
    return make<TransitionSplit>(duration, incoming, kind);
}

void TransitionSplit::drawEffect(float p) {
    const Size win = winSize();
    drawWhole(inTexture(), {0.5f, 0.5f}, {win.width / 2, win.height / 2}, 1, 1, 0);
    const float e = easeInOut(p);
    for (int i = 0; i < kSplitParts; ++i) {
        // Neighbouring parts leave in opposite directions.
        const float sign = i % 2 ? 1.0f : -1.0f;
        Rect part;
        Vec2 shift;
        // The outer strips have sign -1 and the middle one +1, so columns go down, up, down and
        // rows go left, right, left. At e = 1 each has moved a full window length and is out of
        // sight.
        if (kind_ == Kind::Columns) {
            part = {i * win.width / kSplitParts, 0, win.width / kSplitParts, win.height};
            shift = {0, sign * win.height * e};
        } else {
            part = {0, i * win.height / kSplitParts, win.width, win.height / kSplitParts};
            shift = {sign * win.width * e, 0};
        }
        drawPiece(outTexture(), part, AffineTransform{1, 0, 0, 1, shift.x, shift.y});
    }
}

TransitionTurnOffTiles* TransitionTurnOffTiles::create(float duration, Scene* incoming) {
    return make<TransitionTurnOffTiles>(duration, incoming);
}

void TransitionTurnOffTiles::onStart() {
    // A shuffled order of the tiles (Fisher-Yates) from the engine's random source.
    offOrder_.resize(kTileCols * kTileRows);
    for (int i = 0; i < kTileCols * kTileRows; ++i) offOrder_[i] = i;
    // The modulus i + 1 lets j equal i, so an entry may also stay where it is.
    for (int i = kTileCols * kTileRows - 1; i > 0; --i) {
        const int j = static_cast<int>(Random::next() % static_cast<std::uint32_t>(i + 1));
        std::swap(offOrder_[i], offOrder_[j]);
    }
}

void TransitionTurnOffTiles::drawEffect(float p) {
    const Size win = winSize();
    drawWhole(inTexture(), {0.5f, 0.5f}, {win.width / 2, win.height / 2}, 1, 1, 0);
    const int total = kTileCols * kTileRows;
    const int off = static_cast<int>(p * total);
    std::vector<bool> isOff(total, false);
    // The order stays fixed during the transition, so a tile that is off stays off as p grows: 96
    // are off at p = 0.5, all 192 at p = 1. The second bound guards against an order that is still
    // empty or a p above 1.
    for (int k = 0; k < off && k < static_cast<int>(offOrder_.size()); ++k)
        isOff[offOrder_[k]] = true;
    const float tw = win.width / kTileCols, th = win.height / kTileRows;
    for (int t = 0; t < total; ++t) {
        if (isOff[t]) continue;
        // Tiles are numbered row by row; t = 13 is column 1, row 1. The integer division is
        // intended.
        const Rect tile{(t % kTileCols) * tw, float(t / kTileCols) * th, tw, th};
        drawPiece(outTexture(), tile, AffineTransform::identity());
    }
}

} // namespace stagekit
