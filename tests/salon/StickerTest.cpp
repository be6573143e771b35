// Tattoo stickers: the pinch rule as a table, picking the later placed of two stickers, the
// pinch inside and outside the selected sticker, the drag with its floor, and the flip by the
// direction of the move.

#include "SalonFixture.hpp"
#include "salon/NailStickerPinch.hpp"

#include <gtest/gtest.h>

#include <ostream>

using namespace stagekit;

namespace salon_test {
namespace {

struct PinchCase {
    const char* name;
    float distanceNow;
    float distanceBefore;
    float oldScale; // the sticker's x scale, in units of s
    float want;     // the new uniform scale, in units of s
};
void PrintTo(const PinchCase& c, std::ostream* os) {
    *os << c.name;
}

class Pinch : public ::testing::TestWithParam<PinchCase> {};

TEST_P(Pinch, KeepsTheStickerBetweenTheFloorAndTheCap) {
    const PinchCase& c = GetParam();
    // The two fingers on a horizontal line, apart by the distances.
    const Vec2 a0{100, 200}, b0{100 + c.distanceBefore, 200};
    const Vec2 a1{100, 200}, b1{100 + c.distanceNow, 200};
    EXPECT_NEAR(pinchNailSticker(a1, a0, b1, b0, c.oldScale * s), c.want * s, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, Pinch,
    ::testing::Values(PinchCase{"grows", 150, 100, 0.6f, 0.9f},
                      PinchCase{"growsToTheCap", 120, 100, 1.0f, 1.2f},
                      PinchCase{"stopsAtRatioTimesS", 110, 100, 1.5f, 1.1f},
                      PinchCase{"shrinks", 90, 100, 1.0f, 0.9f},
                      PinchCase{"stopsAtTheFloor", 80, 100, 0.7f, 0.6f},
                      // One quick move that halves the distance: the cap (0.5 s) lies under the
                      // floor, and the floor wins.
                      PinchCase{"neverBelowTheFloor", 50, 100, 1.0f, 0.6f},
                      // The previous points coincide: the ratio is taken as 0.6 before the limits.
                      PinchCase{"previousPointsCoincide", 50, 0, 1.5f, 0.6f},
                      // A fresh sticker (0.6 sx) becomes uniform at the floor on its first pinch.
                      PinchCase{"freshStickerBecomesUniform", 100, 100, 0.6f * sx / s, 0.6f}),
    [](const auto& info) { return std::string(info.param.name); });

class Stickers : public OpenSalon {
protected:
    Sprite* sticker(int n) const {
        return dynamic_cast<Sprite*>(salon->getChildByTag(NailPolish::kFirstStickerTag + n));
    }
};

TEST_F(Stickers, TheLaterPlacedOfTwoStickersUnderTheFingerIsPicked) {
    chooseTattoo(1);
    chooseTattoo(2); // both in the middle of the hand
    const Vec2 middle = at(384, 512);
    touchDown(middle);
    step();
    EXPECT_EQ(salon->getSelectedSticker(), NailPolish::kFirstStickerTag + 1);
    touchMove(middle + Vec2{20, 30});
    step();
    // The moving sticker is lifted above the other and the nail overlays.
    const auto& children = salon->getChildren();
    std::size_t first = 0, second = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == sticker(0)) first = i;
        if (children[i].get() == sticker(1)) second = i;
    }
    EXPECT_LT(first, second);
    touchUp(middle + Vec2{20, 30});
    EXPECT_EQ(salon->getSelectedSticker(), 0);
    EXPECT_EQ(salon->getTouchMode(), 1);
}

TEST_F(Stickers, TwoFingersPinchOnlyWhenTheHandledOneIsOnTheSticker) {
    chooseTattoo(3);
    Sprite* s0 = sticker(0);
    const Vec2 middle = onScreen(s0);
    touchDown(middle, 0);
    step();
    touchDown(middle + Vec2{40, 0}, 1);
    step();
    moveTwo(middle, middle + Vec2{60, 0});
    step();
    EXPECT_EQ(salon->getTouchMode(), 2);
    EXPECT_NEAR(s0->getScaleX(), 0.6f * sx * 1.5f, 1e-5) << "the distance grew by half";
    EXPECT_FLOAT_EQ(s0->getScaleX(), s0->getScaleY()) << "uniform";
    EXPECT_EQ(onScreen(s0), middle) << "a pinch does not move it";
    moveTwo(middle, middle + Vec2{90, 0});
    step();
    EXPECT_NEAR(s0->getScaleX(), 0.6f * sx * 2.25f, 1e-4);
    touchUp(middle, 0);
    touchUp(middle + Vec2{90, 0}, 1);
    step();

    // With the handled finger away from the sticker, nothing scales.
    const float before = s0->getScaleX();
    touchDown(middle, 0);
    step();
    touchDown(middle + Vec2{100, 0}, 1);
    step();
    moveTwo(at(100, 800), middle + Vec2{140, 0});
    step();
    EXPECT_FLOAT_EQ(s0->getScaleX(), before);
}

TEST_F(Stickers, ADragMovesItButNotDownIntoTheToolsAndFlipsItTheWayItGoes) {
    chooseTattoo(4);
    Sprite* s0 = sticker(0);
    const Vec2 middle = onScreen(s0);
    touchDown(middle);
    step();
    touchMove(at(500, 600));
    step();
    EXPECT_EQ(s0->getPosition(), at(500, 600));
    EXPECT_TRUE(s0->isFlipX()) << "moved to the right";
    touchMove(at(300, 300)); // below the floor (305): only sideways
    step();
    EXPECT_NEAR(s0->getPositionX(), at(300, 300).x, 1e-4);
    EXPECT_NEAR(s0->getPositionY(), at(500, 600).y, 1e-4);
    EXPECT_FALSE(s0->isFlipX()) << "moved to the left";
    touchMove(at(310, 306));
    step();
    EXPECT_NEAR(s0->getPositionY(), at(310, 306).y, 1e-4) << "just above the floor";
    touchUp(at(310, 306));
}

} // namespace
} // namespace salon_test
