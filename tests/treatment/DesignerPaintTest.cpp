// The plaster designer's painting: where a move stamps, the six bottles, the stroke's pixels
// in the drawing texture, moves that do not move, and the eraser.

#include "DesignerHost.hpp"

#include "treatment/PlasterStroke.hpp"

#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/BlendFunc.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/TextureCache.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace stagekit;

namespace designer_test {
namespace {

// Checks how a finger's move becomes paint, from the stamp points up to the pixels. The first test
// runs forEachPlasterStamp alone; the others play the designer and read the result back from the
// plaster's drawing texture. Painting needs an order of calls: open a board, press a bottle, then
// stroke. The eraser swaps in an empty drawing and switches drawing off, so a bottle has to be
// pressed again after it.
TEST(PlasterStroke, StampsOnePointApartEndingAtTheFinger) {
    const struct {
        const char* name;
        Vec2 cur, prev;
        std::vector<Vec2> stamps;
    } cases[] = {
        {"no move", {50, 50}, {50, 50}, {}},
        {"shorter than a point", {50.5f, 50}, {50, 50}, {{50.5f, 50}}},
        {"three points", {53, 50}, {50, 50}, {{50, 50}, {51, 50}, {52, 50}, {53, 50}}},
        {"two and a half points", {50, 52.5f}, {50, 50}, {{50, 50.5f}, {50, 51.5f}, {50, 52.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> got;
        // The finger's new point goes first, the old one second. Stamps are counted back from the
        // new point, so a fraction is left over at the start: from 50 to 52.5 they fall on 50.5,
        // 51.5 and 52.5, and 50 itself gets none.
        forEachPlasterStamp(c.cur, c.prev, [&](Vec2 p) { got.push_back(p); });
        // Fatal on a mismatch, because the loop below indexes both lists by one count.
        ASSERT_EQ(got.size(), c.stamps.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.stamps[i].x, 1e-4);
            EXPECT_NEAR(got[i].y, c.stamps[i].y, 1e-4);
        }
    }
}

class DesignerPaintTest : public DesignerFixture {
protected:
    // Touch points serve directly as texel coordinates, since the drawing is 320 by 480 texels;
    // fractions are cut off. The plaster must have a drawing, so its board has to be open.
    Color4B drawn(int n, Vec2 p) {
        return texturePixel(plaster(n).drawing.get(), static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(DesignerPaintTest, EachBottleGivesTheBrushItsColour) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    const Color3B colours[6] = {{117, 170, 71}, {114, 171, 216}, {160, 80, 140},
                                {215, 144, 15}, {106, 68, 167},  {241, 233, 59}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // Empties the log so that the line found below comes from this bottle's press.
        clearLog();
        EXPECT_EQ(designer()->bottle(k)->getTag(), k);
        pickBottle(k);
        EXPECT_EQ(designer()->brush()->getColor(), colours[k]);
        EXPECT_EQ(designer()->brush()->getBlendFunc(), BlendFunc::premultiplied());
        EXPECT_EQ(designer()->brush()->getOpacity(), 255);
        EXPECT_TRUE(designer()->drawingOn());
        EXPECT_TRUE(logged("color : " + std::to_string(k)));
    }
    // A tag past the six is taken modulo 6.
    MenuItem* extra = MenuItem::create(designer(), &PlasterDesigner::PencilThumbAction);
    extra->setTag(7);
    designer()->PencilThumbAction(extra);
    // Tag 7 gives 7 % 6 = 1, the second bottle's colour.
    EXPECT_EQ(designer()->brush()->getColor(), colours[1]);
    // One sound for opening the board, six for the bottles and one for the extra item.
    EXPECT_EQ(audio->playCount("Button.m4a"), 1 + 7);
    // A finger on the last bottle, as the child presses it (it fires on release).
    tap(designer()->bottlePanel(5)->getPosition());
    EXPECT_EQ(designer()->brush()->getColor(), colours[5]);
}

TEST_F(DesignerPaintTest, AStrokePaintsTheDrawingTextureInTheBottlesColour) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    pickBottle(4);
    const Vec2 from{140, 300}, to{250, 300};
    touchDown(from);
    touchMove(to);
    touchUp(to);
    step();
    // Both ends and the middle of the stroke; the last point lies 2 above its line and is still
    // within the brush.
    for (const Vec2 p : {Vec2{140, 300}, Vec2{195, 300}, Vec2{250, 302}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        const Color4B c = drawn(1, p);
        EXPECT_EQ(c.a, 255);
        EXPECT_NEAR(c.r, 106, 2);
        EXPECT_NEAR(c.g, 68, 2);
        EXPECT_NEAR(c.b, 167, 2);
    }
    // 30 above the line is clear, and so is 20 past the end below, which bounds the brush's reach.
    EXPECT_EQ(drawn(1, {195, 330}).a, 0) << "a stroke is a brush wide";
    EXPECT_EQ(drawn(1, {270, 300}).a, 0) << "nothing beyond the finger";
}

TEST_F(DesignerPaintTest, StrokesNeedAColourAndThePlaster) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    const Vec2 on{195, 250};
    touchDown(on);
    touchMove(on + Vec2{20, 0});
    touchUp(on);
    EXPECT_EQ(drawn(1, on + Vec2{10, 0}).a, 0) << "no bottle pressed yet";
    pickBottle(0);
    // A move wholly beside the plaster draws nothing.
    touchDown({20, 440});
    touchMove({40, 440});
    touchUp({40, 440});
    EXPECT_EQ(drawn(1, {30, 440}).a, 0);
    // A move that starts beside the plaster and ends on it paints the whole segment.
    touchDown({20, 250});
    touchMove({150, 250});
    touchUp({150, 250});
    // This point is itself beside the plaster, near the start of the move. It is painted because
    // the plaster test decides on the move as a whole, not on each stamp.
    EXPECT_EQ(drawn(1, {30, 250}).a, 255);
}

TEST_F(DesignerPaintTest, AMoveThatDoesNotMoveStampsNothing) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    pickBottle(2);
    const Vec2 p{195, 260};
    // Called directly, so that both ends are exactly equal.
    designer()->strokeMoved(p, p);
    // A grid of 7 by 7 points, 4 apart, round the finger, so that a stamp slightly off its point
    // would show too.
    for (int dx = -12; dx <= 12; dx += 4)
        for (int dy = -12; dy <= 12; dy += 4) EXPECT_EQ(drawn(1, p + Vec2(dx, dy)).a, 0);
    EXPECT_EQ(designer()->brush()->getPosition(), p) << "the brush stands at the finger";
    designer()->strokeMoved(p + Vec2{0.5f, 0}, p);
    EXPECT_EQ(drawn(1, p).a, 255) << "a move under a point stamps once";
}

TEST_F(DesignerPaintTest, TheEraserRestartsFromACleanPlasterOnce) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    pickBottle(1);
    // Painting, ticking and reopening first gives the surface a baked texture. Only then can the
    // eraser's return to the clean picture be told from no change.
    paintTop(1);
    tickAndSettle();
    tapOn(plaster(1).baked.get());
    Texture2D* baked = plaster(1).baked->getTexture();
    ASSERT_EQ(plaster(1).surface->getTexture(), baked) << "reopened with the drawing";
    pickBottle(1);
    paintTop(1);
    const Ref<RenderTexture> before =
        plaster(1).drawing; // held: a new one cannot reuse its address
    const int buttons = audio->playCount("Button.m4a");

    designer()->EraserAction(nullptr);
    EXPECT_TRUE(designer()->boardRestarted());
    EXPECT_FALSE(designer()->drawingOn());
    EXPECT_NE(plaster(1).drawing.get(), before.get());
    EXPECT_EQ(drawn(1, {195, 340}).a, 0) << "an empty drawing";
    // Compared by pointer below, which relies on the cache handing out one texture for one file
    // name.
    Texture2D* clean = TextureCache::getInstance()->addImage("Plaster1_Iphone.png");
    EXPECT_EQ(plaster(1).surface->getTexture(), clean) << "a clean plaster";
    EXPECT_EQ(plaster(1).stencil->getTexture(), clean);
    // The eraser changes only the open board; the baked sprite keeps its texture.
    EXPECT_EQ(plaster(1).baked->getTexture(), baked) << "the patient keeps the last bake";

    RenderTexture* rebuilt = plaster(1).drawing.get();
    designer()->EraserAction(nullptr);
    EXPECT_EQ(plaster(1).drawing.get(), rebuilt) << "the second press only sounds";
    EXPECT_EQ(audio->playCount("Button.m4a"), buttons + 2);

    // The eraser switched drawing off, so without a new press this stroke would paint nothing.
    pickBottle(1);
    paintTop(1);
    EXPECT_FALSE(designer()->boardRestarted()) << "a painting stroke clears it";
}

} // namespace
} // namespace designer_test
