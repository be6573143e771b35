#include "studio/StickerPinch.hpp"

#include <algorithm>

using stagekit::Vec2;

PinchResult pinchSticker(Vec2 cur1, Vec2 prev1, Vec2 cur2, Vec2 prev2, float old, Vec2 pos,
                         float lo, float hi) {
    const float d1 = (cur1 - cur2).length();
    const float d0 = (prev1 - prev2).length();
    const float ratio = d1 <= 0 || d0 <= 0 ? 1.0f : d1 / d0;
    const float wanted = old * ratio;
    // The floor wins over the cap, so no single move can push the scale below lo (with lo
    // under hi this is the plain clamp).
    const double scale = std::max<double>(lo, std::min<double>(wanted, hi));
    PinchResult result{static_cast<float>(scale), pos};
    const float k = result.scale / old;
    const Vec2 p1 = cur1 + (pos - prev1) * k;
    const Vec2 p2 = cur2 + (pos - prev2) * k;
    result.position = (p1 + p2) * 0.5f;
    return result;
}
