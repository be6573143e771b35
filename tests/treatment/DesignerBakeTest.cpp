// The tick and the bake, on screen: the baked plaster carries the drawing in the half that
// was painted, its top stays at the top after a reopen and a second tick, a tick before any
// stroke bakes the plaster's own picture, and the capture is kept under "Image_Key" (each
// tick's holding only what the board showed then).

#include "DesignerHost.hpp"

#include "stagekit/render/BlendFunc.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Texture2D.hpp"
#include "stagekit/render/TextureCache.hpp"

#include <gtest/gtest.h>

#include <GLES2/gl2.h>

using namespace stagekit;

namespace designer_test {
namespace {

using canvas::sx;
using canvas::sy;

const Color3B kPurple{106, 68, 167}; // bottle 5
const Color3B kCream{246, 241, 230}; // the plasters' own colour

class DesignerBakeTest : public DesignerFixture {
protected:
    // The screen pixel at a fraction of a sprite's box (0, 0 bottom-left; 1, 1 top-right).
    Color4B at(const Sprite* sprite, float fx, float fy) {
        const Rect box = sprite->boundingBox();
        return framePixel(static_cast<int>(box.minX() + fx * box.size.width),
                          static_cast<int>(box.minY() + fy * box.size.height));
    }
    static void expectColour(Color4B got, Color3B want, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(got.r, want.r, 6);
        EXPECT_NEAR(got.g, want.g, 6);
        EXPECT_NEAR(got.b, want.b, 6);
    }
    // The baked plaster's top (painted) and bottom (clean) on screen.
    void expectPaintedTop(const Sprite* sprite, const char* when) {
        SCOPED_TRACE(when);
        expectColour(at(sprite, 0.5f, 0.85f), kPurple, "top");
        expectColour(at(sprite, 0.5f, 0.2f), kCream, "bottom");
    }
    // "Image_Key" as captured, read back: texel (x, y) from the bottom is window point (x, y).
    static Color4B keyedAt(Vec2 point) {
        Texture2D* keyed = TextureCache::getInstance()->textureForKey("Image_Key");
        if (!keyed) return {};
        Ref<RenderTexture> read =
            RenderTexture::create(keyed->getPixelsWide(), keyed->getPixelsHigh());
        Sprite* sprite = Sprite::createWithTexture(keyed);
        sprite->setAnchorPoint({0, 0});
        sprite->setBlendFunc(BlendFunc::replace());
        read->begin();
        sprite->visit();
        read->end();
        return texturePixel(read.get(), static_cast<int>(point.x), static_cast<int>(point.y));
    }
};

struct SceneCase {
    const char* name;
    const PlasterDesignerConfig& (*config)();
    Vec2 scale; // the baked plaster's, as multiples of (sx, sy)
    Vec2 offset;
};

TEST_F(DesignerBakeTest, BakeCarriesTheDrawingAndKeepsItsTopAtTheTop) {
    const SceneCase cases[] = {
        {"second scene", &PlasterDesignerConfig::phase2, {0.9f, 0.8f}, {1, 0}},
        {"third scene", &PlasterDesignerConfig::phase3, {1.2f, 1.05f}, {0, 0}},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.config());
        openFirst(1);
        pickBottle(4);
        paintTop(1);
        tickAndSettle();
        const Sprite* baked = plaster(1).baked.get();
        ASSERT_TRUE(baked->isVisible());
        EXPECT_FLOAT_EQ(baked->getScaleX(), c.scale.x * sx);
        EXPECT_FLOAT_EQ(baked->getScaleY(), c.scale.y * sy);
        EXPECT_EQ(baked->getPosition(), host->thumbPlace->getPosition() + c.offset);
        EXPECT_FALSE(baked->isFlipY());
        step();
        expectPaintedTop(baked, "after the first tick");

        tapOn(baked);
        ASSERT_TRUE(designer()->designerOpen());
        advance(1.5f);
        expectColour(at(plaster(1).surface.get(), 0.5f, 0.85f), kPurple, "reopened board, top");
        expectColour(at(plaster(1).surface.get(), 0.5f, 0.2f), kCream, "reopened board, bottom");

        tickAndSettle();
        step();
        expectPaintedTop(plaster(1).baked.get(), "after the second tick");
    }
}

TEST_F(DesignerBakeTest, TheBakeKeepsOnlyThePlastersOutline) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    pickBottle(4);
    // Paint from beside the plaster right across it (a stroke paints where it ends on the
    // plaster).
    const Rect box = plaster(1).surface->boundingBox();
    touchDown({box.minX() - 25, box.midY()});
    touchMove({box.maxX() - 5, box.midY()});
    touchUp({box.maxX() - 5, box.midY()});
    EXPECT_EQ(texturePixel(plaster(1).drawing.get(), static_cast<int>(box.minX() - 20),
                           static_cast<int>(box.midY()))
                  .a,
              255)
        << "painted beside the plaster too";
    tickAndSettle();
    Texture2D* baked = plaster(1).baked->getTexture();
    ASSERT_NE(baked, nullptr);
    // The baked texture is the plaster picture's size.
    Image* picture = Image::createWithFile(std::string(MENDORA_ASSET_DIR) + "/Plaster1_Iphone.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(baked->getPixelsWide(), picture->getWidth());
    EXPECT_EQ(baked->getPixelsHigh(), picture->getHeight());
    EXPECT_NE(TextureCache::getInstance()->textureForKey("Image_Key"), nullptr);
    step();
    // Beside the plaster's rounded corner the cast stays see-through; inside it is painted.
    const Sprite* sprite = plaster(1).baked.get();
    expectColour(at(sprite, 0.5f, 0.5f), kPurple, "across the middle");
    EXPECT_EQ(at(sprite, 0.01f, 0.99f), (Color4B{0, 0, 0, 255})) << "the corner shows the clear";
}

TEST_F(DesignerBakeTest, ATickBeforeAnyStrokeBakesTheCleanPlaster) {
    start(PlasterDesignerConfig::phase2());
    openFirst(2);
    tickAndSettle();
    step();
    const Sprite* baked = plaster(2).baked.get();
    EXPECT_EQ(baked->getScaleX(), 1.0f) << "the leg plaster keeps its size";
    EXPECT_FALSE(host->legPlace->isVisible());
    expectColour(at(baked, 0.5f, 0.5f), kCream, "middle");
    expectColour(at(baked, 0.5f, 0.9f), kCream, "top");
}

TEST_F(DesignerBakeTest, ASecondTickCapturesOnlyWhatTheBoardShowsThen) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    pickBottle(4);
    // A stroke from beside the plaster: the first capture holds paint outside it.
    const Rect box = plaster(1).surface->boundingBox();
    const Vec2 beside{box.minX() - 20, box.midY()};
    touchDown({box.minX() - 25, box.midY()});
    touchMove({box.maxX() - 5, box.midY()});
    touchUp({box.maxX() - 5, box.midY()});
    tickAndSettle();
    EXPECT_EQ(keyedAt(beside).a, 255) << "the first capture holds the stroke beside it";
    // Reopened, the board shows the baked plaster and no stroke beside it: neither does the
    // second capture.
    tapOn(plaster(1).baked.get());
    ASSERT_TRUE(designer()->designerOpen());
    advance(1.5f);
    tickAndSettle();
    EXPECT_EQ(keyedAt(beside), (Color4B{0, 0, 0, 0})) << "the second capture starts clear";
}

} // namespace
} // namespace designer_test
