// The progress node: radial sweeps both ways and bars with midpoint and change rate, and the
// plain custom-draw node.

#include "RenderTestUtil.hpp"

#include "stagekit/core/Scene.hpp"
#include "stagekit/render/CustomDrawNode.hpp"
#include "stagekit/render/ProgressTimer.hpp"
#include "stagekit/testing/GLFixture.hpp"

namespace stagekit {
namespace {

using rendertest::near;

// Checks partly drawn sprites by reading pixels back from rendered frames. The parameterised test
// centres a solid white sprite on a black frame, applies one case's shape and percentage, draws a
// frame and samples one point inside the visible part and one outside it. Two plain tests on the
// same fixture cover the ends of the range and a node that fills its own polygon. The setters must
// run before step(), which draws the frame that framePixel() then reads.
constexpr Color4B kShown{255, 255, 255, 255};
constexpr Color4B kHidden{0, 0, 0, 255};

struct ProgressCase {
    // Becomes part of the test's name, so it must be unique and use only characters GoogleTest
    // accepts.
    const char* name;
    ProgressTimer::Type type;
    bool reverse;
    // Midpoint is in fractions of the node from its lower-left corner. For a bar, rate 1 lets an
    // axis grow with the percentage and 0 keeps it full length: {1, 1} at 50 about the centre
    // shows a 50 x 50 square, so (20, -20) shows and (-40, 40) does not.
    Vec2 midpoint, rate;
    float percent;
    // Points relative to the node's centre (it is 100 x 100) and whether each shows.
    Vec2 shownAt, hiddenAt;
};

class ProgressTimerTest : public harness::GLFixture,
                          public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTimerTest, ShowsThePartThePercentageSays) {
    const ProgressCase& c = GetParam();
    Scene* scene = Scene::create();
    ProgressTimer* p = ProgressTimer::create(
        Sprite::createWithTexture(rendertest::solidTexture(100, 100, kShown)));
    p->setType(c.type);
    p->setReverseDirection(c.reverse);
    p->setMidpoint(c.midpoint);
    p->setBarChangeRate(c.rate);
    p->setPercentage(c.percent);
    p->setPosition(160, 240);
    scene->addChild(p);
    runScene(scene);
    step();
    EXPECT_TRUE(near(framePixel(int(160 + c.shownAt.x), int(240 + c.shownAt.y)), kShown))
        << "should show";
    EXPECT_TRUE(near(framePixel(int(160 + c.hiddenAt.x), int(240 + c.hiddenAt.y)), kHidden))
        << "should not show";
}

using T = ProgressTimer::Type;
// The corner case turns about (-50, -50), and 12.5 percent is 45 degrees clockwise from straight
// up. (-40, 20) lies 10 across and 70 up, about 8 degrees, so it shows; (20, -40) lies at about 82
// degrees and stays hidden.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ProgressTimerTest,
    ::testing::Values(
        // A quarter clockwise from twelve o'clock is the upper right quarter.
        ProgressCase{"RadialQuarterClockwise",
                     T::Radial,
                     false,
                     {0.5f, 0.5f},
                     {1, 1},
                     25,
                     {30, 30},
                     {-30, 30}},
        ProgressCase{"RadialQuarterCounterClockwise",
                     T::Radial,
                     true,
                     {0.5f, 0.5f},
                     {1, 1},
                     25,
                     {-30, 30},
                     {30, 30}},
        ProgressCase{"RadialThreeQuartersLeavesUpperLeft",
                     T::Radial,
                     false,
                     {0.5f, 0.5f},
                     {1, 1},
                     75,
                     {-30, -30},
                     {-30, 30}},
        ProgressCase{"RadialAboutACornerMidpoint",
                     T::Radial,
                     false,
                     {0, 0},
                     {1, 1},
                     12.5f,
                     {-40, 20},
                     {20, -40}},
        ProgressCase{"BarFromTheLeft", T::Bar, false, {0, 0.5f}, {1, 0}, 50, {-30, 40}, {30, 0}},
        ProgressCase{"BarFromTheBottom", T::Bar, false, {0.5f, 0}, {0, 1}, 50, {40, -30}, {0, 30}},
        ProgressCase{
            "BarFromTheCentre", T::Bar, false, {0.5f, 0.5f}, {1, 1}, 50, {20, -20}, {-40, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs without a parameter, so it must not call GetParam().
TEST_F(ProgressTimerTest, NothingAtZeroEverythingAtHundred) {
    Scene* scene = Scene::create();
    ProgressTimer* p = ProgressTimer::create(
        Sprite::createWithTexture(rendertest::solidTexture(100, 100, kShown)));
    p->setPosition(160, 240);
    scene->addChild(p);
    runScene(scene);
    p->setPercentage(0);
    step();
    EXPECT_TRUE(near(framePixel(160, 280), kHidden));
    p->setPercentage(150); // clamped to 100
    EXPECT_EQ(p->getPercentage(), 100);
    step();
    // The last point is just left of twelve o'clock, where a clockwise sweep ends and an
    // incomplete turn would leave a gap.
    for (Vec2 d : {Vec2{-45, 45}, Vec2{45, 45}, Vec2{-45, -45}, Vec2{45, -45}, Vec2{-1, 45}})
        EXPECT_TRUE(near(framePixel(int(160 + d.x), int(240 + d.y)), kShown));
}

// A subclass draws through its own draw(): a filled triangle in its own space.
class Triangle : public CustomDrawNode {
public:
    void draw() override {
        const Vec2 points[3] = {{0, 0}, {40, 0}, {0, 40}};
        fillPolygon(points, 3, {0, 1, 0, 1});
    }
};

TEST_F(ProgressTimerTest, CustomDrawNodeDrawsWithItsTransform) {
    Scene* scene = Scene::create();
    Ref<Triangle> t(new Triangle());
    t->release(); // the Ref holds the one reference
    t->setPosition(100, 100);
    t->setRotation(90); // clockwise: the leg along +x now points down, the one along +y right
    scene->addChild(t);
    runScene(scene);
    step();
    // Turned back into the triangle's space, (110, 95) is (5, 10), inside, and (110, 105) is (-5,
    // 10), outside. Without the rotation the two results would swap.
    EXPECT_TRUE(near(framePixel(110, 95), {0, 255, 0, 255}));
    EXPECT_TRUE(near(framePixel(110, 105), kHidden));
}

} // namespace
} // namespace stagekit
