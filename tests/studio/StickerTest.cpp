// Stickers: dropped where the tap on the clip-art strip ended and sliding to the middle, the
// clear category that empties the drawing and sends them away, picking the last placed under
// the finger, dragging above the panels with the mirror, the pinch's limits, a cancelled touch,
// and the home button.

#include "StudioFixture.hpp"
#include "shell/HelloWorldScene.hpp"
#include "studio/StickerPinch.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/core/Touch.hpp"
#include "stagekit/render/Sprite.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace stagekit;

namespace studio_test {
namespace {

constexpr float sx = canvas::sx;
constexpr float sy = canvas::sy;
constexpr float s = canvas::s;
const Vec2 kRest = canvas::toDesign(370, 450);

class StickerTest : public OpenStudio {
protected:
    // Taps clip-art item n of set 1 and returns the new sticker.
    Sprite* drop(int n, int set = 1) {
        tapCategory(set == 1 ? Design::kCategoryClipArt1 : Design::kCategoryClipArt2);
        NUVScroll* strip = set == 1 ? Buttons_Button_Panel_Menu : Stickers_Button_Panel_Menu;
        tapItem(strip->getMenu(),
                (set == 1 ? Design::kClipArt1TagBase : Design::kClipArt2TagBase) + n);
        return sticker(studio->stickerCount() - 1);
    }
    Sprite* sticker(int index) const {
        return dynamic_cast<Sprite*>(studio->getChildByTag(Design::kFirstStickerTag + index));
    }
};

TEST_F(StickerTest, ADroppedStickerStartsWhereTheTapEndedAndSlidesToTheMiddle) {
    tapCategory(Design::kCategoryClipArt1);
    Node* item = Buttons_Button_Panel_Menu->getMenu()->getChildByTag(3004);
    ASSERT_NE(item, nullptr);
    // The finger lifts a little right of where it landed: still a tap.
    const Vec2 down = onScreen(item);
    const Vec2 up = down + Vec2{6, 3};
    touchDown(down);
    step();
    touchMove(up);
    touchUp(up);
    Sprite* st = sticker(0);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(studio->stickerCount(), 1);
    EXPECT_EQ(st->getPosition(), up);
    EXPECT_EQ(st->getScaleX(), sx);
    EXPECT_EQ(st->getScaleY(), sy);
    EXPECT_EQ(st->getTag(), 999999);
    const auto& children = studio->getChildren();
    EXPECT_EQ(children.back().get(), studio->homeButton()) << "the home button stays on top";
    EXPECT_EQ(children[children.size() - 2].get(), st) << "above everything else";

    const struct {
        float at;
        float fraction; // of the way from the tap's end to the rest point
    } timeline[] = {{0.25f, 0.5f}, {0.5f, 1.0f}, {1.0f, 1.0f}};
    // The slide starts with the next frame.
    step();
    const double start = elapsed();
    for (const auto& m : timeline) {
        advance(static_cast<float>(start + m.at - elapsed()));
        const Vec2 want = up + (kRest - up) * m.fraction;
        EXPECT_NEAR(st->getPositionX(), want.x, 1.0f) << m.at;
        EXPECT_NEAR(st->getPositionY(), want.y, 1.0f) << m.at;
    }
}

TEST_F(StickerTest, ClearEmptiesTheDrawingSendsStickersAwayAndKeepsCounting) {
    stroke({40, 300}, {280, 300});
    Sprite* first = drop(1);
    advance(0.6f);
    Sprite* second = drop(2, 2); // still sliding when the clear comes
    ASSERT_FALSE(canvasEmpty());
    tapCategory(Design::kCategoryClear);
    EXPECT_TRUE(canvasEmpty());
    advance(0.6f);
    for (Sprite* st : {first, second}) {
        EXPECT_EQ(st->getParent(), studio) << "stickers stay children";
        EXPECT_GT(st->getPositionX(), 1e6f) << "out of the window";
        EXPECT_GT(st->getPositionY(), 1e6f) << "out of the window";
    }
    EXPECT_EQ(studio->stickerCount(), 2);
    EXPECT_TRUE(Stickers_Button_Panel_Menu->getMenu()->isVisible()) << "the strip stays";
    Sprite* third = drop(3, 2);
    EXPECT_EQ(third->getTag(), 1000001);
    EXPECT_EQ(audio->playCount("S_Scissor.m4a"), 7);
}

TEST_F(StickerTest, TheLastPlacedStickerUnderTheFingerIsSelectedAndPaintsNothing) {
    drop(1);
    drop(5);
    advance(0.6f);
    touchDown(kRest);
    step();
    EXPECT_EQ(studio->selectedSticker(), 1000000);
    touchMove(kRest + Vec2{0, 30});
    step();
    EXPECT_TRUE(canvasEmpty());
    touchUp(kRest + Vec2{0, 30});
    EXPECT_EQ(studio->selectedSticker(), 0);
}

TEST_F(StickerTest, DraggingFollowsAboveThePanelsAndMirrorsByDirection) {
    Sprite* st = drop(2);
    advance(0.6f);
    const float floor = 310 * sy;
    const struct {
        Vec2 to;
        Vec2 at;
        bool flipped;
    } moves[] = {
        {{200, 300}, {200, 300}, true},              // right: follows, mirrored
        {{120, 280}, {120, 280}, false},             // left: follows, unmirrored
        {{180, floor}, {120, 280}, true},            // on the line: stays, mirrored
        {{100, floor - 20}, {120, 280}, false},      // below it: stays, unmirrored
        {{100, floor + 1}, {100, floor + 1}, false}, // straight up: follows, unmirrored
    };
    touchDown(kRest);
    step();
    for (const auto& m : moves) {
        touchMove(m.to);
        step();
        EXPECT_NEAR(st->getPositionX(), m.at.x, 0.01f) << m.to.x << ", " << m.to.y;
        EXPECT_NEAR(st->getPositionY(), m.at.y, 0.01f) << m.to.x << ", " << m.to.y;
        EXPECT_EQ(st->isFlipX(), m.flipped) << m.to.x << ", " << m.to.y;
    }
    touchUp(moves[4].to);
}

struct PinchCase {
    const char* name;
    Vec2 prev1, prev2, cur1, cur2;
    float old;
    float scale;
};
void PrintTo(const PinchCase& c, std::ostream* os) {
    *os << c.name;
}

class PinchTest : public ::testing::TestWithParam<PinchCase> {};

TEST_P(PinchTest, ScaleStaysBetweenOneAndThreeMeanScales) {
    const PinchCase& c = GetParam();
    const Vec2 pos{160, 240};
    const PinchResult r = pinchSticker(c.cur1, c.prev1, c.cur2, c.prev2, c.old, pos, s, 3 * s);
    EXPECT_FLOAT_EQ(r.scale, c.scale);
    // Each finger keeps the sticker's point under it, scaled about the finger.
    const float k = r.scale / c.old;
    const Vec2 want = (c.cur1 + (pos - c.prev1) * k + c.cur2 + (pos - c.prev2) * k) * 0.5f;
    EXPECT_NEAR(r.position.x, want.x, 1e-3f);
    EXPECT_NEAR(r.position.y, want.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Pinches, PinchTest,
    ::testing::Values(
        // A fresh sticker (x scale sx, below s) comes out uniform at the floor.
        PinchCase{"freshStayingApart", {140, 240}, {180, 240}, {140, 240}, {180, 240}, sx, s},
        PinchCase{"doubling", {140, 240}, {180, 240}, {120, 240}, {200, 240}, s, 2 * s},
        PinchCase{"pastTheCap", {150, 240}, {170, 240}, {100, 240}, {220, 240}, 2 * s, 3 * s},
        PinchCase{"belowTheFloor", {100, 240}, {220, 240}, {150, 240}, {170, 240}, 2 * s, s},
        PinchCase{"prevCoincide", {160, 240}, {160, 240}, {120, 250}, {200, 250}, 2 * s, 2 * s},
        PinchCase{"curCoincide", {120, 240}, {200, 240}, {160, 240}, {160, 240}, 2 * s, 2 * s}),
    [](const auto& info) { return info.param.name; });

TEST_F(StickerTest, TwoFingersOnASelectedStickerPinchItUntilTheTouchEnds) {
    Sprite* st = drop(4);
    advance(0.6f);
    touchDown(kRest, 0);
    step();
    touchDown(kRest + Vec2{40, 0}, 1);
    step();
    moveTwo(kRest + Vec2{-10, 0}, kRest + Vec2{70, 0}); // the fingers' distance doubles
    step();
    EXPECT_EQ(studio->touchMode(), 2);
    EXPECT_FLOAT_EQ(st->getScaleX(), 2 * sx);
    EXPECT_FLOAT_EQ(st->getScaleY(), st->getScaleX());
    EXPECT_TRUE(canvasEmpty());
    // Any finger's release ends the selection: the other finger no longer holds the sticker.
    touchUp(kRest + Vec2{70, 0}, 1);
    EXPECT_EQ(studio->touchMode(), 1);
    EXPECT_EQ(studio->selectedSticker(), 0);
    const Vec2 at = st->getPosition();
    touchMove(kRest + Vec2{-40, 30}, 0);
    step();
    EXPECT_EQ(st->getPosition(), at);
    touchUp(kRest + Vec2{-40, 30}, 0);
}

TEST_F(StickerTest, ACancelledTouchLetsGoOfTheSticker) {
    drop(6);
    advance(0.6f);
    touchDown(kRest);
    step();
    ASSERT_NE(studio->selectedSticker(), 0);
    touchCancel();
    step();
    EXPECT_EQ(studio->selectedSticker(), 0);
    EXPECT_EQ(studio->touchMode(), 1);
    // The next finger paints again.
    tap({60, 420});
    step();
    EXPECT_GT(paintAt({60, 420}).a, 0);
}

TEST_F(StickerTest, TheHomeButtonLeavesForTheTitleEvenOverASticker) {
    Sprite* st = drop(3);
    advance(0.6f);
    const Vec2 home = studio->homeButton()->getPosition();
    st->setPosition(home);
    touchDown(home);
    EXPECT_EQ(audio->playCount("S_Object Select.m4a"), 1);
    EXPECT_EQ(studio->selectedSticker(), 999999) << "the touch goes on in the studio";
    step();
    touchUp(home);
    step();
    EXPECT_NE(runningLayer<HelloWorld>(), nullptr);
}

} // namespace
} // namespace studio_test
