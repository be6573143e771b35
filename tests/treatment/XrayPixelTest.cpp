// The x-ray viewer on screen: the bone is seen through the window and nowhere else, the window
// is half see-through, the tap's swap shows in the window, and the colour mask is whole again
// after the cut.

#include "XrayFixture.hpp"

#include "stagekit/render/RenderTexture.hpp"

#include <cstdlib>

using namespace stagekit;

namespace xray_test {
namespace {

class XrayPixelTest : public XrayFixture {
protected:
    // The summed colour difference of the last frame's pixels around p against before.
    int differenceAround(Vec2 p, const std::vector<Color4B>& before) const {
        int sum = 0;
        std::size_t i = 0;
        for (int dy = -8; dy <= 8; dy += 4)
            for (int dx = -8; dx <= 8; dx += 4, ++i) {
                const Color4B c = framePixel(int(p.x) + dx, int(p.y) + dy);
                sum += std::abs(c.r - before[i].r) + std::abs(c.g - before[i].g) +
                       std::abs(c.b - before[i].b);
            }
        return sum;
    }
    std::vector<Color4B> around(Vec2 p) const {
        std::vector<Color4B> out;
        for (int dy = -8; dy <= 8; dy += 4)
            for (int dx = -8; dx <= 8; dx += 4)
                out.push_back(framePixel(int(p.x) + dx, int(p.y) + dy));
        return out;
    }
};

// With the bone hidden and shown again: what changes on screen is inside the window only.
TEST_F(XrayPixelTest, BoneIsSeenThroughTheWindowAndNowhereElse) {
    show(legRules());
    pressButton();
    // Inside the window, below the hint that waits beside the spot.
    const Vec2 window = viewer().xrayWindow()->getPosition() + Vec2{-20, -40};
    const struct {
        const char* where;
        Vec2 p;
        bool changes;
    } points[] = {
        {"window", window, true},
        {"leg beside the window", canvas::toDesign(450, 250), false},
        {"room", canvas::toDesign(650, 700), false},
    };
    viewer().xrayBone()->setVisible(false);
    step();
    std::vector<std::vector<Color4B>> without;
    for (const auto& pt : points) without.push_back(around(pt.p));
    viewer().xrayBone()->setVisible(true);
    step();
    for (std::size_t i = 0; i < std::size(points); ++i) {
        SCOPED_TRACE(points[i].where);
        const int diff = differenceAround(points[i].p, without[i]);
        if (points[i].changes) {
            EXPECT_GT(diff, 25 * 20) << "the bone shows clearly";
        } else {
            EXPECT_EQ(diff, 0);
        }
    }
}

TEST_F(XrayPixelTest, WindowIsHalfSeeThroughAndTheRestOpaque) {
    show(legRules());
    pressButton();
    const Vec2 w = viewer().xrayWindow()->getPosition();
    EXPECT_NEAR(texturePixel(viewer().xrayTexture(), int(w.x), int(w.y)).a, 128, 3);
    EXPECT_EQ(texturePixel(viewer().xrayTexture(), 10, 10).a, 255);
    EXPECT_EQ(texturePixel(viewer().xrayTexture(), 310, 470).a, 255);
}

TEST_F(XrayPixelTest, TapSwapShowsInTheWindow) {
    show(legRules());
    pressButton();
    step();
    const Vec2 w = viewer().xrayWindow()->getPosition();
    // Around the spot's mark: the break before the tap, the tick after it.
    const std::vector<Color4B> broken = around(w);
    const std::vector<Color4B> room = around(canvas::toDesign(650, 700));
    tap(w);
    step();
    EXPECT_GT(differenceAround(w, broken), 0);
    EXPECT_EQ(differenceAround(canvas::toDesign(650, 700), room), 0);
}

// A clear respects the colour mask: after the cut, a fresh texture cleared red must be red.
TEST_F(XrayPixelTest, ColourMaskIsWholeAgainAfterTheCut) {
    show(legRules());
    pressButton();
    Ref<RenderTexture> probe = RenderTexture::create(4, 4);
    probe->clear(1, 0, 0, 1);
    EXPECT_EQ(texturePixel(probe.get(), 1, 1), (Color4B{255, 0, 0, 255}));
}

} // namespace
} // namespace xray_test
