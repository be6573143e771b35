// What a sprite draws when it cannot draw its picture's boxes one by one: a turned sprite draws
// its bands as one mesh (or, where they reach a side, the convex polygon around its boxes), and a
// render texture's sprite only the area drawn into it since its last clear to all zero. Each case's
// frame must match the frame with every rectangle drawn whole (within the rounding that a turned
// quad's own corners bring), and fill exactly the area its rule gives; what cannot be bounded, and
// blends that write where the texels are clear, draw whole.

#include "RenderTestUtil.hpp"

#include "stagekit/core/Scene.hpp"
#include "stagekit/render/CustomDrawNode.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

namespace stagekit {
namespace {

using rendertest::solidSprite;

constexpr double kScreen = 320.0 * 480.0;
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

// A picture of w x h, clear but for a shaded patch over [x0, x1) x [y0, y1) (texels from the
// top left): opaque in its middle, a soft rim of one texel, colours that show any shift.
Texture2D* patch(int w, int h, int x0, int y0, int x1, int y1) {
    std::vector<std::uint8_t> px(std::size_t(w) * std::size_t(h) * 4, 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* p = &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            const bool rim = x == x0 || y == y0 || y == y1 - 1 || (x == x1 - 1 && x1 < w);
            const std::uint8_t a = rim ? 120 : 255;
            // Premultiplied: no channel above alpha.
            p[0] = std::uint8_t(std::min<int>(a, 40 + x * 29 % 200));
            p[1] = std::uint8_t(std::min<int>(a, 30 + y * 41 % 210));
            p[2] = std::uint8_t(std::min<int>(a, 220 - (x + y) % 180));
            p[3] = a;
        }
    return Texture2D::createWithRGBA(w, h, px.data(), true);
}

// The blob of most cases: 128 x 128, filled over [40, 88) x [48, 80), so that its boxes (cells
// of 16 with the filter's one texel around) make the box (32, 32)-(96, 96).
Texture2D* blob() {
    return patch(128, 128, 40, 48, 88, 80);
}

Sprite* turned(Texture2D* texture, Scene* scene, Vec2 at, float degrees, float scale) {
    Sprite* s = Sprite::createWithTexture(texture);
    s->setPosition(at);
    s->setRotation(degrees);
    s->setScale(scale);
    scene->addChild(s);
    return s;
}

// Four copies in a grid from first, step apart, each turned a little further, so that
// some pixel centres fall near their edges whatever the rounding.
void turnedFour(Texture2D* texture, Scene* scene, Vec2 first, Vec2 step, float degrees,
                float scale) {
    for (int i = 0; i < 4; ++i)
        turned(texture, scene, {first.x + step.x * float(i % 2), first.y + step.y * float(i / 2)},
               degrees + 0.7f * float(i), scale);
}

// A render texture of 128 x 128 centred on the screen (texels (0, 0) at screen (96, 176)).
RenderTexture* shownTexture(Scene* scene) {
    RenderTexture* rt = RenderTexture::create(128, 128);
    rt->setPosition(160, 240);
    scene->addChild(rt);
    return rt;
}

// Draws solid squares (lower-left corner x, y, size w x h) into rt in one pass.
struct Square {
    float x, y;
    int w, h;
    Color4B colour = kRed;
};
void paint(RenderTexture* rt, std::initializer_list<Square> squares) {
    Node* pass = Node::create();
    pass->retain(); // drawn without a parent: held while it draws
    for (const Square& q : squares) pass->addChild(solidSprite(q.x, q.y, q.w, q.h, q.colour));
    rt->begin();
    pass->visit();
    rt->end();
    pass->release();
}
void paint(RenderTexture* rt, float x, float y, int w, int h, Color4B c = kRed) {
    paint(rt, {{x, y, w, h, c}});
}

// GL of its own: a green square cleared into [100, 110) of the current target.
class RawSquare : public CustomDrawNode {
public:
    static RawSquare* create() { return createAutoreleased<RawSquare>(); }
    void draw() override {
        beginRawGL();
        glEnable(GL_SCISSOR_TEST);
        glScissor(100, 100, 10, 10);
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
};

struct AreaCase {
    const char* name;
    // Adds the case's nodes (and draws its passes) over an opaque backdrop.
    std::function<void(Scene*)> build;
    // Texels (as a frame's pixels: one a point) that the case's sprites fill in a frame.
    double fill;
    // Largest step a channel may differ from the whole draw: 0 for quads along the axes
    // at whole pixels; 1 where a turned quad's corners are its own.
    int maxStep = 0;
};

// Failures name the case, not its bytes.
void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawnAreaTest : public harness::GLFixture, public ::testing::WithParamInterface<AreaCase> {
protected:
    void TearDown() override {
        Sprite::setTrimming(true);
        harness::GLFixture::TearDown();
    }

    // The scene of the case over a backdrop that blending shows through.
    void show() {
        Scene* scene = Scene::create();
        std::vector<std::uint8_t> px;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 320; ++x)
                px.insert(px.end(), {std::uint8_t(x * 37 % 256), std::uint8_t(y * 53 % 256),
                                     std::uint8_t((x ^ y) * 11 % 256), 255});
        Sprite* backdrop =
            Sprite::createWithTexture(Texture2D::createWithRGBA(320, 480, px.data(), true));
        backdrop->setAnchorPoint({0, 0});
        scene->addChild(backdrop);
        GetParam().build(scene);
        runScene(scene);
    }

    // The frame as it stands, and its fill in texels beyond the backdrop's screen; the
    // passes of the set-up counted with the frame before.
    std::vector<std::uint8_t> frame(double& fill) {
        step();
        step();
        std::vector<std::uint8_t> pixels = context()->readFrame();
        fill = (Renderer::getInstance()->fillLastFrame() - 1) * kScreen;
        return pixels;
    }
};

TEST_P(DrawnAreaTest, FillsItsAreaAndDrawsTheFrameOfWholeDraws) {
    show();
    double fill = 0, wholeFill = 0;
    Sprite::setTrimming(true);
    const std::vector<std::uint8_t> cut = frame(fill);
    Sprite::setTrimming(false);
    const std::vector<std::uint8_t> whole = frame(wholeFill);
    ASSERT_EQ(cut.size(), whole.size());
    std::size_t differing = 0, first = 0;
    int worst = 0;
    for (std::size_t i = 0; i < cut.size(); ++i) {
        if (cut[i] == whole[i]) continue;
        if (differing++ == 0) first = i;
        worst = std::max(worst, std::abs(int(cut[i]) - int(whole[i])));
    }
    EXPECT_LE(worst, GetParam().maxStep) << differing << " channels differ, the first at x "
                                         << first / 4 % 320 << ", row " << first / 4 / 320;
    EXPECT_LE(differing, cut.size() / 1000);
    // A fill of -1: only less than the whole draws'.
    if (GetParam().fill < 0) {
        EXPECT_LT(fill, wholeFill * 0.6);
    } else {
        EXPECT_NEAR(fill, GetParam().fill, 0.5) << "whole: " << wholeFill;
    }
}

const AreaCase kCases[] = {
    // Turned sprites: the bands of the picture's boxes as one mesh, or the polygon around
    // them where the bands reach a side, texture coordinates following; faded and tinted
    // alike.
    {"TurnedMostlyClear",
     [](Scene* s) {
         Texture2D* t = blob();
         const TexelBox b = t->coverage().bounds;
         EXPECT_EQ(b, (TexelBox{32, 32, 96, 96}));
         turned(t, s, {100, 150}, 2, 2);
         turned(t, s, {220, 330}, -2, 1.3f)->setOpacity(150);
     },
     64 * 64 * (4 + 1.69), 1},
    {"TurnedFlippedTintedRectangle",
     [](Scene* s) {
         // The rectangle (16, 8)-(116, 118) holds the box whole: only the box is drawn.
         Sprite* sp = Sprite::createWithTexture(blob(), {16, 8, 100, 110});
         sp->setPosition(160, 240);
         sp->setRotation(3);
         sp->setScale(1.5f);
         sp->setFlipX(true);
         sp->setColor({220, 150, 90});
         s->addChild(sp);
     },
     64 * 64 * 2.25, 1},
    {"TurnedTwoPatchesInBands",
     [](Scene* s) {
         // Two patches, each within one cell: the bands (32, 32)-(48, 48) and (80, 48)-(96,
         // 64) are drawn, not the box around both.
         std::vector<std::uint8_t> px(128 * 128 * 4, 0);
         const struct {
             int x0, y0, x1, y1;
             Color4B c;
         } patches[] = {{33, 33, 46, 46, {20, 140, 200, 255}}, {81, 49, 94, 62, {90, 60, 30, 200}}};
         for (const auto& q : patches)
             for (int y = q.y0; y < q.y1; ++y)
                 for (int x = q.x0; x < q.x1; ++x) {
                     std::uint8_t* p = &px[(std::size_t(y) * 128 + std::size_t(x)) * 4];
                     p[0] = q.c.r, p[1] = q.c.g, p[2] = q.c.b, p[3] = q.c.a;
                 }
         turned(Texture2D::createWithRGBA(128, 128, px.data(), true), s, {110, 160}, 2, 2.5f);
     },
     2 * 16 * 16 * 2.5 * 2.5, 1},
    {"TurnedDiagonalStripe",
     [](Scene* s) {
         // A stripe across the bands: where two bands meet the picture shows on both sides
         // of their line, and only shared corners draw each pixel there once.
         std::vector<std::uint8_t> px(192 * 128 * 4, 0);
         for (int y = 20; y < 108; ++y)
             for (int x = y + 10; x < y + 44; ++x) {
                 std::uint8_t* p = &px[(std::size_t(y) * 192 + std::size_t(x)) * 4];
                 p[0] = std::uint8_t(x * 13 % 120), p[1] = std::uint8_t(y * 7 % 160), p[2] = 90;
                 p[3] = 170;
             }
         Texture2D* stripe = Texture2D::createWithRGBA(192, 128, px.data(), true);
         turnedFour(stripe, s, {85, 110}, {150, 240}, 1.5f, 1.2f);
     },
     -1, 1},
    {"TurnedReachingASide",
     [](Scene* s) {
         // Opaque up to the right edge: the box (64, 16)-(128, 64) reaches it, so the
         // polygon keeps that edge whole, top to bottom, and the pixels along it are the
         // whole quad's: (64, 16), (128, 0), (128, 96), (64, 64), of 72 x 64 texels.
         turnedFour(patch(128, 96, 70, 30, 128, 60), s, {60, 110}, {120, 230}, 2, 1.6f);
     },
     4 * 72 * 64 * 1.6 * 1.6, 1},
    {"TurnedReachingTheTop",
     [](Scene* s) {
         // Shaded from the top row down: the one band (32, 0)-(96, 48) reaches the top, so
         // it spans the whole width there and the top edge is the whole quad's.
         turnedFour(patch(128, 128, 40, 0, 88, 40), s, {95, 110}, {125, 230}, 2, 1.4f);
     },
     4 * 128 * 48 * 1.4 * 1.4, 1},
    {"TurnedBlendsThatWriteClearTexels",
     [](Scene* s) {
         // Replacing writes the clear texels and (DST_ALPHA, ZERO) clears where they are
         // clear: whole. Erasing leaves the target where they are clear: cut.
         turned(blob(), s, {90, 120}, 2, 1)->setBlendFunc(BlendFunc::replace());
         turned(blob(), s, {230, 200}, -2, 1)->setBlendFunc({GL_DST_ALPHA, GL_ZERO});
         turned(blob(), s, {120, 380}, 2, 1)->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
     },
     2 * 128 * 128 + 64 * 64, 1},
    // Render textures: the area drawn since the last clear to all zero, each draw's box
    // clipped to the texture and grown by one texel for linear filtering.
    {"TextureDrawnIntoACorner", [](Scene* s) { paint(shownTexture(s), 0, 0, 20, 20); }, 21 * 21},
    {"TextureDrawnTwiceWithoutAClear",
     [](Scene* s) {
         RenderTexture* rt = shownTexture(s);
         paint(rt, 0, 0, 20, 20);
         paint(rt, 50, 40, 10, 10, kBlue);
     },
     61 * 51},
    {"TextureStampParkedFarOff",
     [](Scene* s) {
         // One pass: stamps far out along either axis, clipped away, add nothing to the
         // near one's box.
         paint(shownTexture(s), {{10000, 30, 26, 26}, {30, -100000, 26, 26}, {30, 30, 10, 10}});
     },
     12 * 12},
    {"TextureDrawnAtNoNumber",
     [](Scene* s) {
         // A corner that is not a number cannot be bounded: whole.
         paint(shownTexture(s), {{0, 0, 20, 20}, {std::nanf(""), 10, 10, 10}});
     },
     128 * 128},
    {"TextureClearedTransparent",
     [](Scene* s) {
         RenderTexture* rt = shownTexture(s);
         paint(rt, 0, 0, 20, 20);
         rt->clear(0, 0, 0, 0);
     },
     0},
    {"TextureClearedOpaque",
     [](Scene* s) {
         RenderTexture* rt = shownTexture(s);
         rt->clear(0.2f, 0.1f, 0, 0.5f);
         paint(rt, 0, 0, 20, 20);
     },
     128 * 128},
    {"TextureClearedToAColourWithoutAlpha",
     [](Scene* s) {
         // Premultiplied, (0.3, 0, 0, 0) still adds its red to what lies under it.
         shownTexture(s)->clear(0.3f, 0, 0, 0);
     },
     128 * 128},
    {"TextureClearedUnderAColourMask",
     [](Scene* s) {
         // Only alpha is cleared: the red stays in the texels and adds where it is shown.
         RenderTexture* rt = shownTexture(s);
         paint(rt, 0, 0, 20, 20);
         glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
         rt->clear(0, 0, 0, 0);
         glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
     },
     128 * 128},
    {"TextureDrawnByRawGL",
     [](Scene* s) {
         RenderTexture* rt = shownTexture(s);
         paint(rt, 0, 0, 20, 20);
         RawSquare* raw = RawSquare::create();
         raw->retain();
         rt->begin();
         raw->visit();
         rt->end();
         raw->release();
     },
     128 * 128},
    {"TextureShownWithBlendsThatWriteClearTexels",
     [](Scene* s) {
         // The mask node's straight blend keeps the target where the texels are clear: cut.
         RenderTexture* kept = shownTexture(s);
         paint(kept, 0, 0, 20, 20);
         kept->getSprite()->setBlendFunc({GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
         RenderTexture* replacing = RenderTexture::create(128, 128);
         replacing->setPosition(80, 100);
         s->addChild(replacing);
         paint(replacing, 0, 0, 20, 20);
         replacing->getSprite()->setBlendFunc(BlendFunc::replace());
         RenderTexture* keepOpaque = RenderTexture::create(128, 128);
         keepOpaque->setPosition(240, 380);
         s->addChild(keepOpaque);
         paint(keepOpaque, 0, 0, 20, 20);
         keepOpaque->getSprite()->setBlendFunc({GL_DST_ALPHA, GL_ZERO});
     },
     21 * 21 + 2 * 128 * 128},
    {"TextureShownScaledUp",
     [](Scene* s) {
         // Linear filtering reads a texel around the square: the area keeps it.
         RenderTexture* rt = shownTexture(s);
         paint(rt, 40, 40, 20, 20);
         rt->setScale(1.5f);
     },
     22 * 22 * 2.25},
    {"TextureShownTurned",
     [](Scene* s) {
         RenderTexture* rt = shownTexture(s);
         paint(rt, 50, 50, 20, 20);
         rt->setRotation(2);
     },
     22 * 22, 1},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DrawnAreaTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using DrawnAreaRestoreTest = harness::GLFixture;

// After a new GL context the texture comes back cleared, but what it held is taken as
// unknown: drawn whole, also when drawn into again without a clear, until a clear to zero.
TEST_F(DrawnAreaRestoreTest, ARestoredTextureDrawsWholeUntilClearedToZero) {
    Scene* scene = Scene::create();
    RenderTexture* rt = shownTexture(scene);
    paint(rt, 0, 0, 20, 20);
    runScene(scene);
    auto fill = [&] {
        step();
        step();
        return (Renderer::getInstance()->fillLastFrame()) * kScreen;
    };
    EXPECT_NEAR(fill(), 21 * 21, 0.5);
    std::string error;
    ASSERT_TRUE(context()->replaceContext(&error)) << error;
    ASSERT_TRUE(Renderer::getInstance()->restoreOnNewContext(context()));
    EXPECT_NEAR(fill(), 128 * 128, 0.5);
    paint(rt, 100, 100, 10, 10);
    EXPECT_NEAR(fill(), 128 * 128, 0.5);
    // Drawn whole, the restored texels are what the owner drew again: the red square only.
    EXPECT_TRUE(rendertest::near(framePixel(96 + 105, 176 + 105), kRed, 0));
    EXPECT_TRUE(rendertest::near(framePixel(96 + 5, 176 + 5), {0, 0, 0, 255}, 0));
    rt->clear(0, 0, 0, 0);
    paint(rt, 100, 100, 10, 10);
    EXPECT_NEAR(fill(), 12 * 12, 0.5);
    EXPECT_TRUE(rendertest::near(framePixel(96 + 105, 176 + 105), kRed, 0));
}

} // namespace
} // namespace stagekit
