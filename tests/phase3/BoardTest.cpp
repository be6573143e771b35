// The thumb board: one fixed layout (where each piece is, on which parent, at which z and
// whether it is seen from the first frame), the parked pieces, the nail picture, the two
// thorns and the wiggle timer picking one of them by the lowest bit of a draw.

#include "Phase3Fixture.hpp"

#include "kit/NUVTimer.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TextureCache.hpp"

using namespace stagekit;

namespace phase3_test {
namespace {

// What a piece stands in: the scene, the leg layer, or the leg's still layer (the skin, its
// dirt and the blood under the germs, which hold still while the hand sways).
enum class In { Scene, Leg, LegStill };

// One row of the layout table. The piece is held as a pointer to member because the table is built
// before any scene exists; each test applies it to the board of the scene it has just started.
struct PieceCase {
    const char* name;
    Sprite* Phase3Board::*piece;
    In in;
    // In the units canvasOf reports, compared within 0.05. The tubeAnimation row divides 200 and
    // 300 by canvas::sx and canvas::sy because its place is given in scaled points and has to be
    // turned back.
    Vec2 canvasAt;
    int z;
    // The piece's own visible flag, not whether it is in view: heldBelt is parked at y 10000 and
    // still counts as shown.
    bool shown;
};

// A change of place, parent, z or first visibility on the board needs the same change here. Names
// become test names, so they must be unique and hold just letters, digits and underscores.
const PieceCase kPieces[] = {
    {"shelf", &Phase3Board::shelf, In::Scene, {384, 150}, 14, true},
    {"hand", &Phase3Board::legPicture, In::LegStill, {302, 429}, 14, true},
    {"dirt", &Phase3Board::dirtMask, In::LegStill, {302, 429}, 14, true},
    {"toolPlate", &Phase3Board::toolPlate, In::Scene, {384, 60}, 20, true},
    {"dish", &Phase3Board::dish, In::Leg, {-130, 300}, 40, true},
    {"thumbBlood", &Phase3Board::thumbBlood, In::LegStill, {365, 783}, 14, true},
    {"cottonBlood", &Phase3Board::cottonBlood, In::LegStill, {389, 788}, 14, true},
    {"pus", &Phase3Board::pus, In::Leg, {401, 788}, 14, true},
    {"sprayTarget", &Phase3Board::sprayTarget, In::Leg, {392, 716}, 14, true},
    {"swelling", &Phase3Board::swelling, In::Leg, {472, 786}, 14, true},
    {"bandageCut", &Phase3Board::bandageCut, In::Leg, {403, 547}, 15, true},
    {"thumbBandAid", &Phase3Board::thumbBandAid, In::Leg, {403, 547}, 15, false},
    {"injectionWound", &Phase3Board::injectionWound, In::Leg, {350, 550}, 15, false},
    {"injectionSpot", &Phase3Board::injectionSpot, In::Leg, {450, 450}, 15, false},
    {"injectionHint", &Phase3Board::injectionHint, In::Leg, {350, 550}, 30, false},
    {"thumbPlaster", &Phase3Board::thumbPlaster, In::Leg, {388, 758}, 17, false},
    {"fingerRing", &Phase3Board::fingerRing, In::Leg, {424, 675}, 15, true},
    {"xraySpot", &Phase3Board::xraySpot, In::Scene, {407, 761}, 25, false},
    {"tubeAnimation",
     &Phase3Board::tubeAnimation,
     In::Leg,
     {200 / canvas::sx, 300 / canvas::sy},
     24,
     true},
    {"stitches", &Phase3Board::stitches, In::Scene, {1000, 844}, 24, true},
    {"stitchesOnThumb", &Phase3Board::stitchesOnThumb, In::Leg, {365, 767}, 25, false},
    {"hint", &Phase3Board::hintIndicator, In::Scene, {257, 487}, 40, false},
    {"heldBelt", &Phase3Board::heldBelt, In::Scene, {1000, 10000}, 25, true},
};

class PieceTest : public Phase3Fixture, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(PieceTest, StandsWhereTheBoardPutsIt) {
    const PieceCase& c = GetParam();
    start();
    // The member access binds tighter than the .* operator, so c.piece is read first and then
    // applied to this scene's board.
    const Sprite* piece = phase->board.*c.piece;
    ASSERT_NE(piece, nullptr);
    // The casts give the three arms of the conditional one common type.
    const Node* parent = c.in == In::Scene ? static_cast<Node*>(phase)
                         : c.in == In::Leg ? static_cast<Node*>(phase->legLayer)
                                           : static_cast<Node*>(phase->legStill);
    EXPECT_EQ(piece->getParent(), parent);
    EXPECT_NEAR(canvasOf(piece).x, c.canvasAt.x, 0.05f);
    EXPECT_NEAR(canvasOf(piece).y, c.canvasAt.y, 0.05f);
    EXPECT_EQ(piece->getZOrder(), c.z);
    EXPECT_EQ(piece->isVisible(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Pieces, PieceTest, ::testing::ValuesIn(kPieces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phase3Fixture, SmallGermsTwoOfThreeInPlayAndBigGermsIdleAtTheirHomes) {
    start();
    const Phase3Board& b = phase->board;
    EXPECT_NEAR(canvasOf(b.smallGerm[0]).x, 384, 0.05f);
    EXPECT_NEAR(canvasOf(b.smallGerm[1]).y, 10000, 0.05f) << "germ 1 stays parked";
    EXPECT_NEAR(canvasOf(b.smallGerm[2]).x, 369, 0.05f);
    for (int k = 0; k < 3; ++k) {
        // Compared exactly, since both sides are stored positions and no canvas conversion rounds
        // them.
        EXPECT_EQ(b.germBlast[k]->getPosition(), b.smallGermHome[k]);
        EXPECT_GT(b.smallGerm[k]->numberOfRunningActions(), 0u) << "rocking";
    }
    // The big germs turn and scale about these points. A germ let go before it pops must have the
    // same anchors again, while a popped one is anchored at its centre.
    EXPECT_EQ(b.bigGerm[0]->getAnchorPoint(), (Vec2{1, 0}));
    EXPECT_EQ(b.bigGerm[1]->getAnchorPoint(), (Vec2{0.4f, 0}));
    for (int k = 0; k < 2; ++k) {
        // The home must match the resting position: a grab measures its stretch from there, and a
        // germ let go early is put back there.
        EXPECT_EQ(b.bigGermHome[k], b.bigGerm[k]->getPosition());
        EXPECT_EQ(b.bigGerm[k]->numberOfRunningActions(), 3u) << "turns, pulse and frames";
    }
    EXPECT_EQ(b.layoutVariant, 1);
}

TEST_F(Phase3Fixture, NailOneStartsCutAndTheOtherNailsWhole) {
    start();
    auto* cache = TextureCache::getInstance();
    // This compares texture pointers, so it relies on the cache handing back the same object for
    // the same file name.
    EXPECT_EQ(phase->board.fingerNail[1]->getTexture(),
              cache->addImage("Leg3_Finger1Nail_Cut.png"));
    // Nails are numbered from 1, matching the file names: n = 3 expects Leg3_Finger3Nail.png.
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(phase->board.fingerNail[n]->getTexture(),
                  cache->addImage("Leg3_Finger" + std::to_string(n) + "Nail.png"));
}

TEST_F(Phase3Fixture, FiftyDropsHiddenRevealableAndDripping) {
    start();
    for (int k = 0; k < 50; ++k) {
        EXPECT_FALSE(phase->board.waterDrop[k]->isVisible());
        EXPECT_EQ(phase->board.dropState[k], 1);
        EXPECT_EQ(phase->board.waterDrop[k]->numberOfRunningActions(), 1u);
    }
    EXPECT_NEAR(canvasOf(phase->board.waterDrop[0]).x, 504, 0.05f);
    EXPECT_NEAR(canvasOf(phase->board.waterDrop[49]).y, 175, 0.05f);
}

TEST_F(Phase3Fixture, ThornsSitInTheirSkinBumps) {
    start();
    // Each thorn is expected 3 left of its bump and 7 above it, so thorn 0 belongs at 328, 707 and
    // thorn 1 at 482, 661.
    const Vec2 skins[2] = {{331, 700}, {485, 654}};
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(canvasOf(phase->board.thornSkin[k]).x, skins[k].x, 0.05f);
        EXPECT_NEAR(canvasOf(phase->board.thorn[k]).x, skins[k].x - 3, 0.05f);
        EXPECT_NEAR(canvasOf(phase->board.thorn[k]).y, skins[k].y + 7, 0.05f);
    }
}

struct WiggleCase {
    const char* name;
    // Just the lowest bit counts: 4 picks thorn 0 and 7 picks thorn 1.
    std::uint32_t draw;
    int pulledOut; // -1: none
    int gripped;   // -1: none
    // With -1 the comparison in the final loop matches neither thorn, so both must be still.
    int wiggles;   // -1: none
};

class WiggleTest : public Phase3Fixture, public ::testing::WithParamInterface<WiggleCase> {};

TEST_P(WiggleTest, TheLowestBitPicksTheThorn) {
    const WiggleCase& c = GetParam();
    start();
    // Timers stop before the wait, so no scheduled wiggle can start during it or use up the
    // scripted draw. The direct call below is then the one wiggle under test.
    NUVTimer::NUVUnscheduleAllSelectors(phase);
    // Gives a wiggle already under way time to end, as a still thorn must have no running action
    // at all.
    advance(0.6f);
    // State 2 marks a thorn as pulled out, which must keep it from wiggling.
    if (c.pulledOut >= 0) phase->board.thornState[c.pulledOut] = 2;
    if (c.gripped >= 0) phase->tools.thornHeld[c.gripped] = 1;
    scriptRandom({c.draw});
    phase->forkRotate(0);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(phase->board.thorn[k]->numberOfRunningActions(), k == c.wiggles ? 1u : 0u)
            << "thorn " << k;
}

// A picked thorn that cannot move is not replaced by the other: draw 0 picks thorn 0, and with
// that one pulled out thorn 1 stays still too.
INSTANTIATE_TEST_SUITE_P(Draws, WiggleTest,
                         ::testing::Values(WiggleCase{"even_picks_0", 4, -1, -1, 0},
                                           WiggleCase{"odd_picks_1", 7, -1, -1, 1},
                                           WiggleCase{"pulled_thorn_is_still", 1, 1, -1, -1},
                                           WiggleCase{"other_thorn_does_not_stand_in", 0, 0, -1,
                                                      -1},
                                           WiggleCase{"gripped_thorn_is_still", 2, -1, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phase3Fixture, PendingReactionIsAlwaysCleared) {
    start();
    // One scene serves all four moods, so each round also starts from the state the last one left.
    // Mood 2 is the one that plays this sound; 3333 shows that a large value is cleared as well.
    for (int mood : {1, 2, 10, 3333}) {
        phase->moodState = mood;
        // The play count adds up over the rounds, so it is read before the call and just the
        // difference is checked.
        const int gently = played("go gently.m4a");
        phase->Play_Sound_Effect();
        EXPECT_EQ(phase->moodState, 0);
        EXPECT_EQ(played("go gently.m4a") - gently, mood == 2 ? 1 : 0) << mood;
    }
}

} // namespace
} // namespace phase3_test
