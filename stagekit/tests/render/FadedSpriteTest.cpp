// A sprite at opacity 0 is left out of the frame only where drawing it would leave every
// pixel as it was; under a blend that writes a zero source, or adds a straight picture's
// colour, it is drawn.

#include "RenderTestUtil.hpp"

#include "stagekit/core/Scene.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/testing/GLFixture.hpp"

namespace stagekit {
namespace {

using rendertest::near;

// The target's colour before the draw: (0.2, 0.4, 0.6, 0.8).
constexpr Color4B kTarget{51, 102, 153, 204};

struct FadedCase {
    const char* name;
    bool premultiplied;
    BlendFunc blend;
    bool leftOut;   // drawsNothing()
    Color4B result; // the target's texel after the draw
};

// The straight picture's texels (200, 100, 50, 128) keep their colour at opacity 0 (only
// the vertex alpha is 0), so a source factor of one adds (200, 100, 50) and clamps.
constexpr Color4B kStraightAdded{251, 202, 203, 204};

const FadedCase kCases[] = {
    {"PremultipliedOver", true, BlendFunc::premultiplied(), true, kTarget},
    {"PremultipliedStraightBlend", true, BlendFunc::straight(), true, kTarget},
    {"PremultipliedAdditive", true, {GL_ONE, GL_ONE}, true, kTarget},
    {"PremultipliedOneMinusSrcColour", true, {GL_ONE, GL_ONE_MINUS_SRC_COLOR}, true, kTarget},
    {"PremultipliedReplaceWritesZero", true, BlendFunc::replace(), false, {0, 0, 0, 0}},
    {"PremultipliedDstAlphaZeroWritesZero", true, {GL_DST_ALPHA, GL_ZERO}, false, {0, 0, 0, 0}},
    {"StraightOver", false, BlendFunc::straight(), true, kTarget},
    {"StraightZeroOneMinusSrcAlpha", false, {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}, true, kTarget},
    {"StraightUnderOneAddsColour", false, BlendFunc::premultiplied(), false, kStraightAdded},
    {"StraightAdditiveAddsColour", false, {GL_ONE, GL_ONE}, false, kStraightAdded},
};

class FadedSpriteTest : public harness::GLFixture,
                        public ::testing::WithParamInterface<FadedCase> {};

TEST_P(FadedSpriteTest, LeftOutOnlyWhereTheTargetStaysAsItWas) {
    const FadedCase& c = GetParam();
    const Color4B texel = c.premultiplied ? Color4B{100, 50, 25, 128} : Color4B{200, 100, 50, 128};
    Sprite* s = Sprite::createWithTexture(rendertest::solidTexture(4, 4, texel, c.premultiplied));
    s->setAnchorPoint({0, 0});
    s->setBlendFunc(c.blend);
    s->setOpacity(0);
    EXPECT_EQ(s->drawsNothing(), c.leftOut);

    RenderTexture* rt = RenderTexture::create(4, 4);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0.2f, 0.4f, 0.6f, 0.8f);
    s->visit();
    rt->end();
    EXPECT_TRUE(near(texturePixel(rt, 1, 1), c.result));
}

INSTANTIATE_TEST_SUITE_P(Blends, FadedSpriteTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class FadedSpriteFrameTest : public harness::GLFixture {};

// A rinsed-off layer over the whole screen costs the frame nothing at opacity 0, and its
// whole screen again once it shows at all.
TEST_F(FadedSpriteFrameTest, OpacityZeroAddsNoDrawAndNoFill) {
    Scene* scene = Scene::create();
    Sprite* dirt = rendertest::solidSprite(0, 0, 320, 480, {90, 60, 30, 128});
    scene->addChild(dirt);
    runScene(scene);
    struct Moment {
        std::uint8_t opacity;
        std::size_t draws;
        double screens;
    };
    for (const Moment& m : {Moment{0, 0, 0.0}, Moment{1, 1, 1.0}, Moment{0, 0, 0.0}}) {
        dirt->setOpacity(m.opacity);
        step();
        EXPECT_EQ(Renderer::getInstance()->drawCallsLastFrame(), m.draws) << int(m.opacity);
        EXPECT_NEAR(Renderer::getInstance()->fillLastFrame(), m.screens, 1e-3) << int(m.opacity);
    }
}

} // namespace
} // namespace stagekit
