// A long play through the plaster designer, for the sanitizer build above all: two boards,
// two ticks, reopening, the eraser twice, the knife cutting a plaster and then moving on
// over it, and a last tick; in each scene's variant. Every node the designer removes more
// than once must be one it still holds.

#include "DesignerHost.hpp"

#include "kit/MaskNode.hpp"
#include "treatment/PlasterGlobals.hpp"

#include "stagekit/core/Menu.hpp"

#include <gtest/gtest.h>

using namespace stagekit;

namespace designer_test {
namespace {

class DesignerSequenceTest : public DesignerFixture {
protected:
    void knifeOver(int n, int moves) {
        const Rect box = plaster(n).surface->boundingBox();
        touchDown(designer()->knifeMenu()->getPosition());
        step();
        for (int i = 0; i < moves; ++i) {
            touchMove({box.midX() - 3 + static_cast<float>(i % 2), box.midY() - 50});
            if (i % 10 == 0) step();
        }
        touchUp({box.midX(), box.midY() - 50});
        step();
    }
};

TEST_F(DesignerSequenceTest, TwoBoardsTwoTicksReopenEraserCutAndMoreMoves) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    pickBottle(0);
    paintTop(1);
    tickAndSettle();
    openFirst(2);
    EXPECT_EQ(Crop_Bg_Belt, nullptr) << "the thumb's mask went with its board";
    pickBottle(3);
    paintTop(2);
    tickAndSettle();
    EXPECT_TRUE(plaster(1).baked->isVisible());
    EXPECT_TRUE(plaster(2).baked->isVisible());

    tapOn(plaster(1).baked.get());
    ASSERT_EQ(designer()->plasterChoice(), 1);
    advance(1.5f);
    pickBottle(5);
    paintTop(1);
    designer()->EraserAction(nullptr);
    designer()->EraserAction(nullptr);
    knifeOver(1, 60);
    EXPECT_TRUE(plaster(1).cut);
    advance(1.0f);
    // The knife again over the cut plaster: every overlapping move repeats the removals.
    knifeOver(1, 20);
    tickAndSettle();
    EXPECT_FALSE(host->frozen);
    EXPECT_FALSE(plaster(1).baked->isVisible());
    EXPECT_TRUE(plaster(2).baked->isVisible()) << "the leg keeps its bake";

    tapOn(plaster(2).baked.get());
    ASSERT_EQ(designer()->plasterChoice(), 2);
    advance(1.5f);
    tickAndSettle();
    EXPECT_EQ(Crop_Bg_Belt2, nullptr);
}

TEST_F(DesignerSequenceTest, TheThirdScenesKnifeGoesOnCuttingUntilLifted) {
    start(PlasterDesignerConfig::phase3());
    openFirst(1);
    pickBottle(2);
    paintTop(1);
    tickAndSettle();
    tapOn(plaster(1).baked.get());
    advance(1.5f);
    designer()->EraserAction(nullptr);
    knifeOver(1, 80);
    EXPECT_TRUE(plaster(1).cut);
    EXPECT_EQ(host->bursts, 1);
    EXPECT_GE(host->cutAways.size(), 20u);
    designer()->EraserAction(nullptr); // a faded-out plaster: the eraser only sounds
    EXPECT_EQ(plaster(1).boardMask.get(), nullptr);
    tickAndSettle();
    EXPECT_FALSE(plaster(1).baked->isVisible());
    EXPECT_FALSE(host->frozen);
}

} // namespace
} // namespace designer_test
