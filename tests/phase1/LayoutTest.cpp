// The three layouts of the leg's injuries, each under scripted random numbers: the finger's
// bruise, the two spray scratches in play (the four others parked and unseen from the first
// frame), the injection wounds with their docking spots and hints, the swelling and the three
// thorns in their skin bumps.

#include "Phase1Fixture.hpp"

#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"
#include "stagekit/render/TextureCache.hpp"

using namespace stagekit;

namespace phase1_test {
namespace {

// What each layout puts where (canvas points).
struct Layout {
    Vec2 finger;
    int scratchA;
    Vec2 scratchAAt;
    int scratchB;
    Vec2 scratchBAt;
    Vec2 wound[3];
    Vec2 swelling;
    Vec2 skin[3];
};
const Layout kLayouts[3] = {
    {{278, 853},
     1,
     {266, 659},
     6,
     {341, 347},
     {{241, 302}, {310, 568}, {372, 595}},
     {364, 686},
     {{110, 765}, {195, 690}, {185, 335}}},
    {{187, 804},
     2,
     {390, 440},
     4,
     {256, 605},
     {{364, 686}, {366, 305}, {372, 595}},
     {241, 290},
     {{71, 681}, {195, 690}, {185, 335}}},
    {{122, 723},
     1,
     {360, 331},
     6,
     {247, 863},
     {{286, 579}, {216, 273}, {363, 660}},
     {180, 445},
     {{152, 811}, {358, 681}, {240, 625}}},
};

struct LayoutCase {
    std::uint32_t draw; // the third number of the set-up (after the pulse's two pauses)
    int layout;         // its remainder by 3, plus 1
};

class LayoutTest : public Phase1Fixture, public ::testing::WithParamInterface<LayoutCase> {};

void expectAt(const Node* node, Vec2 canvasPoint, const std::string& what) {
    EXPECT_NEAR(canvasOf(node).x, canvasPoint.x, 0.01f) << what;
    EXPECT_NEAR(canvasOf(node).y, canvasPoint.y, 0.01f) << what;
}

TEST_P(LayoutTest, PlacesTheLayoutsInjuries) {
    const LayoutCase& lc = GetParam();
    start({0, 0, lc.draw});
    const Phase1Board& b = phase->board;
    ASSERT_EQ(b.layoutVariant, lc.layout);
    const Layout& c = kLayouts[lc.layout - 1];

    Texture2D* finger =
        TextureCache::getInstance()->addImage("Finger" + std::to_string(lc.layout) + ".png");
    EXPECT_EQ(b.fingerInjury->getTexture(), finger) << "the layout's own bruise";
    expectAt(b.fingerInjury, c.finger, "finger");

    int seen = 0;
    for (int k = 1; k <= 6; ++k) {
        const Sprite* scratch = b.sprayScratch[k];
        const std::string what = "scratch " + std::to_string(k);
        if (k == c.scratchA || k == c.scratchB) {
            expectAt(scratch, k == c.scratchA ? c.scratchAAt : c.scratchBAt, what);
            EXPECT_EQ(scratch->getOpacity(), 255) << what;
            ++seen;
        } else {
            expectAt(scratch, {1000, 10000}, what);
            EXPECT_EQ(scratch->getOpacity(), 0) << what << " counts as already clean";
        }
    }
    EXPECT_EQ(seen, 2);

    for (int k = 1; k <= 3; ++k) {
        const std::string what = "wound " + std::to_string(k);
        expectAt(b.injectionWound[k], c.wound[k - 1], what);
        expectAt(b.injectionSpot[k], c.wound[k - 1] + Vec2{100, -100}, what + "'s spot");
        expectAt(b.injectionHint[k], c.wound[k - 1], what + "'s hint");
        EXPECT_FALSE(b.injectionHint[k]->isVisible()) << what;
    }
    expectAt(b.swelling, c.swelling, "swelling");
    for (int k = 0; k < 3; ++k) {
        const std::string what = "thorn " + std::to_string(k);
        expectAt(b.thornSkin[k], c.skin[k], what + "'s skin");
        expectAt(b.thorn[k], c.skin[k] + Vec2{-3, 7}, what);
        EXPECT_EQ(b.thorn[k]->getAnchorPoint(), (Vec2{0.6f, 0})) << what;
        EXPECT_EQ(b.thorn[k]->getZOrder(), 20) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest,
                         ::testing::Values(LayoutCase{0, 1}, LayoutCase{1, 2}, LayoutCase{2, 3},
                                           LayoutCase{4, 2}, LayoutCase{4294967295u, 1}));

TEST_F(Phase1Fixture, SecondLayoutPutsTheFirstWoundWhereTheFirstLayoutsSwellingIs) {
    start({0, 0, 1});
    expectAt(phase->board.injectionWound[1], {364, 686}, "wound 1");
}

} // namespace
} // namespace phase1_test
