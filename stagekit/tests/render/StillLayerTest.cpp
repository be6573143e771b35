// A still layer shows one copy of its children while they hold still, pixel for pixel the
// frame they would draw; any change shows in the very next frame, and what it cannot copy it
// draws as it is.

#include "RenderTestUtil.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/LayerColor.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/StillLayer.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <functional>
#include <string>

namespace stagekit {
namespace {

using rendertest::textureOf;

constexpr Color4B kR{200, 40, 40, 255};
constexpr Color4B kG{40, 200, 40, 255};
constexpr Color4B kB{40, 40, 200, 255};
constexpr Color4B kW{230, 230, 230, 255};
// Half transparent, premultiplied.
constexpr Color4B kGlass{60, 60, 0, 128};
constexpr Color4B kClear{0, 0, 0, 0};

// A room like a scene's: an opaque backdrop over the whole window, filtered (linear) and
// scaled so that every pixel mixes texels; a half-clear glass turned over it; the girl in
// front, outside the layer.
struct Room {
    Scene* scene;
    StillLayer* layer;
    Sprite* backdrop;
    Sprite* glass;
    Sprite* glint; // a child of the glass
    Sprite* girl;
};

Room buildRoom() {
    Room r{};
    r.scene = Scene::create();
    r.layer = StillLayer::create();
    r.scene->addChild(r.layer, 0);
    const Size win = Director::getInstance()->getWinSize();
    Texture2D* backdrop = textureOf(3, 3, {kR, kG, kB, kG, kW, kR, kB, kR, kG});
    backdrop->setAntiAliasTexParameters();
    r.backdrop = Sprite::createWithTexture(backdrop);
    r.backdrop->setPosition(win.width / 2, win.height / 2);
    r.backdrop->setScaleX(win.width / 3);
    r.backdrop->setScaleY(win.height / 3);
    r.layer->addChild(r.backdrop, 0);
    Texture2D* glass = textureOf(2, 2, {kGlass, kClear, kGlass, kGlass});
    glass->setAntiAliasTexParameters();
    r.glass = Sprite::createWithTexture(glass);
    r.glass->setPosition(win.width * 0.6f, win.height * 0.55f);
    r.glass->setScale(win.width / 5);
    r.glass->setRotation(7);
    r.layer->addChild(r.glass, 1);
    r.glint = rendertest::solidSprite(0.2f, 0.2f, 1, 1, kW);
    r.glint->setScale(0.5f);
    r.glass->addChild(r.glint, 1);
    r.girl = rendertest::solidSprite(win.width * 0.3f, win.height * 0.3f, 8, 8, kW);
    r.girl->setScale(3);
    r.scene->addChild(r.girl, 2);
    return r;
}

class StillLayerTest : public harness::GLFixture {
protected:
    void TearDown() override {
        StillLayer::setCopying(true);
        Director::getInstance()->setDesignResolutionSize(320, 480, ResolutionPolicy::ExactFit);
        GLFixture::TearDown();
    }
    // The next frame, drawn and read.
    std::vector<std::uint8_t> nextFrame() {
        step();
        return context()->readFrame();
    }
    // The frame the scene draws now with copying off (the same state, drawn as before).
    std::vector<std::uint8_t> drawnWithoutCopy() {
        StillLayer::setCopying(false);
        std::vector<std::uint8_t> frame = nextFrame();
        StillLayer::setCopying(true);
        return frame;
    }
    // Frames until the layer shows its copy (a few at most).
    void untilCopied(const StillLayer* layer) {
        for (int i = 0; i < 2 * StillLayer::kSteadyVisits + 2 && !layer->drewCopy(); ++i)
            nextFrame();
        ASSERT_TRUE(layer->drewCopy());
    }
    // A room on the stage, drawn from its copy; frame is what it shows.
    Room copiedRoom(std::vector<std::uint8_t>& frame) {
        Room room = buildRoom();
        runScene(room.scene);
        untilCopied(room.layer);
        frame = context()->readFrame();
        return room;
    }
};

// Pixels per point 1, 2 and a fraction: the copy is made at the frame's pixels.
class StillLayerScaleTest : public StillLayerTest, public ::testing::WithParamInterface<Size> {};

TEST_P(StillLayerScaleTest, TheCopyIsTheFrameTheChildrenDraw) {
    const Size design = GetParam();
    Director::getInstance()->setDesignResolutionSize(design.width, design.height,
                                                     ResolutionPolicy::ExactFit);
    Room room = buildRoom();
    runScene(room.scene);
    const std::vector<std::uint8_t> direct = drawnWithoutCopy();
    EXPECT_FALSE(room.layer->drewCopy());
    const std::size_t directDraws = Renderer::getInstance()->drawCallsLastFrame();
    untilCopied(room.layer);
    for (int i = 0; i < 40; ++i) {
        const std::vector<std::uint8_t> copied = nextFrame();
        ASSERT_TRUE(room.layer->drewCopy());
        // Also past the frames after which the copy's texture is sampled from a still copy.
        ASSERT_EQ(copied, direct) << "frame " << i;
    }
    EXPECT_EQ(room.layer->copiesMade(), 1u);
    // The backdrop, the glass and its glint went out as one draw.
    EXPECT_EQ(Renderer::getInstance()->drawCallsLastFrame(), directDraws - 3 + 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StillLayerScaleTest, rendertest::designSizes(),
                         rendertest::designSizeName);

struct ChangeCase {
    const char* name;
    std::function<void(Room&)> change;
};

const ChangeCase kChanges[] = {
    {"GlassMoved", [](Room& r) { r.glass->setPositionX(r.glass->getPositionX() + 1); }},
    {"GlassTurned", [](Room& r) { r.glass->setRotation(9); }},
    {"GlassHidden", [](Room& r) { r.glass->setVisible(false); }},
    {"GlassFaded", [](Room& r) { r.glass->setOpacity(100); }},
    {"BackdropTinted",
     [](Room& r) {
         r.backdrop->setColor({255, 128, 0});
     }},
    {"BackdropFlipped", [](Room& r) { r.backdrop->setFlipX(true); }},
    {"BackdropPartShown",
     [](Room& r) {
         r.backdrop->setTextureRect({0, 0, 2, 3});
     }},
    {"BackdropNewPicture", [](Room& r) { r.backdrop->setTexture(textureOf(1, 1, {kB})); }},
    {"BackdropNearest", [](Room& r) { r.backdrop->getTexture()->setAliasTexParameters(); }},
    {"BackdropBlendChanged",
     [](Room& r) {
         r.glass->setBlendFunc({GL_ONE, GL_ONE});
     }},
    {"ChildAdded",
     [](Room& r) { r.layer->addChild(rendertest::solidSprite(20, 20, 30, 30, kB), 5); }},
    {"ChildRemoved", [](Room& r) { r.glass->removeFromParent(); }},
    {"ChildReordered", [](Room& r) { r.layer->reorderChild(r.glass, -1); }},
    {"GrandchildMoved", [](Room& r) { r.glint->setPositionY(0.4f); }},
    {"GrandchildAdded",
     [](Room& r) { r.glass->addChild(rendertest::solidSprite(0, 0, 1, 1, kR), 1); }},
    {"LayerMoved", [](Room& r) { r.layer->setPosition(5, -3); }},
    {"SceneScaled", [](Room& r) { r.scene->setScale(0.9f); }},
};

class StillLayerChangeTest : public StillLayerTest,
                             public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(StillLayerChangeTest, AChangeShowsInTheNextFrameAndIsCopiedOnceStill) {
    Room room = buildRoom();
    runScene(room.scene);
    untilCopied(room.layer);
    GetParam().change(room);
    const std::vector<std::uint8_t> changed = nextFrame();
    EXPECT_FALSE(room.layer->drewCopy()) << "a frame that moved draws the children";
    EXPECT_EQ(changed, drawnWithoutCopy());
    untilCopied(room.layer);
    EXPECT_EQ(context()->readFrame(), drawnWithoutCopy());
    EXPECT_EQ(room.layer->copiesMade(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Changes, StillLayerChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A child whose look the layer cannot tell keeps the whole layer drawn as it is: a render
// texture's picture changes whenever it is drawn into, a colour layer is not a sprite.
TEST_F(StillLayerTest, WhatItCannotTellIsDrawnAsItIs) {
    Room room = buildRoom();
    Ref<RenderTexture> canvas = RenderTexture::create(40, 40);
    ASSERT_NE(canvas.get(), nullptr);
    Sprite* shown = Sprite::createWithTexture(canvas->getTexture());
    shown->setPosition(100, 100);
    room.layer->addChild(shown, 3);
    runScene(room.scene);
    for (int i = 0; i < 6; ++i) {
        canvas->clear(0, 0, float(i) / 6, 1);
        nextFrame();
        EXPECT_FALSE(room.layer->drewCopy());
        EXPECT_TRUE(
            rendertest::near(framePixel(100, 100), {0, 0, std::uint8_t(255 * i / 6), 255}, 1));
    }
    shown->removeFromParent();
    room.layer->addChild(LayerColor::create({0, 0, 255, 255}, 10, 10), 3);
    for (int i = 0; i < 6; ++i) nextFrame();
    EXPECT_FALSE(room.layer->drewCopy());
    EXPECT_EQ(room.layer->copiesMade(), 0u);
}

// Drawn into a render texture (a transition, a snapshot), the layer draws its children with
// the texture's transform, and the frame's copy is not disturbed.
TEST_F(StillLayerTest, IntoARenderTextureTheChildrenAreDrawn) {
    std::vector<std::uint8_t> frame;
    Room room = copiedRoom(frame);
    Ref<RenderTexture> snapshot = RenderTexture::create(320, 480);
    ASSERT_NE(snapshot.get(), nullptr);
    snapshot->beginWithClear(0, 0, 0, 0);
    room.scene->visit();
    snapshot->end();
    EXPECT_FALSE(room.layer->drewCopy());
    std::vector<std::uint8_t> stored = snapshot->readStoredPixels();
    // The snapshot holds the frame (its rows bottom-up).
    const std::size_t row = 320 * 4;
    for (int y = 0; y < 480; y += 37)
        ASSERT_TRUE(std::equal(&stored[(479 - y) * row], &stored[(480 - y) * row], &frame[y * row]))
            << "row " << y;
    EXPECT_EQ(nextFrame(), frame);
    EXPECT_TRUE(room.layer->drewCopy());
    EXPECT_EQ(room.layer->copiesMade(), 1u);
}

// A new GL context brings the copy back cleared: it is made again.
TEST_F(StillLayerTest, ANewContextMakesTheCopyAgain) {
    std::vector<std::uint8_t> frame;
    Room room = copiedRoom(frame);
    std::string error;
    ASSERT_TRUE(context()->replaceContext(&error)) << error;
    ASSERT_TRUE(Renderer::getInstance()->restoreOnNewContext(context()));
    EXPECT_EQ(nextFrame(), frame);
    untilCopied(room.layer);
    EXPECT_EQ(context()->readFrame(), frame);
    EXPECT_EQ(room.layer->copiesMade(), 2u);
}

// Off the stage the copy goes: a screen's worth of texture does not outlive its scene.
TEST_F(StillLayerTest, TheCopyLeavesWithTheScene) {
    const std::size_t before = RenderTexture::liveCount();
    Room room = buildRoom();
    // Kept alive off the stage, as a scene pushed under another is.
    Ref<Scene> kept = room.scene;
    runScene(room.scene);
    untilCopied(room.layer);
    EXPECT_EQ(RenderTexture::liveCount(), before + 1);
    runScene(Scene::create());
    nextFrame();
    nextFrame();
    EXPECT_EQ(RenderTexture::liveCount(), before);
}

} // namespace
} // namespace stagekit
