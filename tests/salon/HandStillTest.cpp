// The hand layer drawn from one copy while it holds still: the copy is made once the salon
// has settled, the frame shows what the hand's pieces drawn one by one show, and a stroke
// (paint and masked hand lie over the layer, outside it) neither stales nor remakes it.

#include "SalonFixture.hpp"

#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/StillLayer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace stagekit;

namespace salon_test {
namespace {

constexpr Color3B kBlue{42, 42, 198}; // polish 4
constexpr Vec2 kThumbNail{455, 700};  // canvas

// Every still layer is copied again once the test is over, whatever it switched.
struct CopyingBackOn {
    ~CopyingBackOn() { StillLayer::setCopying(true); }
};

// The largest step of any channel between two frames (320 x 480, rows top-down) inside box
// (window points).
int largestStep(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                const Rect& box) {
    constexpr int kWide = 320, kHigh = 480;
    int largest = 0;
    const int x0 = std::max(0, int(box.origin.x)), x1 = std::min(kWide, int(box.maxX()) + 1);
    const int y0 = std::max(0, int(box.origin.y)), y1 = std::min(kHigh, int(box.maxY()) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 4; ++c) {
                const std::size_t i = (std::size_t(kHigh - 1 - y) * kWide + x) * 4 + c;
                largest = std::max(largest, std::abs(int(a.at(i)) - int(b.at(i))));
            }
    return largest;
}

// The box the hand layer's pieces cover, in window points (the layer stands at the origin).
Rect handBox(const Node& layer) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Ref<Node>& piece : layer.getChildren()) {
        const Rect r = piece->boundingBox();
        x0 = std::min(x0, r.minX());
        y0 = std::min(y0, r.minY());
        x1 = std::max(x1, r.maxX());
        y1 = std::max(y1, r.maxY());
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

using HandStill = OpenSalon;

TEST_F(HandStill, TheSettledHandIsDrawnFromOneCopyThatShowsWhatItsPiecesShow) {
    CopyingBackOn guard;
    MovingStillLayer* hand = salon->getHandLayer();
    ASSERT_NE(hand, nullptr);
    // The girl in the mirror blinks between frames: she is hidden in both.
    salon->patientRig()->bodyLayer()->setVisible(false);
    salon->patientRig()->faceLayer()->setVisible(false);
    step();
    shown({0, 0}); // draws the due frame
    EXPECT_TRUE(hand->drewCopy()) << "the settled hand shows its copy";
    EXPECT_EQ(hand->copiesMade(), 1u) << "nothing in it changed since it was made";
    const std::vector<std::uint8_t> copied = context()->readFrame();

    StillLayer::setCopying(false);
    step();
    shown({0, 0});
    EXPECT_FALSE(hand->drewCopy());
    const std::vector<std::uint8_t> drawn = context()->readFrame();
    ASSERT_EQ(copied.size(), drawn.size());
    const Rect box = handBox(*hand);
    EXPECT_GT(box.size.width * box.size.height, 100 * 100);
    // Blended into a clear copy first and then over the room, a colour may round one step
    // apart from the pieces blended in turn; drawn texel for pixel, nothing more.
    EXPECT_LE(largestStep(copied, drawn, box), 1);
}

TEST_F(HandStill, AStrokeShowsOnTheNailWhileTheHandKeepsItsCopy) {
    MovingStillLayer* hand = salon->getHandLayer();
    ASSERT_NE(hand, nullptr);
    shown({0, 0}); // the settled hand's first frame makes its copy
    choosePolish(4);
    shown({0, 0});
    const std::uint64_t copies = hand->copiesMade();
    EXPECT_GE(copies, 1u);
    strokeFromBrush({fingerForTip(kThumbNail.x, kThumbNail.y)});
    advance(0.5f); // the brush glides away
    shown({0, 0});
    EXPECT_TRUE(hand->drewCopy());
    EXPECT_EQ(hand->copiesMade(), copies) << "the paint lies outside the hand's copy";
    EXPECT_TRUE(near(shown(at(kThumbNail.x, kThumbNail.y)), kBlue, 40))
        << "the paint shows through the nail over the copied hand";
}

} // namespace
} // namespace salon_test
