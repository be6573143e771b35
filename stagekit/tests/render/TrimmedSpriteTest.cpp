// Trimmed sprites: a sprite draws only the boxes of its picture that hold anything, and a
// picture without transparency draws with blending off. The frame must come out the same,
// byte for byte, as with every rectangle drawn whole, for every kind of sprite; and the
// cut must really be made (less fill), while the node's size and place stay as they were.

#include "RenderTestUtil.hpp"

#include "stagekit/core/Scene.hpp"
#include "stagekit/render/GLContext.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/ProgressTimer.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace stagekit {
namespace {

constexpr int kPictureW = 100;
constexpr int kPictureH = 90;

// A picture with wide clear margins: a shaded disc with a soft rim, a small dot far from it
// in the top right (a second box) and nothing elsewhere. Straight alpha; Image premultiplies.
std::vector<std::uint8_t> discPixels() {
    std::vector<std::uint8_t> px(std::size_t(kPictureW) * kPictureH * 4, 0);
    for (int y = 0; y < kPictureH; ++y)
        for (int x = 0; x < kPictureW; ++x) {
            std::uint8_t* p = &px[(std::size_t(y) * kPictureW + std::size_t(x)) * 4];
            const float d = std::hypot(float(x) - 38.5f, float(y) - 52.5f);
            const bool dot = x >= 86 && x < 90 && y >= 6 && y < 10;
            if (d > 26 && !dot) continue;
            const float rim = d > 24 ? (26 - d) / 2 : 1; // a soft edge
            p[0] = std::uint8_t(60 + x * 19 % 190);
            p[1] = std::uint8_t(40 + y * 23 % 200);
            p[2] = std::uint8_t(200 - (x + y) % 150);
            p[3] = dot ? 255 : std::uint8_t(std::lround(255 * rim));
        }
    return px;
}

// An opaque picture of 64 x 48 with a pattern that shows any shift of a texel.
std::vector<std::uint8_t> patternPixels(int w, int h) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.insert(px.end(), {std::uint8_t(x * 37 % 256), std::uint8_t(y * 53 % 256),
                                 std::uint8_t((x ^ y) * 11 % 256), 255});
    return px;
}

Texture2D* disc() {
    return TextureCache::getInstance()->addImage(
        Image::createWithRGBA(kPictureW, kPictureH, discPixels(), false), "disc");
}

// A soft disc of radius 34 in the middle of 128 x 128, clear for two coverage cells all round:
// its bands reach no side of the picture.
Texture2D* blob() {
    std::vector<std::uint8_t> px(128 * 128 * 4, 0);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float d = std::hypot(float(x) - 63.5f, float(y) - 63.5f);
            if (d > 34) continue;
            std::uint8_t* p = &px[(std::size_t(y) * 128 + std::size_t(x)) * 4];
            p[0] = std::uint8_t(50 + x * 29 % 200);
            p[1] = std::uint8_t(30 + y * 41 % 220);
            p[2] = std::uint8_t(220 - (x * y) % 170);
            p[3] = std::uint8_t(std::lround(255 * std::min(1.0f, (34 - d) / 3)));
        }
    return TextureCache::getInstance()->addImage(Image::createWithRGBA(128, 128, px, false),
                                                 "blob");
}

Texture2D* pattern() {
    return TextureCache::getInstance()->addImage(
        Image::createWithRGBA(64, 48, patternPixels(64, 48), false), "pattern");
}

Sprite* placed(Sprite* s, Scene* scene, Vec2 at) {
    s->setPosition(at);
    scene->addChild(s);
    return s;
}

struct TrimCase {
    const char* name;
    // Adds the sprites to a scene that already shows an opaque backdrop.
    std::function<void(Scene*)> build;
    // The trimmed frame fills less than the whole one (false: the kind is drawn whole).
    bool fillsLess;
    // 0: byte for byte. 1: a cut quad's texture coordinates come out of the rasteriser's
    // set-up a float rounding apart from the whole quad's, and at scales that put a pixel
    // centre on a step of the filter's weights a channel may land one step off; such
    // pixels stay a handful (at most one channel in a thousand).
    int maxStep = 0;
};

class TrimmedSpriteTest : public harness::GLFixture,
                          public ::testing::WithParamInterface<TrimCase> {
protected:
    void TearDown() override {
        Sprite::setTrimming(true);
        harness::GLFixture::TearDown();
    }

    // The frame of the case's scene, and its fill, with sprites trimmed or not.
    std::vector<std::uint8_t> frame(bool trimmed, double& fill) {
        Sprite::setTrimming(trimmed);
        Scene* scene = Scene::create();
        // A backdrop that blending shows through: any wrongly written pixel changes.
        Sprite* backdrop = Sprite::createWithTexture(
            Texture2D::createWithRGBA(320, 480, patternPixels(320, 480).data(), true));
        backdrop->setAnchorPoint({0, 0});
        scene->addChild(backdrop);
        GetParam().build(scene);
        runScene(scene);
        step();
        std::vector<std::uint8_t> pixels = context()->readFrame();
        fill = Renderer::getInstance()->fillLastFrame();
        return pixels;
    }
};

TEST_P(TrimmedSpriteTest, DrawsTheSameFrameAsWholeRectangles) {
    double wholeFill = 0, trimmedFill = 0;
    const std::vector<std::uint8_t> whole = frame(false, wholeFill);
    const std::vector<std::uint8_t> trimmed = frame(true, trimmedFill);
    ASSERT_EQ(whole.size(), trimmed.size());
    std::size_t differing = 0, first = 0;
    int step = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] == trimmed[i]) continue;
        if (differing++ == 0) first = i;
        step = std::max(step, std::abs(int(whole[i]) - int(trimmed[i])));
    }
    const int maxStep = GetParam().maxStep;
    EXPECT_LE(step, maxStep) << differing << " channels differ, the first at pixel " << first / 4
                             << " (x " << first / 4 % 320 << ", row " << first / 4 / 320 << ")";
    if (maxStep == 0) {
        EXPECT_EQ(differing, 0u);
    }
    EXPECT_LE(differing, whole.size() / 1000);
    if (GetParam().fillsLess) {
        EXPECT_LT(trimmedFill, wholeFill - 0.001);
    } else {
        EXPECT_NEAR(trimmedFill, wholeFill, 1e-9);
    }
}

const TrimCase kCases[] = {
    {"Plain",
     [](Scene* s) {
         placed(Sprite::createWithTexture(disc()), s, {81, 133});
     },
     true},
    {"AtHalfPoints",
     [](Scene* s) {
         placed(Sprite::createWithTexture(disc()), s, {80.5f, 133.25f});
     },
     true},
    {"ScaledUp",
     [](Scene* s) {
         placed(Sprite::createWithTexture(disc()), s, {150, 200})->setScale(1.7f);
     },
     true},
    {"ScaledDownAsTheGamesPictures",
     [](Scene* s) {
         placed(Sprite::createWithTexture(disc()), s, {100, 300})->setScale(320.0f / 768.0f);
     },
     true},
    {"ScaledUnevenly",
     [](Scene* s) {
         Sprite* sp = placed(Sprite::createWithTexture(disc()), s, {160, 240});
         sp->setScaleX(2.2f);
         sp->setScaleY(0.8f);
     },
     true},
    {"ManyScalesAndPlaces",
     [](Scene* s) {
         for (int i = 0; i < 24; ++i)
             placed(Sprite::createWithTexture(disc()), s, {20.0f + 13.37f * i, 30.0f + 17.71f * i})
                 ->setScale(0.3f + 0.0917f * i);
     },
     true, 1},
    {"Flipped",
     [](Scene* s) {
         placed(Sprite::createWithTexture(disc()), s, {90, 100})->setFlipX(true);
         placed(Sprite::createWithTexture(disc()), s, {220, 100})->setFlipY(true);
         Sprite* both = placed(Sprite::createWithTexture(disc()), s, {150, 330});
         both->setFlipX(true);
         both->setFlipY(true);
         both->setScale(1.3f);
     },
     true},
    {"Rotated",
     [](Scene* s) {
         // Its dot's band reaches the top: the polygon around its boxes keeps that side.
         Sprite* sp = placed(Sprite::createWithTexture(disc()), s, {160, 240});
         sp->setRotation(30);
         sp->setScale(1.3f);
     },
     true, 1},
    {"TurnedBandsAsTheLegsSway",
     [](Scene* s) {
         // The blob reaches no side of its picture: it draws as bands, joined where the
         // lines between them cost more than the clear texels a joined span adds.
         for (const float scale : {320.0f / 768.0f, 1.0f, 1.6f}) {
             Sprite* sp =
                 placed(Sprite::createWithTexture(blob()), s, {40 + 120 * scale, 60 + 150 * scale});
             sp->setRotation(-2);
             sp->setScale(scale);
         }
     },
     true, 1},
    {"TintedAndFaded",
     [](Scene* s) {
         placed(Sprite::createWithTexture(disc()), s, {90, 120})->setColor({200, 120, 60});
         placed(Sprite::createWithTexture(disc()), s, {220, 300})->setOpacity(130);
     },
     true},
    {"TextureRect",
     [](Scene* s) {
         placed(Sprite::createWithTexture(disc(), {10, 12, 70, 70}), s, {100, 150});
         Sprite* sp = placed(Sprite::createWithTexture(disc(), {40, 0, 60, 90}), s, {230, 300});
         sp->setFlipX(true);
         sp->setScale(1.5f);
     },
     true},
    {"ProgressTimerBar",
     [](Scene* s) {
         ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(disc()));
         bar->setType(ProgressTimer::Type::Bar);
         bar->setMidpoint({0, 0.5f});
         bar->setBarChangeRate({1, 0});
         bar->setPercentage(60);
         bar->setPosition(160, 240);
         s->addChild(bar);
     },
     false},
    {"RenderTextureSprite",
     [](Scene* s) {
         // The picture painted into a render texture (trimmed there), which is shown whole.
         RenderTexture* rt = RenderTexture::create(128, 128);
         rt->beginWithClear(0.2f, 0.1f, 0.0f, 0.5f);
         Sprite* painted = Sprite::createWithTexture(disc());
         painted->setPosition(60, 70);
         painted->visit();
         rt->end();
         rt->setPosition(170, 250);
         s->addChild(rt);
     },
     true},
    {"BatchedOfOneTexture",
     [](Scene* s) {
         for (int i = 0; i < 6; ++i)
             placed(Sprite::createWithTexture(disc()), s, {50.0f + 45 * i, 80.0f + 55 * i})
                 ->setScale(0.6f + 0.15f * i);
     },
     true},
    {"OpaquePictureBlendingOff",
     [](Scene* s) {
         placed(Sprite::createWithTexture(pattern()), s, {120, 150})->setScale(1.6f);
         Sprite* turned = placed(Sprite::createWithTexture(pattern()), s, {200, 330});
         turned->setRotation(-20);
         turned->setBlendFunc(BlendFunc::straight());
         // Faded, the same picture blends.
         placed(Sprite::createWithTexture(pattern()), s, {90, 380})->setOpacity(100);
     },
     false},
    {"BlendsThatWriteClearTexels",
     [](Scene* s) {
         // Replacing writes the clear texels too, and (DST_ALPHA, ZERO) clears where the
         // source is clear: these draw whole. Erasing keeps what the clear texels leave.
         placed(Sprite::createWithTexture(disc()), s, {90, 120})
             ->setBlendFunc(BlendFunc::replace());
         placed(Sprite::createWithTexture(disc()), s, {220, 300})
             ->setBlendFunc({GL_DST_ALPHA, GL_ZERO});
         placed(Sprite::createWithTexture(disc()), s, {120, 380})
             ->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Kinds, TrimmedSpriteTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace stagekit
