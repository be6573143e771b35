// The third scene's thumb plaster, baked by the designer's tick, covers the place it was baked
// on: within 1.25 times the place's width and height, lying over it (both pictures follow the
// thumb's outline).

#include "Phase3Fixture.hpp"

#include "../treatment/DrawnBounds.hpp"

#include "treatment/PlasterDesigner.hpp"

using namespace stagekit;

namespace phase3_test {
namespace {

using BakedPlaster = Phase3Fixture;

TEST_F(BakedPlaster, TheBakedPlasterCoversItsPlace) {
    start();
    advance(1.1f);
    phase->tools.plasterTapAllowed = 1;
    phase->board.thumbPlaster->setVisible(true);
    tap(phase->board.thumbPlaster->getPosition());
    ASSERT_TRUE(phase->designerOpen());
    advance(1.6f);
    phase->designer->RightAction(nullptr);
    advance(1.6f);
    const Sprite* baked = phase->designer->plaster(1)->baked.get();
    ASSERT_TRUE(baked->isVisible());
    expectCoversItsPlace(baked, phase->board.thumbPlaster);
}

} // namespace
} // namespace phase3_test
