// The launch's warm-up draw: every picture that went up ahead is drawn once, each kind of draw
// the first frame will make (blending off for an opaque picture, on for one with clear texels)
// among them, and nothing of it stays: the first frame is the one it would have been.

#include "RenderTestUtil.hpp"

#include "stagekit/core/Scene.hpp"
#include "stagekit/render/DrawingWarmUp.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <gtest/gtest.h>

namespace stagekit {
namespace {

class DrawingWarmUpTest : public harness::GLFixture {};

TEST_F(DrawingWarmUpTest, DrawsEachPictureOnceAndLeavesNothingInTheFrame) {
    Renderer* renderer = Renderer::getInstance();
    Texture2D* opaque = rendertest::solidTexture(64, 32, {255, 0, 0, 255});
    Texture2D* seeThrough = rendertest::textureOf(2, 1, {{0, 255, 0, 255}, {0, 0, 0, 0}});
    warmUpDrawing({opaque, nullptr, seeThrough});
    EXPECT_EQ(renderer->drawCallsLastFrame(), 2u) << "one draw each (blending off, then on)";
    EXPECT_EQ(renderer->texturesLastFrame(), 2u);

    // The first frame: a blue sprite away from where the warm-up drew.
    Scene* scene = Scene::create();
    scene->addChild(rendertest::solidSprite(160, 240, 20, 20, {0, 0, 255, 255}));
    runScene(scene);
    step();
    EXPECT_TRUE(rendertest::near(framePixel(4, 4), {0, 0, 0, 255})) << "cleared";
    EXPECT_TRUE(rendertest::near(framePixel(160, 240), {0, 0, 255, 255}));
}

TEST_F(DrawingWarmUpTest, NothingToDrawDrawsNoFrame) {
    const std::uint64_t drawn = Renderer::getInstance()->framesDrawn();
    warmUpDrawing({});
    EXPECT_EQ(Renderer::getInstance()->framesDrawn(), drawn);
}

} // namespace
} // namespace stagekit
