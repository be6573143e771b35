#pragma once
// StickerPinch: how two fingers scale and carry a sticker. The sticker grows by the ratio of
// the fingers' distance now to their distance at the previous move, kept within [lo, hi], and
// follows both fingers: each finger holds on to the sticker's point under it, scaled about
// the finger, and the sticker goes to the middle of the two results.

#include "stagekit/core/Geometry.hpp"

struct PinchResult {
    float scale;
    stagekit::Vec2 position;
};

// The two fingers' current and previous points (window points) applied to a sticker of scale
// old (never 0: stickers start at a scale above 0 and stay within [lo, hi]) at pos. The ratio is 1
// when either distance is zero, so a pinch whose previous points coincide keeps the scale but still
// moves the sticker.
PinchResult pinchSticker(stagekit::Vec2 cur1, stagekit::Vec2 prev1, stagekit::Vec2 cur2,
                         stagekit::Vec2 prev2, float old, stagekit::Vec2 pos, float lo, float hi);
