// Each of the second scene's two plasters, baked by the designer's tick, covers the place it
// was baked on: the toe's cast and the shin's cast each within 1.25 times its place's width
// and height, lying over it (their pictures follow the limb's outline, so their boxes are the
// limb's).

#include "Phase2Fixture.hpp"

#include "../treatment/DrawnBounds.hpp"

#include "treatment/PlasterDesigner.hpp"

using namespace stagekit;

namespace phase2_test {
namespace {

using BakedPlaster = Phase2Fixture;

TEST_F(BakedPlaster, EachBakedPlasterCoversItsPlace) {
    start();
    tools().thumbPlasterReady = tools().legPlasterReady = 1;
    const struct {
        const char* name;
        int number;
        Sprite* place;
    } plasters[] = {{"thumb", 1, board().thumbPlaster}, {"leg", 2, board().legPlaster}};
    for (const auto& c : plasters) {
        SCOPED_TRACE(c.name);
        c.place->setVisible(true);
        tap(c.place->getPosition());
        ASSERT_TRUE(phase->designer->designerOpen());
        advance(1.6f);
        phase->designer->RightAction(nullptr);
        advance(1.6f);
        const Sprite* baked = phase->designer->plaster(c.number)->baked.get();
        ASSERT_TRUE(baked->isVisible());
        expectCoversItsPlace(baked, c.place);
    }
}

} // namespace
} // namespace phase2_test
