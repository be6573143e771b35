// The third scene's thumb plaster, baked by the designer's tick, covers the place it was baked
// on: within 1.25 times the place's width and height, lying over it (both pictures follow the
// thumb's outline).

#include "ThumbPlasterBoard.hpp"

#include "../treatment/DrawnBounds.hpp"

using namespace stagekit;

namespace phase3_test {
namespace {

using BakedPlaster = ThumbPlasterBoard<Phase3Fixture>;

TEST_F(BakedPlaster, TheBakedPlasterCoversItsPlace) {
    openThumbBoard();
    phase->designer->RightAction(nullptr);
    advance(1.6f);
    const Sprite* baked = phase->designer->plaster(1)->baked.get();
    ASSERT_TRUE(baked->isVisible());
    expectCoversItsPlace(baked, phase->board.thumbPlaster);
}

} // namespace
} // namespace phase3_test
