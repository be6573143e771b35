// The scroll strip: the row follows the finger inside its band, springs back to its stops,
// flings on a quick release, and fires an item only on a release near the touch's start.

#include "ShellTestSupport.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVScrollview.hpp"

#include <algorithm>
#include <vector>

using namespace stagekit;

namespace {

// Twelve 96 x 96 canvas-sized items shown at sx: 40 points wide on screen. The pitch is
// sx * 106 = 44.17 across and sy * 96 = 45 up, so the band of the moves is y in (77.5, 122.5)
// around the row at y 100 and the fling band is (55, 145). Half the row, L, is
// (12 * 44.17 + 12 * 10) / 2 = 325: the start stop is x 325 and the end stop 320 - 325 = -5.
constexpr int kItems = 12;
constexpr float kRowY = 100;
constexpr float kStart = (kItems * canvas::sx * 106 + kItems * 10) / 2;
constexpr float kEnd = 320 - kStart;

class ScrollStripTest : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        auto* items = new NUVArray();
        for (int i = 0; i < kItems; ++i) {
            MenuItem* item = shelltest::makeItem(layer, i + 1, {0, 0}, {96, 96});
            item->setScale(canvas::sx);
            items->setObject(item);
        }
        strip = NUVScroll::create(items, 10, {0, kRowY}, SlideDirectionHorizontal);
        layer->addChild(strip);
        step();
    }
    float rowX() const { return strip->getMenu()->getPositionX(); }
    void placeRow(float x) {
        strip->getMenu()->setPositionX(x);
        layer->fired.clear();
    }
    NUVScroll* strip = nullptr;
};

TEST_F(ScrollStripTest, LayoutPutsTheRowAtItsStartStop) {
    EXPECT_NEAR(strip->getHalfLength(), 325, 0.01);
    EXPECT_NEAR(rowX(), kStart, 1e-3);
    EXPECT_FLOAT_EQ(strip->getMenu()->getPositionY(), kRowY);
    EXPECT_EQ(NUVScroll::create(new NUVArray(), 10, {0, kRowY}, SlideDirectionHorizontal), nullptr);
}

TEST_F(ScrollStripTest, TapFiresTheItemAndRecordsTheReleasePoint) {
    // At the start stop the first item's centre is at x 325 - 295 + 20 = 50.
    tap({50, 105});
    EXPECT_EQ(layer->fired, std::vector<int>{1});
    EXPECT_FLOAT_EQ(getposX, 50);
    EXPECT_FLOAT_EQ(getposY, 105);
    tap({100, 100});
    EXPECT_EQ(layer->fired, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(getposX, 100);
}

struct ReleaseCase {
    const char* name;
    std::vector<float> moves; // x of each move, y stays on the row
    float releaseX;
    bool fires;
};

TEST_F(ScrollStripTest, ReleaseFiresOnlyNearTheStartOnTheSideOfTheLatestMove) {
    // The row follows the finger, so the item under it is the one it went down on.
    const ReleaseCase cases[] = {
        {"tap", {}, 200, true},
        {"40 right and released there", {220, 240}, 240, false},
        {"40 right and back to 5 right", {220, 240, 205}, 205, true},
        {"14 right", {214}, 214, true},
        {"15 right", {215}, 215, false},
        {"40 left and released there", {180, 160}, 160, false},
        {"40 left and back to 5 left", {160, 195}, 195, true},
        {"14 left", {186}, 186, true},
        {"15 left", {185}, 185, false},
        {"last move right of the start, released far left", {210}, 120, true},
        {"back exactly to the start after a move", {240, 200}, 200, true},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        placeRow(175);
        // At row x 175 the item whose centre is x 200 is item 7 (175 - 295 + 20 + 6 * 50).
        touchDown({200, kRowY});
        step();
        for (float x : c.moves) {
            touchMove({x, kRowY});
            step();
        }
        touchUp({c.releaseX, kRowY});
        EXPECT_EQ(layer->fired, c.fires ? std::vector<int>{7} : std::vector<int>{});
        advance(0.5f);
    }
}

struct SnapCase {
    const char* name;
    float rowAt;
    Vec2 from, to;
    float settlesAt;
};

TEST_F(ScrollStripTest, ReleaseThatDoesNotFireLeavesTheRecordedPointAlone) {
    tap({50, 105});
    ASSERT_FLOAT_EQ(getposX, 50);
    placeRow(175);
    drag({200, kRowY}, {240, kRowY}, 2); // 40 right: no tap
    EXPECT_TRUE(layer->fired.empty());
    EXPECT_FLOAT_EQ(getposX, 50);
    EXPECT_FLOAT_EQ(getposY, 105);
}

TEST_F(ScrollStripTest, OnlyATouchThatBeganInTheBandDragsTheRow) {
    struct GateCase {
        const char* name;
        bool cancelFirst; // a touch in the band is cancelled before this one
        Vec2 from;
        float movedBy;
    };
    const GateCase cases[] = {
        {"began in the band", false, {200, kRowY}, 20},
        {"began above the band, slid into it", false, {200, 130}, 0},
        {"began below the band, slid into it", false, {200, 70}, 0},
        {"after a cancelled touch, began above and slid in", true, {200, 130}, 0},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        placeRow(150);
        if (c.cancelFirst) {
            touchDown({200, kRowY});
            step();
            touchCancel();
            step();
        }
        touchDown(c.from);
        step();
        for (float x : {205.0f, 210.0f, 215.0f, 220.0f}) {
            touchMove({x, kRowY});
            step();
        }
        EXPECT_FLOAT_EQ(rowX(), 150 + c.movedBy);
        touchCancel();
        advance(0.5f);
    }
}

TEST_F(ScrollStripTest, CancelledTouchSnapsLikeAReleaseWithoutFiring) {
    placeRow(kStart);
    touchDown({100, kRowY});
    step();
    for (float x : {105.0f, 110.0f, 115.0f, 120.0f, 125.0f, 130.0f}) {
        touchMove({x, kRowY});
        step();
    }
    touchCancel();
    advance(0.2f);
    EXPECT_NEAR(rowX(), kStart, 1e-3);
    EXPECT_TRUE(layer->fired.empty());
}

TEST_F(ScrollStripTest, ReleasePastAStopSpringsBack) {
    const SnapCase cases[] = {
        {"30 past the start", kStart, {100, kRowY}, {130, kRowY}, kStart},
        {"past the end", 10, {200, kRowY}, {170, kRowY}, kEnd},
        {"touch above the band drags nothing but still snaps",
         kStart + 40,
         {100, 130},
         {60, 130},
         kStart},
        {"inside the stops stays put", 100, {100, kRowY}, {120, kRowY}, 120},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.name);
        placeRow(c.rowAt);
        drag(c.from, c.to, 6); // steps of 5 points or less: no fling
        step();
        advance(0.1f);
        EXPECT_NEAR(rowX(), c.settlesAt, 1e-3);
        advance(0.3f);
        EXPECT_NEAR(rowX(), c.settlesAt, 1e-3);
    }
}

TEST_F(ScrollStripTest, SnapTakesATenthOfASecond) {
    placeRow(kStart);
    drag({100, kRowY}, {130, kRowY}, 6);
    step();
    frames(3);
    EXPECT_GT(rowX(), kStart + 1) << "still on its way";
    advance(0.1f);
    EXPECT_NEAR(rowX(), kStart, 1e-3);
}

struct FlingCase {
    const char* name;
    float step; // the last move's length (positive: left)
    float releaseY;
    float settlesAt;
};

TEST_F(ScrollStripTest, QuickReleaseCarriesOnThreeSteps) {
    const FlingCase cases[] = {
        {"12 left", 12, kRowY, 200 - 12 - 36},
        {"12 right", -12, kRowY, 200 + 12 + 36},
        {"10 left is not enough", 10, kRowY, 200 - 10},
        {"8 right is not enough", -8, kRowY, 200 + 8},
        {"released above the fling band", 12, 150, 200 - 12},
        {"released inside the fling band but outside the move band", 12, 140, 200 - 12 - 36},
    };
    for (const FlingCase& c : cases) {
        SCOPED_TRACE(c.name);
        placeRow(200);
        touchDown({160, kRowY});
        step();
        touchMove({160 - c.step, kRowY});
        step();
        touchUp({160 - c.step, c.releaseY});
        float furthest = rowX();
        for (int i = 0; i < 20; ++i) {
            step();
            furthest = c.step > 0 ? std::min(furthest, rowX()) : std::max(furthest, rowX());
        }
        EXPECT_NEAR(rowX(), c.settlesAt, 1e-3);
        if (c.settlesAt != 200 - c.step) {
            // The back-out curve overshoots the fling's end before settling.
            EXPECT_TRUE(c.step > 0 ? furthest < c.settlesAt - 0.5f : furthest > c.settlesAt + 0.5f);
        }
    }
}

TEST_F(ScrollStripTest, SnapReplacesAnUnfinishedFling) {
    placeRow(kStart - 5);
    touchDown({160, kRowY});
    step();
    touchMove({148, kRowY}); // row at L - 17, fling to L - 53
    step();
    touchUp({148, kRowY});
    frames(2);
    // A quick drag past the start while the fling still runs.
    touchDown({100, kRowY});
    touchMove({200, kRowY});
    touchUp({200, kRowY});
    advance(0.5f);
    EXPECT_NEAR(rowX(), kStart, 1e-3);
}

TEST_F(ScrollStripTest, TouchOffStopsDragsAndTapsButNotTheSnap) {
    strip->touchOff(true);
    placeRow(150);
    drag({200, kRowY}, {230, kRowY}, 6);
    step();
    EXPECT_FLOAT_EQ(rowX(), 150);
    tap({200, kRowY});
    EXPECT_TRUE(layer->fired.empty());

    placeRow(kStart + 40);
    tap({200, 300});
    advance(0.2f);
    EXPECT_NEAR(rowX(), kStart, 1e-3);

    strip->touchOff(false);
    placeRow(175);
    tap({200, kRowY});
    EXPECT_EQ(layer->fired, std::vector<int>{7});
}

TEST_F(ScrollStripTest, HiddenRowFiresNothing) {
    strip->applyHidden(true);
    EXPECT_FALSE(strip->getMenu()->isVisible());
    EXPECT_TRUE(strip->isVisible());
    tap({50, kRowY});
    EXPECT_TRUE(layer->fired.empty());
}

} // namespace
