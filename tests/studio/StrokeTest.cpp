// Painting: where a move puts its stamps, the rainbow walk's colours at its turning points, a
// tap's dot and the two-finger start that paints none, and how many stamps (counted by the
// rainbow's steps) a real move makes in the studio.

#include "StudioFixture.hpp"
#include "studio/RainbowWalk.hpp"
#include "studio/StrokeStamps.hpp"

#include "stagekit/core/Touch.hpp"
#include "stagekit/render/Sprite.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace stagekit;

namespace studio_test {
namespace {

struct StampCase {
    const char* name;
    Vec2 prev;
    Vec2 cur;
    // The fractions of the way from the current point back towards the previous one.
    std::vector<float> t;
};
void PrintTo(const StampCase& c, std::ostream* os) {
    *os << c.name;
}

class StampTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(StampTest, OneStampPerPointOfDistanceEndingOnTheCurrentPoint) {
    const StampCase& c = GetParam();
    std::vector<Vec2> stamps;
    forEachStamp(c.cur, c.prev, [&](Vec2 p) { stamps.push_back(p); });
    ASSERT_EQ(stamps.size(), c.t.size());
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        const Vec2 want = c.cur + (c.prev - c.cur) * c.t[i];
        EXPECT_NEAR(stamps[i].x, want.x, 0.01f) << i;
        EXPECT_NEAR(stamps[i].y, want.y, 0.01f) << i;
        EXPECT_FALSE(std::isnan(stamps[i].x)) << i;
    }
    EXPECT_EQ(stamps.back(), c.cur);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, StampTest,
    ::testing::Values(StampCase{"none", {50, 50}, {50, 50}, {0}},
                      StampCase{"underOne", {50, 50}, {50.6f, 50}, {0}},
                      StampCase{"exactlyOne", {50, 50}, {50, 51}, {1, 0}},
                      StampCase{"threePointSeven", {10, 10}, {13.7f, 10}, {0.81f, 0.54f, 0.27f, 0}},
                      StampCase{"diagonalFive", {0, 0}, {3, 4}, {1, 0.8f, 0.6f, 0.4f, 0.2f, 0}}),
    [](const auto& info) { return info.param.name; });

struct WalkCase {
    int steps;
    Color3B colour;
    int state;
};

TEST(RainbowWalkTest, TurnsAtEachCornerOfTheHueWalk) {
    const WalkCase cases[] = {
        {0, {255, 0, 0}, 1},     {1, {255, 0, 1}, 1},     {254, {255, 0, 254}, 1},
        {255, {255, 0, 255}, 2}, {256, {254, 0, 255}, 2}, {510, {0, 0, 255}, 3},
        {765, {0, 255, 255}, 4}, {1020, {0, 255, 0}, 5},  {1275, {255, 255, 0}, 6},
        {1529, {255, 1, 0}, 6},  {1530, {255, 0, 0}, 1},  {1531, {255, 0, 1}, 1},
        {3060, {255, 0, 0}, 1},
    };
    for (const WalkCase& c : cases) {
        RainbowWalk walk;
        for (int i = 0; i < c.steps; ++i) walk.step();
        EXPECT_EQ(walk.colour(), c.colour) << c.steps << " steps";
        EXPECT_EQ(walk.state(), c.state) << c.steps << " steps";
    }
}

class StudioStroke : public OpenStudio {
protected:
    // How many rainbow steps (so stamps) the studio's walk has made.
    int rainbowSteps() const {
        // Count the walk forwards from the start until it matches; the tests stay under 1530.
        RainbowWalk walk;
        for (int n = 0; n < 1530; ++n) {
            if (walk.colour() == studio->rainbow().colour() &&
                walk.state() == studio->rainbow().state())
                return n;
            walk.step();
        }
        return -1;
    }
};

TEST_F(StudioStroke, MovesInRainbowModeStepOncePerStamp) {
    tapPalette(Design::kRainbowEntry);
    ASSERT_EQ(studio->rainbowMode(), 1);
    const struct {
        Vec2 to;
        int stamps;
    } moves[] = {{{100, 300}, 1}, {{100.5f, 300}, 1}, {{103.7f, 300}, 4}, {{103.7f, 310}, 11}};
    touchDown({100, 300});
    step();
    EXPECT_EQ(rainbowSteps(), 0) << "the dot makes no rainbow step";
    int total = 0;
    for (const auto& m : moves) {
        touchMove(m.to);
        step();
        total += m.stamps;
        EXPECT_EQ(rainbowSteps(), total) << m.to.x << ", " << m.to.y;
    }
    touchUp({103.7f, 310});
    EXPECT_EQ(studio->designBrush()->getColor(), studio->rainbow().colour());
}

TEST_F(StudioStroke, TwoHundredFiftyFiveStampsReachMagentaInTheSecondState) {
    tapPalette(Design::kRainbowEntry);
    touchDown({20, 400});
    step();
    touchMove({20 + 254, 400}); // 254 points: 255 stamps
    step();
    touchUp({274, 400});
    EXPECT_EQ(studio->rainbow().colour(), (Color3B{255, 0, 255}));
    EXPECT_EQ(studio->rainbow().state(), 2);
    EXPECT_EQ(studio->designBrush()->getColor(), (Color3B{255, 0, 255}));
}

TEST_F(StudioStroke, ATapPaintsOneDotAndTwoFingersTogetherPaintNone) {
    const Vec2 p{120, 320};
    tap(p);
    step();
    const Color4B dot = paintAt(p);
    EXPECT_EQ(dot.a, 255);
    EXPECT_EQ((Color3B{dot.r, dot.g, dot.b}), (Color3B{255, 0, 0})) << "the brush starts red";

    // Two fingers that land in one event.
    TouchSet both;
    Ref<Touch> a = Touch::create(5, {40, 480 - 200});
    Ref<Touch> b = Touch::create(6, {260, 480 - 200});
    both.add(a.get());
    both.add(b.get());
    studio->touchesBegan(both, nullptr);
    EXPECT_EQ(studio->touchMode(), 2);
    EXPECT_EQ(paintAt({40, 200}).a, 0);
    EXPECT_EQ(paintAt({260, 200}).a, 0);
    // Their later moves still paint with the handled touch.
    a->moveTo({50, 480 - 200});
    b->moveTo({250, 480 - 200});
    studio->touchesMoved(both, nullptr);
    EXPECT_GT(paintAt({45, 200}).a, 0);
    studio->touchesEnded(both, nullptr);
    EXPECT_EQ(studio->touchMode(), 1);
}

TEST_F(StudioStroke, AMoveOfNoLengthStampsAtItsPoint) {
    touchDown({200, 300});
    step();
    studio->drawingCanvas()->clear(0, 0, 0, 0);
    touchMove({200, 300});
    step();
    EXPECT_EQ(paintAt({200, 300}).a, 255);
    touchUp({200, 300});
}

} // namespace
} // namespace studio_test
