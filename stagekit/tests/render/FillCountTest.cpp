// The renderer's fill count: the pixels a frame's draws cover, clipped to their target, in
// screens (the frame benchmark's overdraw).

#include "RenderTestUtil.hpp"

#include "stagekit/core/Scene.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/testing/GLFixture.hpp"

namespace stagekit {
namespace {

using rendertest::solidSprite;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr double kScreen = 320.0 * 480.0;

struct FillCase {
    const char* name;
    // Sprites of one colour: lower-left corner, size, rotation about their centre.
    struct Piece {
        float x, y;
        int w, h;
        float rotation;
    };
    std::vector<Piece> pieces;
    double screens; // what the frame fills
};

class FillCountTest : public harness::GLFixture, public ::testing::WithParamInterface<FillCase> {
protected:
    // The count is of what the draws cover: with occlusion a full screen under another
    // opaque one would not be drawn at all (OcclusionTest counts that).
    void SetUp() override {
        harness::GLFixture::SetUp();
        Renderer::setOcclusion(false);
    }
    void TearDown() override {
        Renderer::setOcclusion(true);
        harness::GLFixture::TearDown();
    }
};

TEST_P(FillCountTest, CountsWhatTheFrameCovers) {
    const FillCase& c = GetParam();
    Scene* scene = Scene::create();
    for (const FillCase::Piece& p : c.pieces) {
        Sprite* s = solidSprite(p.x, p.y, p.w, p.h, kRed);
        s->setAnchorPoint({0.5f, 0.5f});
        s->setPosition(p.x + float(p.w) / 2, p.y + float(p.h) / 2);
        s->setRotation(p.rotation);
        scene->addChild(s);
    }
    runScene(scene);
    step();
    EXPECT_NEAR(Renderer::getInstance()->fillLastFrame(), c.screens, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, FillCountTest,
    ::testing::Values(
        FillCase{"Nothing", {}, 0}, FillCase{"HalfTheScreen", {{0, 0, 160, 480, 0}}, 0.5},
        FillCase{"TwoFullScreensStacked", {{0, 0, 320, 480, 0}, {0, 0, 320, 480, 0}}, 2.0},
        // Half of it hangs out at the left: only what is inside counts.
        FillCase{"HalfOffTheLeftEdge", {{-80, 0, 160, 480, 0}}, 0.25},
        // Parked far away, as the game parks pieces not in use.
        FillCase{"ParkedFarAway", {{10000, 10000, 100, 100, 0}}, 0},
        // Turned 45 degrees, wholly inside: the same area as unturned.
        FillCase{"TurnedInside", {{110, 190, 100, 100, 45}}, 10000 / kScreen},
        // Turned 45 degrees about a corner of the screen: a quarter of the diamond is inside.
        FillCase{"TurnedOverACorner", {{-50, -50, 100, 100, 45}}, 2500 / kScreen}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

using FillIntoTextureTest = harness::GLFixture;

// A pass into a render texture fills too, in screens of the frame: a 160 x 240 texture
// painted whole is a quarter of a screen, and showing it on screen another quarter. Shown
// before anything is drawn into it, the texture is all clear and fills nothing.
TEST_F(FillIntoTextureTest, APassIntoARenderTextureCounts) {
    Scene* scene = Scene::create();
    RenderTexture* rt = RenderTexture::create(160, 240);
    rt->setPosition(80, 120);
    scene->addChild(rt);
    runScene(scene);
    step();
    EXPECT_NEAR(Renderer::getInstance()->fillLastFrame(), 0, 1e-3);
    Sprite* paint = solidSprite(0, 0, 160, 240, kRed);
    paint->retain();
    rt->begin();
    paint->visit();
    rt->end();
    paint->release();
    step();
    EXPECT_NEAR(Renderer::getInstance()->fillLastFrame(), 0.5, 1e-3);
    // The pass counted once: the next frame shows the texture only.
    step();
    EXPECT_NEAR(Renderer::getInstance()->fillLastFrame(), 0.25, 1e-3);
}

} // namespace
} // namespace stagekit
