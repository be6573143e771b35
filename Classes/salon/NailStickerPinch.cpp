/*
 * Turns one move of two fingers into a clamped sticker scale.
 */
#include "salon/NailStickerPinch.hpp"

#include "kit/Canvas.hpp"

#include <algorithm>

using stagekit::Vec2;

namespace {
// The ratio of a pinch whose fingers' distance cannot be measured.
constexpr float kUnmeasuredRatio = 0.6f;
constexpr float kFloorFactor = 0.6f;
} // namespace

float pinchNailSticker(Vec2 cur1, Vec2 prev1, Vec2 cur2, Vec2 prev2, float oldScaleX) {
    const float d1 = (cur1 - cur2).length();
    const float d0 = (prev1 - prev2).length();
    const float ratio = d1 <= 0 || d0 <= 0 ? kUnmeasuredRatio : d1 / d0;
    const float wanted = oldScaleX * ratio;
    const double floor = kFloorFactor * canvas::s;
    const double cap = static_cast<double>(ratio) * canvas::s;
    // With s = 1, old scale 1.5 and ratio 1.2, the wanted 1.8 is capped to 1.2; at ratio 0.5 the
    // cap of 0.5 yields to the floor of 0.6.
    return static_cast<float>(std::max(floor, std::min<double>(wanted, cap)));
}
