// Sprites on screen: tint, opacity, flips, texture rectangles, draw order.

#include "RenderTestUtil.hpp"

#include "stagekit/core/Scene.hpp"
#include "stagekit/render/LayerColor.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/testing/GLFixture.hpp"

namespace stagekit {
namespace {

using rendertest::near;
using rendertest::solidSprite;
using rendertest::textureOf;

// Builds small scenes from solid or 2x2-texel sprites and colour layers, draws them offscreen and
// checks single pixels of the finished frame. A test assembles its tree first, hands the scene to
// runScene, then calls step, because framePixel reads what the last step drew; a later change to a
// node needs another step before it can be seen. Pixel positions count from the lower-left corner,
// while texel lists and texture rectangles start at the top row. The parameterised suites hold
// their expected colours in case tables, and the remaining tests follow one scene through its own
// checks.
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// One row of the look table: the sprite's settings and the colours they must give. The two sampled
// quarters are diagonal opposites, so a flip on either axis alone changes both.
struct LookCase {
    const char* name;
    bool flipX, flipY;
    Color3B tint;
    std::uint8_t opacity;
    // What shows in the sprite's lower-left and upper-right quarters.
    Color4B lowerLeft, upperRight;
};

class SpriteLookTest : public harness::GLFixture, public ::testing::WithParamInterface<LookCase> {};

// The picture: top row red, green; bottom row blue, white. Drawn 2x2 texels scaled to 40 x 40.
TEST_P(SpriteLookTest, ShowsThePictureFlippedAndTinted) {
    const LookCase& c = GetParam();
    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithTexture(textureOf(2, 2, {kRed, kGreen, kBlue, kWhite}));
    // Two texels at scale 20, centred on 100, cover 80 to 120 on both axes. The samples at 90 and
    // 110 therefore fall in the middle of a texel's 20-pixel block, away from its edges.
    s->setScale(20);
    s->setPosition(100, 100);
    s->setFlipX(c.flipX);
    s->setFlipY(c.flipY);
    s->setColor(c.tint);
    s->setOpacity(c.opacity);
    scene->addChild(s);
    runScene(scene);
    step();
    EXPECT_TRUE(near(framePixel(90, 90), c.lowerLeft)) << "lower left";
    EXPECT_TRUE(near(framePixel(110, 110), c.upperRight)) << "upper right";
}

// Tint multiplies channel by channel: blue and green under a pure red tint both leave black.
// TintOnWhite flips X to bring the white texel to the lower left, where it shows the tint itself,
// while red at the upper right keeps only its red channel.
INSTANTIATE_TEST_SUITE_P(
    Looks, SpriteLookTest,
    ::testing::Values(
        LookCase{"Plain", false, false, {255, 255, 255}, 255, kBlue, kGreen},
        LookCase{"FlipX", true, false, {255, 255, 255}, 255, kWhite, kRed},
        LookCase{"FlipY", false, true, {255, 255, 255}, 255, kRed, kWhite},
        LookCase{"FlipBoth", true, true, {255, 255, 255}, 255, kGreen, kBlue},
        LookCase{"TintRed", false, false, {255, 0, 0}, 255, kBlack, kBlack},
        LookCase{"TintOnWhite", true, false, {255, 128, 0}, 255, {255, 128, 0, 255}, kRed},
        // Over the black clear colour half opacity shows half the colour.
        LookCase{
            "HalfOpacity", false, false, {255, 255, 255}, 128, {0, 0, 128, 255}, {0, 128, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

class SpriteTest : public harness::GLFixture {};

TEST_F(SpriteTest, TextureRectShowsPartOfThePictureAndSetTextureKeepsIt) {
    Scene* scene = Scene::create();
    Texture2D* picture = textureOf(2, 2, {kRed, kGreen, kBlue, kWhite});
    Sprite* s = Sprite::createWithTexture(picture, {1, 0, 1, 1}); // the top-right texel
    EXPECT_EQ(s->getContentSize(), Size(1, 1));
    s->setScale(20);
    s->setPosition(100, 100);
    scene->addChild(s);
    runScene(scene);
    step();
    EXPECT_TRUE(near(framePixel(100, 100), kGreen));
    // The new picture has red at its top right. The sprite must go on showing that one texel, so
    // the rectangle has to survive the swap instead of growing to the whole picture.
    s->setTexture(textureOf(2, 2, {kBlue, kRed, kWhite, kGreen}));
    EXPECT_EQ(s->getTextureRect(), Rect(1, 0, 1, 1));
    step();
    EXPECT_TRUE(near(framePixel(100, 100), kRed));
}

// Both squares cover the same area, so the visible colour alone tells which was drawn last.
struct OrderCase {
    const char* name;
    int zA, zB;      // A is added first, B second
    Color4B visible; // what shows where they overlap
};

class DrawOrderTest : public harness::GLFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, FollowsZThenArrival) {
    const OrderCase& c = GetParam();
    Scene* scene = Scene::create();
    scene->addChild(solidSprite(0, 0, 50, 50, kRed), c.zA);
    scene->addChild(solidSprite(0, 0, 50, 50, kGreen), c.zB);
    runScene(scene);
    step();
    EXPECT_TRUE(near(framePixel(25, 25), c.visible));
}

// With equal z the later arrival wins; otherwise z outranks arrival, so B at -1 stays under A at 0
// although it was added second.
INSTANTIATE_TEST_SUITE_P(Orders, DrawOrderTest,
                         ::testing::Values(OrderCase{"SameZLaterOnTop", 0, 0, kGreen},
                                           OrderCase{"HigherZOnTop", 5, 1, kRed},
                                           OrderCase{"NegativeBehind", 0, -1, kRed}),
                         [](const auto& info) { return std::string(info.param.name); });

// Batched sprites of one texture interleaved with another texture keep the tree order.
TEST_F(DrawOrderTest, InterleavedTexturesKeepTreeOrder) {
    Scene* scene = Scene::create();
    Texture2D* red = rendertest::solidTexture(4, 4, kRed);
    Texture2D* blue = rendertest::solidTexture(4, 4, kBlue);
    for (int i = 0; i < 6; ++i) {
        Sprite* s = Sprite::createWithTexture(i % 2 ? blue : red);
        s->setAnchorPoint({0, 0});
        // Four texels at scale 10 make 40-pixel squares set 10 apart, so neighbours overlap:
        // sprite i spans 10i to 10i + 40.
        s->setScale(10);
        s->setPosition(float(i * 10), 0);
        scene->addChild(s);
    }
    runScene(scene);
    step();
    // Each sprite covers the left part of the next one's predecessor: the later one is on top.
    EXPECT_TRUE(near(framePixel(15, 20), kBlue));
    // Sprites 0, 1 and 2 cover x = 25, and red sprite 2 must win. Drawing all the reds before the
    // blues to save draws would show blue here.
    EXPECT_TRUE(near(framePixel(25, 20), kRed));
    EXPECT_TRUE(near(framePixel(55, 20), kBlue));
    // Six draws of two textures (what the frame benchmark sets against each other).
    EXPECT_EQ(Renderer::getInstance()->drawCallsLastFrame(), 6u);
    EXPECT_EQ(Renderer::getInstance()->texturesLastFrame(), 2u);
}

TEST_F(DrawOrderTest, ChildBehindParentWithNegativeZ) {
    Scene* scene = Scene::create();
    Sprite* parent = solidSprite(0, 0, 50, 50, kRed);
    // The green child matches the parent's area, so any green at (10, 10) would mean it was drawn
    // after its parent. The blue child starts at x = 25 and leaves that point uncovered.
    parent->addChild(solidSprite(0, 0, 50, 50, kGreen), -1);
    parent->addChild(solidSprite(25, 0, 25, 50, kBlue), 1);
    scene->addChild(parent);
    runScene(scene);
    step();
    EXPECT_TRUE(near(framePixel(10, 10), kRed));
    EXPECT_TRUE(near(framePixel(40, 10), kBlue));
}

TEST_F(SpriteTest, LayerColorFillsItsRectangleWithItsBlend) {
    Scene* scene = Scene::create();
    // Created without a size, the layer fills the window, which the blue at (150, 150) confirms
    // outside the 100 x 100 layer.
    scene->addChild(LayerColor::create({0, 0, 255, 255}));
    LayerColor* half = LayerColor::create({255, 0, 0, 128}, 100, 100);
    scene->addChild(half);
    runScene(scene);
    step();
    // Red at alpha 128 gives 255 * 128 / 255 = 128, and the blue beneath keeps the remaining 127.
    EXPECT_TRUE(near(framePixel(50, 50), {128, 0, 127, 255}));
    EXPECT_TRUE(near(framePixel(150, 150), kBlue));
    half->setBlendFunc({GL_ONE, GL_ZERO});
    step();
    // With GL_ONE, GL_ZERO the blue beneath is dropped and the layer's colour, already multiplied
    // by its alpha, is stored as it is, alpha 128 included.
    EXPECT_TRUE(near(framePixel(50, 50), {128, 0, 0, 128}));
}

} // namespace
} // namespace stagekit
