#pragma once
// Small picture fixtures made in memory for the render tests.

#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace stagekit::rendertest {

// A texture of w x h texels of one colour (premultiplied unless said otherwise), sampled
// nearest.
inline Texture2D* solidTexture(int w, int h, Color4B c, bool premultiplied = true) {
    std::vector<std::uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    Texture2D* t = Texture2D::createWithRGBA(w, h, px.data(), premultiplied);
    t->setAliasTexParameters();
    return t;
}

// A texture from rows of texels given top row first, sampled nearest.
inline Texture2D* textureOf(int w, int h, std::initializer_list<Color4B> topDown) {
    std::vector<std::uint8_t> px;
    for (Color4B c : topDown) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    Texture2D* t = Texture2D::createWithRGBA(w, h, px.data(), true);
    t->setAliasTexParameters();
    return t;
}

// A sprite of a solid texture with its lower-left corner at (x, y).
inline Sprite* solidSprite(float x, float y, int w, int h, Color4B c) {
    Sprite* s = Sprite::createWithTexture(solidTexture(w, h, c));
    s->setAnchorPoint({0, 0});
    s->setPosition(x, y);
    return s;
}

// Channel-wise comparison with a tolerance for 8-bit rounding.
inline ::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 2) {
    const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b,
                      actual.a - expected.a};
    for (int v : d)
        if (std::abs(v) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                   << ", " << int(actual.a) << ") expected (" << int(expected.r) << ", "
                   << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}

// The 320 x 480 frame's design sizes at 1, 2 and 1.6 pixels a point, for tests of what is
// made at the frame's pixels, and their names.
inline auto designSizes() {
    return ::testing::Values(Size{320, 480}, Size{160, 240}, Size{200, 300});
}
inline std::string designSizeName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
}

} // namespace stagekit::rendertest
