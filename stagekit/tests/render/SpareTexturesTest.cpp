// The storage of a large texture made in code, once freed, is filled again by the next texture
// of its size: that texture shows only its own texels, and what is kept stays bounded and goes
// with its context.

#include "render/SpareTextures.hpp"
#include "RenderTestUtil.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Object.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <functional>
#include <string>
#include <vector>

namespace stagekit {
namespace {

// Large enough to be kept (a quarter of a million texels and more).
constexpr int kW = 768, kH = 1024;
constexpr std::size_t kBytes = std::size_t(kW) * kH * 4;
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};

class SpareTexturesTest : public harness::GLFixture {
protected:
    // A render texture of w x h filled with opaque red; its GL name.
    static GLuint freedRedTarget(int w = kW, int h = kH) {
        GLuint name = 0;
        {
            Ref<RenderTexture> rt = RenderTexture::create(w, h);
            rt->beginWithClear(1, 0, 0, 1);
            rt->end();
            EXPECT_TRUE(rendertest::near(texturePixel(rt.get(), w / 2, h / 2), kRed, 0));
            name = rt->getTexture()->getName();
        }
        AutoreleasePool::instance().drain();
        return name;
    }
    static Image* greenImage(int w, int h) {
        std::vector<std::uint8_t> px;
        px.reserve(std::size_t(w) * h * 4);
        for (int i = 0; i < w * h; ++i) px.insert(px.end(), {0, 255, 0, 255});
        return Image::createWithRGBA(w, h, std::move(px), true);
    }
    // The frame's pixel at the centre with texture drawn over the whole window.
    Color4B shown(Texture2D* texture) {
        Scene* scene = Scene::create();
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(160, 240);
        s->setScaleX(320.0f / texture->getPixelsWide());
        s->setScaleY(480.0f / texture->getPixelsHigh());
        scene->addChild(s);
        runScene(scene);
        step();
        return framePixel(160, 240);
    }
};

// Each maker of a texture in code takes the freed storage as it stands and defines all of it.
TEST_F(SpareTexturesTest, TheNextTextureOfItsSizeShowsOnlyItsOwnTexels) {
    struct Case {
        const char* maker;
        std::function<Color4B(GLuint expectedName)> make;
    };
    const Case cases[] = {
        {"a picture from pixels",
         [this](GLuint expectedName) {
             Texture2D* t =
                 Texture2D::createWithRGBA(kW, kH, greenImage(kW, kH)->getData().data(), true);
             EXPECT_EQ(t->getName(), expectedName);
             return shown(t);
         }},
        {"a picture from an image (a capture read back)",
         [this](GLuint expectedName) {
             Texture2D* t = Texture2D::createWithImage(greenImage(kW, kH), "");
             EXPECT_EQ(t->getName(), expectedName);
             return shown(t);
         }},
        {"a render texture (starts clear)",
         [](GLuint expectedName) {
             RenderTexture* rt = RenderTexture::create(kW, kH);
             EXPECT_EQ(rt->getTexture()->getName(), expectedName);
             for (int y : {0, kH / 2, kH - 1})
                 for (int x : {0, kW / 2, kW - 1})
                     EXPECT_TRUE(rendertest::near(texturePixel(rt, x, y), {0, 0, 0, 0}, 0));
             return Color4B{0, 255, 0, 255};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maker);
        const std::size_t before = Texture2D::liveBytes();
        const GLuint name = freedRedTarget();
        // The freed storage is still held, and counted.
        EXPECT_EQ(Texture2D::liveBytes(), before + kBytes);
        EXPECT_TRUE(rendertest::near(c.make(name), kGreen, 0));
        // The scene that showed it lets it go before the next case frees a target.
        runScene(Scene::create());
        step();
        AutoreleasePool::instance().drain();
        render::SpareTextures::release();
    }
}

// Small textures and pictures from files are freed at once; of the rest only the three most
// recently freed are kept, and a texture of another size never takes one.
TEST_F(SpareTexturesTest, WhatIsKeptStaysBounded) {
    const std::size_t before = Texture2D::liveBytes();
    freedRedTarget(64, 64);
    EXPECT_EQ(Texture2D::liveBytes(), before);
    { Ref<Texture2D> file = Texture2D::createWithImage(greenImage(kW, kH), "leg.png"); }
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Texture2D::liveBytes(), before);

    const int sizes[][2] = {{kW, kH}, {700, 800}, {640, 960}, {600, 900}, {512, 512}};
    for (const auto& s : sizes) freedRedTarget(s[0], s[1]);
    const std::size_t lastThree = (640 * 960 + 600 * 900 + 512 * 512) * 4;
    EXPECT_EQ(Texture2D::liveBytes(), before + lastThree);
    // The oldest went: a texture of its size is made on new storage, the kept ones stay.
    RenderTexture* rt = RenderTexture::create(kW, kH);
    EXPECT_TRUE(rendertest::near(texturePixel(rt, 1, 1), {0, 0, 0, 0}, 0));
    EXPECT_EQ(Texture2D::liveBytes(), before + lastThree + kBytes);
}

// A new context leaves nothing of the old one's storage to be taken.
TEST_F(SpareTexturesTest, ANewContextForgetsWhatWasKept) {
    const std::size_t before = Texture2D::liveBytes();
    freedRedTarget();
    std::string error;
    ASSERT_TRUE(context()->replaceContext(&error)) << error;
    ASSERT_TRUE(Renderer::getInstance()->restoreOnNewContext(context()));
    EXPECT_EQ(Texture2D::liveBytes(), before);
    RenderTexture* rt = RenderTexture::create(kW, kH);
    ASSERT_NE(rt, nullptr);
    EXPECT_TRUE(rendertest::near(texturePixel(rt, kW / 2, kH / 2), {0, 0, 0, 0}, 0));
}

} // namespace
} // namespace stagekit
