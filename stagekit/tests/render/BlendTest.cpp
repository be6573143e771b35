// Blend functions and the colour-write mask, read back from a render texture.

#include "RenderTestUtil.hpp"

#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <cmath>

namespace stagekit {
namespace {

using rendertest::near;
using rendertest::solidSprite;

struct BlendCase {
    const char* name;
    BlendFunc blend;
};

// What GL computes for one channel: src * F(src) + dst * F(dst).
float factor(GLenum f, float srcAlpha, float dstAlpha) {
    switch (f) {
    case GL_ZERO:
        return 0;
    case GL_ONE:
        return 1;
    case GL_SRC_ALPHA:
        return srcAlpha;
    case GL_ONE_MINUS_SRC_ALPHA:
        return 1 - srcAlpha;
    case GL_DST_ALPHA:
        return dstAlpha;
    default:
        ADD_FAILURE() << "factor not in the table";
        return 0;
    }
}

class BlendPairTest : public harness::GLFixture, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendPairTest, DrawsExactlyWhatTheFactorsSay) {
    const BlendCase& c = GetParam();
    const Color4B src{100, 50, 25, 128}; // premultiplied, as pictures are stored
    const float dst[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    RenderTexture* rt = RenderTexture::create(4, 4);
    ASSERT_NE(rt, nullptr);
    Sprite* s = solidSprite(0, 0, 4, 4, src);
    s->setBlendFunc(c.blend);
    rt->beginWithClear(dst[0], dst[1], dst[2], dst[3]);
    s->visit();
    rt->end();

    const float sv[4] = {src.r / 255.0f, src.g / 255.0f, src.b / 255.0f, src.a / 255.0f};
    std::uint8_t expected[4];
    for (int i = 0; i < 4; ++i) {
        const float d = std::round(dst[i] * 255) / 255;
        const float v = sv[i] * factor(c.blend.src, sv[3], std::round(dst[3] * 255) / 255) +
                        d * factor(c.blend.dst, sv[3], 0);
        expected[i] = static_cast<std::uint8_t>(std::round(std::min(1.0f, v) * 255));
    }
    EXPECT_TRUE(near(texturePixel(rt, 1, 1), {expected[0], expected[1], expected[2], expected[3]}));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, BlendPairTest,
    ::testing::Values(BlendCase{"ZeroOneMinusSrcAlpha", {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}},
                      BlendCase{"OneOneMinusSrcAlpha", {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}},
                      BlendCase{"SrcAlphaOneMinusSrcAlpha", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}},
                      BlendCase{"OneZero", {GL_ONE, GL_ZERO}},
                      BlendCase{"DstAlphaZero", {GL_DST_ALPHA, GL_ZERO}}),
    [](const auto& info) { return std::string(info.param.name); });

class ColourMaskTest : public harness::GLFixture {};

// The punch-out of a mask: with only alpha writable between two visits, the erasing sprite
// changes alpha and leaves the colour that the first visit drew.
TEST_F(ColourMaskTest, AlphaOnlyBetweenTwoVisitsKeepsTheColour) {
    RenderTexture* rt = RenderTexture::create(8, 8);
    Sprite* object = solidSprite(0, 0, 8, 8, {200, 100, 0, 255});
    Sprite* mask = solidSprite(0, 0, 4, 8, {128, 128, 128, 128}); // left half, alpha 0.5
    mask->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    rt->beginWithClear(0, 0, 0, 0);
    object->visit();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    mask->visit();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    rt->end();
    EXPECT_TRUE(near(texturePixel(rt, 1, 4), {200, 100, 0, 127}));
    EXPECT_TRUE(near(texturePixel(rt, 6, 4), {200, 100, 0, 255}));
}

// Without the mask the same draw erases colour too: the mask above is what made the difference.
TEST_F(ColourMaskTest, WithoutTheMaskTheEraseDarkensTheColour) {
    RenderTexture* rt = RenderTexture::create(8, 8);
    Sprite* object = solidSprite(0, 0, 8, 8, {200, 100, 0, 255});
    Sprite* mask = solidSprite(0, 0, 8, 8, {128, 128, 128, 128});
    mask->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    rt->beginWithClear(0, 0, 0, 0);
    object->visit();
    mask->visit();
    rt->end();
    EXPECT_TRUE(near(texturePixel(rt, 4, 4), {100, 50, 0, 127}));
}

} // namespace
} // namespace stagekit
