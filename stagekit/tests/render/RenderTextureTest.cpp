// Render textures: drawing outside a frame, nesting, a scene that contains its own texture,
// images, files, and the texture outliving its render texture.

#include "RenderTestUtil.hpp"

#include "stagekit/core/AtomicFile.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/LayerColor.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace stagekit {
namespace {

using rendertest::near;
using rendertest::solidSprite;

class RenderTextureTest : public harness::GLFixture {};

// A window-size render texture shown over the whole of scene.
RenderTexture* windowTexture(Scene* scene) {
    RenderTexture* rt = RenderTexture::create(320, 480);
    rt->setPosition(160, 240);
    scene->addChild(rt);
    return rt;
}

// Draws a solid w x h square with its lower-left corner at (x, y) into rt.
void paint(RenderTexture* rt, float x, float y, int w, int h, Color4B c,
           BlendFunc blend = BlendFunc::premultiplied()) {
    Ref<Sprite> s = solidSprite(x, y, w, h, c);
    s->setBlendFunc(blend);
    rt->begin();
    s->visit();
    rt->end();
}

TEST_F(RenderTextureTest, StartsFullyTransparent) {
    RenderTexture* rt = RenderTexture::create(768, 1024);
    ASSERT_NE(rt, nullptr);
    EXPECT_TRUE(near(texturePixel(rt, 0, 0), {0, 0, 0, 0}, 0));
    EXPECT_TRUE(near(texturePixel(rt, 767, 1023), {0, 0, 0, 0}, 0));
}

// From a touch callback or a timer: no frame is being drawn. The same node drawn twice at two
// positions lands twice; a node that is not a child draws with its own transform.
TEST_F(RenderTextureTest, BeginVisitEndOutsideAFrame) {
    Ref<RenderTexture> rt = RenderTexture::create(16, 16);
    Ref<Sprite> dot = solidSprite(0, 0, 2, 2, {255, 0, 0, 255});
    rt->beginWithClear(0, 0, 1, 1);
    dot->setPosition(1, 1);
    dot->visit();
    dot->setPosition(10, 12);
    dot->visit();
    rt->end();
    EXPECT_TRUE(near(texturePixel(rt, 1, 1), {255, 0, 0, 255}));
    EXPECT_TRUE(near(texturePixel(rt, 11, 13), {255, 0, 0, 255}));
    EXPECT_TRUE(near(texturePixel(rt, 6, 6), {0, 0, 255, 255}));
    // clear() alone works outside begin/end too.
    rt->clear(0, 1, 0, 1);
    EXPECT_TRUE(near(texturePixel(rt, 1, 1), {0, 255, 0, 255}));
}

// Nested begin/end restore the outer target, and a frame afterwards draws to the screen.
TEST_F(RenderTextureTest, NestedTargetsRestoreThePreviousOne) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({0, 0, 255, 255}));
    runScene(scene);
    Ref<RenderTexture> outer = RenderTexture::create(8, 8);
    Ref<RenderTexture> inner = RenderTexture::create(8, 8);
    Ref<Sprite> red = solidSprite(0, 0, 8, 4, {255, 0, 0, 255});
    Ref<Sprite> green = solidSprite(0, 4, 8, 4, {0, 255, 0, 255});
    outer->begin();
    red->visit();
    inner->begin();
    green->visit();
    inner->end();
    green->setPositionX(100); // drawn into the outer texture off its edge: nothing
    green->visit();
    outer->end();
    EXPECT_TRUE(near(texturePixel(outer, 3, 1), {255, 0, 0, 255}));
    EXPECT_TRUE(near(texturePixel(outer, 3, 6), {0, 0, 0, 0}));
    EXPECT_TRUE(near(texturePixel(inner, 3, 6), {0, 255, 0, 255}));
    EXPECT_TRUE(near(texturePixel(inner, 3, 1), {0, 0, 0, 0}));
    step();
    EXPECT_TRUE(near(framePixel(100, 100), {0, 0, 255, 255}));
}

// The capture of a whole scene that shows the render texture itself: the texture skips itself
// while it is the target, so the result is the rest of the scene.
TEST_F(RenderTextureTest, DrawsAScneneThatContainsItself) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({255, 0, 0, 255}));
    RenderTexture* rt = RenderTexture::create(320, 480);
    rt->setPosition(160, 240);
    rt->clear(0, 1, 0, 1); // would show green if it drew itself
    scene->addChild(rt);
    runScene(scene);
    step();
    rt->begin();
    scene->visit();
    rt->end();
    EXPECT_TRUE(near(texturePixel(rt, 160, 240), {255, 0, 0, 255}));
    step();
    EXPECT_TRUE(near(framePixel(160, 240), {255, 0, 0, 255}));
}

TEST_F(RenderTextureTest, NewImageIsTopDownAndUnpremultiplied) {
    RenderTexture* rt = RenderTexture::create(2, 2);
    Ref<Sprite> bottom = solidSprite(0, 0, 2, 1, {0, 0, 128, 128}); // blue at half alpha
    rt->begin();
    bottom->visit();
    rt->end();
    Image* image = rt->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->isPremultiplied());
    const std::uint8_t* top = image->pixel(0, 0);
    const std::uint8_t* low = image->pixel(0, 1);
    EXPECT_EQ(top[3], 0);
    EXPECT_EQ(low[2], 255);
    EXPECT_EQ(low[3], 128);
}

TEST_F(RenderTextureTest, NewImageKeepsEveryRowInOrderAtOddAndEvenHeights) {
    // Row y from the bottom is red 40 * y: read back top down, row y holds the one from the
    // other end, the middle row of an odd height included.
    for (int height : {5, 6}) {
        RenderTexture* rt = RenderTexture::create(3, height);
        ASSERT_NE(rt, nullptr);
        std::vector<Ref<Sprite>> rows;
        for (int y = 0; y < height; ++y)
            rows.push_back(solidSprite(0, static_cast<float>(y), 3, 1,
                                       {static_cast<std::uint8_t>(40 * y), 0, 0, 255}));
        rt->begin();
        for (const Ref<Sprite>& row : rows) row->visit();
        rt->end();
        Image* image = rt->newImage();
        ASSERT_NE(image, nullptr);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 3; ++x) {
                const std::uint8_t* p = image->pixel(x, y);
                EXPECT_EQ(p[0], 40 * (height - 1 - y))
                    << "height " << height << ", row " << y << ", column " << x;
                EXPECT_EQ(p[3], 255) << "height " << height << ", row " << y;
            }
    }
}

struct SaveCase {
    const char* name;
    Image::Format format;
    Color4B expectedAfterLoad; // premultiplied on load
};

class RenderTextureSaveTest : public harness::GLFixture,
                              public ::testing::WithParamInterface<SaveCase> {};

TEST_P(RenderTextureSaveTest, SavesAndReadsBack) {
    const SaveCase& c = GetParam();
    const auto dir = std::filesystem::temp_directory_path() / ("sk_rt_save_" + std::string(c.name));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Image_Save.png").string();
    RenderTexture* rt = RenderTexture::create(4, 6);
    Ref<Sprite> half = solidSprite(0, 0, 4, 3, {100, 0, 50, 128}); // the lower half
    rt->begin();
    half->visit();
    rt->end();
    ASSERT_EQ(rt->saveToFile(path, c.format), "");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    Image* loaded = Image::createWithFile(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getWidth(), 4);
    EXPECT_EQ(loaded->getHeight(), 6);
    const std::uint8_t* p = loaded->pixel(1, 5); // the bottom row, top-down
    EXPECT_TRUE(near({p[0], p[1], p[2], p[3]}, c.expectedAfterLoad));
    const std::uint8_t* q = loaded->pixel(1, 0);
    EXPECT_EQ(q[3], c.format == Image::Format::RGB ? 255 : 0);
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Formats, RenderTextureSaveTest,
                         ::testing::Values(SaveCase{"RGBA", Image::Format::RGBA, {100, 0, 50, 128}},
                                           // Without alpha the file shows the picture over black.
                                           SaveCase{"RGB", Image::Format::RGB, {100, 0, 50, 255}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTextureTest, SaveToAMissingDirectoryReportsTheError) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    const std::string path = "/nonexistent-dir-for-test/x.png";
    EXPECT_NE(rt->saveToFile(path, Image::Format::RGBA), "");
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The picture writer is the engine's atomic writer: killed after the new picture is on the
// disk but before the rename, the old picture is still there, whole.
TEST_F(RenderTextureTest, KilledSaveLeavesTheOldPictureWhole) {
    const auto dir = std::filesystem::temp_directory_path() / "sk_rt_killed_save";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Image_Save.png").string();
    RenderTexture* rt = RenderTexture::create(4, 6);
    rt->clear(1, 0, 0, 1);
    ASSERT_EQ(rt->saveToFile(path, Image::Format::RGB), "");
    rt->clear(0, 0, 1, 1);
    // Read before the fork: the GL driver's threads do not exist in the child.
    Ref<Image> blue = rt->newImage();
    EXPECT_EXIT(
        {
            AtomicFile::setBeforeRenameHook([] { std::raise(SIGKILL); });
            blue->saveToFile(path, Image::Format::RGB);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    Image* kept = Image::createWithFile(path);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->pixelAt(0, 0), 0xFF0000FFu) << "still the red picture";
    EXPECT_TRUE(std::filesystem::exists(path + ".tmp"));
    std::filesystem::remove_all(dir);
}

TEST_F(RenderTextureTest, LiveCountFollowsMadeAndFreedTextures) {
    const std::size_t before = RenderTexture::liveCount();
    {
        Ref<RenderTexture> a = RenderTexture::create(8, 8);
        Ref<RenderTexture> b = RenderTexture::create(8, 8);
        EXPECT_EQ(RenderTexture::liveCount(), before + 2);
        step(); // the pool lets go; the handles still hold both
        EXPECT_EQ(RenderTexture::liveCount(), before + 2);
    }
    EXPECT_EQ(RenderTexture::liveCount(), before);
}

TEST_F(RenderTextureTest, TextureOutlivesItsRenderTexture) {
    Ref<Sprite> shown;
    {
        Ref<RenderTexture> rt = RenderTexture::create(320, 480);
        rt->clear(1, 1, 0, 1);
        shown = Sprite::createWithTexture(rt->getTexture());
    }
    step(); // the pool lets the render texture go
    Scene* scene = Scene::create();
    shown->setPosition(160, 240);
    scene->addChild(shown);
    runScene(scene);
    step();
    EXPECT_TRUE(near(framePixel(20, 20), {255, 255, 0, 255}));
}

// The sprite that shows the texture keeps the picture upright: what was drawn at the top of
// the texture shows at the top of the screen.
TEST_F(RenderTextureTest, ItsSpriteShowsTheContentUpright) {
    Scene* scene = Scene::create();
    RenderTexture* rt = RenderTexture::create(320, 480);
    rt->setPosition(160, 240);
    scene->addChild(rt);
    Ref<Sprite> top = solidSprite(0, 400, 320, 80, {0, 255, 0, 255});
    rt->begin();
    top->visit();
    rt->end();
    runScene(scene);
    step();
    EXPECT_TRUE(near(framePixel(10, 450), {0, 255, 0, 255}));
    EXPECT_TRUE(near(framePixel(10, 50), {0, 0, 0, 255}));
}

// Left unchanged, a render texture is drawn from a still copy of its texels, every frame byte
// for byte as before (the copy the same way up, filtered alike); drawn into again it shows the
// new picture in the very next frame, and it is copied again only once it has stayed
// unchanged again.
// Once sampled from its still copy, a render target's sprite draws only the boxes its texels
// hold, as a picture's does, not the one box around everything drawn since its clear; the
// next write puts that box back.
TEST_F(RenderTextureTest, AStillCopyDrawsOnlyWhatItsTexelsHold) {
    Scene* scene = Scene::create();
    RenderTexture* rt = windowTexture(scene);
    // Two squares in opposite corners: the box around them is most of the texture.
    paint(rt, 10, 10, 40, 40, {0, 200, 0, 255});
    paint(rt, 270, 430, 40, 40, {0, 0, 200, 255});
    runScene(scene);
    Renderer* renderer = Renderer::getInstance();
    auto frame = [this] {
        step();
        return context()->readFrame();
    };
    frame(); // the frame after the painting, which counts the painting's fill too
    const std::vector<std::uint8_t> drawn = frame();
    const double whole = renderer->fillLastFrame();
    Texture2D* texture = rt->getTexture();
    for (std::uint64_t i = 0; i <= Renderer::kStillAfterFrames + 1 && !texture->samplesStillCopy();
         ++i)
        ASSERT_EQ(frame(), drawn) << "frame " << i;
    ASSERT_TRUE(texture->samplesStillCopy());
    EXPECT_EQ(frame(), drawn);
    const double screen = 320.0 * 480.0;
    EXPECT_GT(whole, 0.8);
    // Each square with the texel of margin around it that filtering reads, in whole cells of
    // 16 texels: 64 x 64 each.
    EXPECT_DOUBLE_EQ(renderer->fillLastFrame(), 2 * 64.0 * 64.0 / screen);

    paint(rt, 150, 220, 40, 40, {220, 30, 30, 255});
    EXPECT_FALSE(texture->samplesStillCopy());
    frame();
    const std::vector<std::uint8_t> repainted = frame();
    EXPECT_GE(renderer->fillLastFrame(), whole);
    EXPECT_TRUE(near(framePixel(170, 240), {220, 30, 30, 255}));
    EXPECT_TRUE(near(framePixel(30, 30), {0, 200, 0, 255}));
    EXPECT_NE(repainted, drawn);
}

// A write into a target whose still copy was measured shows at once: an erased square lets
// the scene behind it through in the very next frame.
TEST_F(RenderTextureTest, AWriteAfterAMeasuredStillCopyShowsAtOnce) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({0, 0, 200, 255}));
    RenderTexture* rt = windowTexture(scene);
    // Most of the texture, leaving a margin that the copy's measure can leave out.
    paint(rt, 0, 0, 300, 460, {200, 0, 0, 255});
    runScene(scene);
    Texture2D* texture = rt->getTexture();
    for (std::uint64_t i = 0; i <= Renderer::kStillAfterFrames + 2 && !texture->samplesStillCopy();
         ++i) {
        step();
        context()->readFrame();
    }
    ASSERT_TRUE(texture->samplesStillCopy());
    // Erase a square of it: its texels become clear.
    paint(rt, 100, 100, 40, 40, {255, 255, 255, 255}, {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    step();
    EXPECT_TRUE(near(framePixel(120, 120), {0, 0, 200, 255})) << "the layer behind shows";
    EXPECT_TRUE(near(framePixel(20, 20), {200, 0, 0, 255}));
}

TEST_F(RenderTextureTest, UnchangedIsDrawnFromAStillCopyUntilDrawnIntoAgain) {
    Scene* scene = Scene::create();
    RenderTexture* rt = RenderTexture::create(320, 480);
    rt->setPosition(160, 240);
    rt->setScale(1.3f); // drawn between texels: filtering shows any difference of the copy
    scene->addChild(rt);
    auto paint = [rt](float x, float y, Color4B c) {
        Ref<Sprite> s = solidSprite(x, y, 120, 90, c);
        rt->begin();
        s->visit();
        rt->end();
    };
    paint(30, 350, {0, 200, 0, 255}); // near the top: a copy upside down would move it
    runScene(scene);
    auto frame = [this] {
        step();
        return context()->readFrame();
    };
    const std::vector<std::uint8_t> painted = frame();
    Texture2D* texture = rt->getTexture();
    // Waits for the copy (the frame that finds the texture unchanged long enough makes it),
    // each frame as the first, then one more frame drawn from it.
    // The copy counts in the live texture bytes: as many again as the target's.
    auto untilStill = [&](const std::vector<std::uint8_t>& expected) {
        std::size_t bytes = Texture2D::liveBytes();
        for (std::uint64_t i = 0;
             i <= Renderer::kStillAfterFrames + 1 && !texture->samplesStillCopy(); ++i) {
            bytes = Texture2D::liveBytes();
            ASSERT_EQ(frame(), expected) << "frame " << i;
        }
        ASSERT_TRUE(texture->samplesStillCopy());
        EXPECT_EQ(Texture2D::liveBytes(), bytes + 320 * 480 * 4);
        EXPECT_EQ(frame(), expected);
    };
    untilStill(painted);

    paint(150, 60, {220, 30, 30, 255});
    EXPECT_FALSE(texture->samplesStillCopy());
    const std::vector<std::uint8_t> repainted = frame();
    EXPECT_NE(repainted, painted);
    // The red square's middle, (210, 105) in the texture, is (225, 64.5) on the screen.
    EXPECT_TRUE(near(framePixel(225, 64), {220, 30, 30, 255}));
    EXPECT_FALSE(texture->samplesStillCopy()); // the wait starts again at the write
    untilStill(repainted);
}

} // namespace
} // namespace stagekit
