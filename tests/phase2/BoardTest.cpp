// The second treatment scene's board as its set-up leaves it: what is seen on the leg and the
// thumb, where the pieces stand and how they start, the drops' table, the rocking, and the leg
// layer's motions.

#include "Phase2Fixture.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <cmath>
#include <functional>

using namespace stagekit;

namespace phase2_test {
namespace {

using canvas::s;
using canvas::sx;
using canvas::sy;

class BoardTest : public Phase2Fixture {
protected:
    void SetUp() override {
        Phase2Fixture::SetUp();
        start();
    }
};

// A node far outside the window (its box cannot meet anything on screen).
bool outOfSight(const Node* n) {
    const Rect box = n->boundingBox();
    return !box.intersectsRect(Rect(0, 0, 320, 480));
}

TEST_F(BoardTest, AtRestOnlyTheInjuriesShow) {
    const Phase2Board& b = board();
    // Seen on the leg and the thumb, and in sight.
    std::vector<const Node*> shown = {
        b.legPicture,      b.redFinger,       b.fourNails,    b.thumbBlood,   b.pus,
        b.smallGerm[1],    b.smallGerm[3],    b.germBlast[1], b.germBlast[3], b.thumbNail,
        b.sprayScratch[2], b.sprayScratch[4], b.swelling,     b.cottonStain,  b.dirtMask};
    for (int k = 1; k <= 3; ++k) shown.push_back(b.creamMark[k]);
    for (int k = 0; k < 3; ++k) shown.push_back(b.bandageCut[k]);
    for (int k = 1; k <= 4; ++k) shown.push_back(b.nailHair[k]);
    for (const Node* n : shown) {
        EXPECT_TRUE(n->isVisible());
        EXPECT_FALSE(outOfSight(n));
        EXPECT_GT(n->getOpacity(), 0);
    }
    // Nothing of the tools, the drops, the band-aids, the injection or the plasters.
    std::vector<const Node*> hidden = {b.injectionWound,   b.injectionSpot, b.injectionHint,
                                       b.thumbPlaster,     b.legPlaster,    b.clockOverlay,
                                       b.clockFace,        b.clockHand,     b.hintIndicator,
                                       b.stitchesOnThumb,  b.toolPlateCopy, b.showerButtonCopy,
                                       b.bandageButtonCopy};
    for (int k = 0; k < 3; ++k) hidden.push_back(b.cutBandAid[k]);
    for (int i = 0; i < 50; ++i) hidden.push_back(b.waterDrop[i]);
    for (const Node* n : hidden) EXPECT_FALSE(n->isVisible());
    // The held tools, the squirts and the dishes wait out of sight or unseen.
    for (const Node* n :
         {b.heldIce, b.heldScissors, b.heldSpray, b.heldTube, b.heldCotton, b.heldShower,
          b.heldVacuum, b.heldBandAid, b.heldSyringe, b.heldGermKiller, b.heldKnife, b.heldBelt,
          b.dish, b.sideDish, b.plasterRoll, b.stitches})
        EXPECT_TRUE(outOfSight(n));
    EXPECT_EQ(b.pusSquirt[1]->getOpacity(), 0);
    EXPECT_EQ(b.pusSquirt[2]->getOpacity(), 0);
    // The cream's sprite stands on the first mark from the start, see-through.
    EXPECT_TRUE(b.tubeAnimation->isVisible());
    // The x-ray viewer's plate, window and bone wait out of sight.
    for (const Sprite* part :
         {phase->xray.xrayPlate(), phase->xray.xrayWindow(), phase->xray.xrayBone()})
        EXPECT_TRUE(outOfSight(part));
}

TEST_F(BoardTest, OnlyScratchesTwoAndFourAreInPlay) {
    const Phase2Board& b = board();
    for (int k = 1; k <= 6; ++k) {
        const bool inPlay = k == 2 || k == 4;
        EXPECT_EQ(b.sprayScratch[k]->getOpacity(), inPlay ? 255 : 0) << "scratch " << k;
        EXPECT_EQ(outOfSight(b.sprayScratch[k]), !inPlay) << "scratch " << k;
    }
    EXPECT_FLOAT_EQ(b.sprayScratch[4]->getRotation(), -30);
}

// What a piece stands in: the scene, the leg layer, or the leg's still layer (the skin and the
// injuries under the germs, which hold still while the leg sways).
enum class In { Scene, Leg, LegStill };

// Where the pieces stand and how they start.
struct Piece {
    const char* name;
    std::function<Node*(const Phase2Board&)> node;
    In in;
    Vec2 canvasAt;
    int z;
    float rotation = 0;
};

const Piece kPieces[] = {
    {"legPicture", [](const Phase2Board& b) { return b.legPicture; }, In::LegStill, {275, 460}, 14},
    {"pus", [](const Phase2Board& b) { return b.pus; }, In::Leg, {359, 869}, 14},
    {"germ 3", [](const Phase2Board& b) { return b.smallGerm[3]; }, In::Leg, {345, 850}, 15},
    {"cut 1", [](const Phase2Board& b) { return b.bandageCut[1]; }, In::LegStill, {249, 450}, 15},
    {"cut band-aid 2",
     [](const Phase2Board& b) { return b.cutBandAid[2]; },
     In::Leg,
     {337, 318},
     16,
     20},
    {"injection spot",
     [](const Phase2Board& b) { return b.injectionSpot; },
     In::LegStill,
     {500, 700},
     15},
    {"hair 1", [](const Phase2Board& b) { return b.nailHair[1]; }, In::Leg, {115, 550}, 15, -20},
    {"clipping 4",
     [](const Phase2Board& b) { return b.hairClipping[4]; },
     In::Scene,
     {255, 735},
     100},
    {"hair box 2", [](const Phase2Board& b) { return b.hairBox[2]; }, In::Leg, {151, 614}, 25},
    {"injection hint",
     [](const Phase2Board& b) { return b.injectionHint; },
     In::Leg,
     {400, 800},
     30,
     -45},
    {"thumb plaster", [](const Phase2Board& b) { return b.thumbPlaster; }, In::Leg, {344, 855}, 25},
    {"leg plaster", [](const Phase2Board& b) { return b.legPlaster; }, In::Leg, {316, 407}, 25},
    {"tube animation",
     [](const Phase2Board& b) { return b.tubeAnimation; },
     In::Leg,
     {372, 583},
     24},
    {"stitches", [](const Phase2Board& b) { return b.stitches; }, In::Scene, {1000, 844}, 24},
    {"stitches on thumb",
     [](const Phase2Board& b) { return b.stitchesOnThumb; },
     In::Leg,
     {337, 849},
     24},
    {"plaster roll",
     [](const Phase2Board& b) { return b.plasterRoll; },
     In::Scene,
     {-110, 300},
     40},
    {"roll target", [](const Phase2Board& b) { return b.rollTarget; }, In::Scene, {316, 407}, 40},
    {"clock hand", [](const Phase2Board& b) { return b.clockHand; }, In::Scene, {384, 460}, 30},
    {"held vacuum", [](const Phase2Board& b) { return b.heldVacuum; }, In::Leg, {1000, 10000}, 25},
};

TEST_F(BoardTest, PiecesStandWhereTheBoardPutsThem) {
    for (const Piece& piece : kPieces) {
        SCOPED_TRACE(piece.name);
        Node* n = piece.node(board());
        ASSERT_NE(n, nullptr);
        const Node* parent = piece.in == In::Scene ? static_cast<Node*>(phase)
                             : piece.in == In::Leg ? static_cast<Node*>(phase->legLayer)
                                                   : static_cast<Node*>(phase->legStill);
        EXPECT_EQ(n->getParent(), parent);
        const Vec2 p = canvasOf(n);
        EXPECT_NEAR(p.x, piece.canvasAt.x, 0.01f);
        EXPECT_NEAR(p.y, piece.canvasAt.y, 0.01f);
        EXPECT_EQ(n->getZOrder(), piece.z);
    }
}

TEST_F(BoardTest, ClippingsStartAtScaleZeroAndTheWoundCountsAtScaleS) {
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(board().hairClipping[k]->isVisible());
        EXPECT_EQ(board().hairClipping[k]->getScaleX(), 0);
    }
    EXPECT_FLOAT_EQ(board().injectionWound->getScaleX(), s);
}

// The board makes the nail hairs in three rows: the four hairs, then the four clippings, then
// the four hit boxes (each in order), and the injection hint after them.
TEST_F(BoardTest, TheHairsTheirClippingsAndTheirBoxesAreMadeRowByRow) {
    std::vector<std::uint64_t> made;
    for (const auto* row : {&board().nailHair, &board().hairClipping, &board().hairBox})
        for (int k = 1; k <= 4; ++k) made.push_back((*row)[k]->getOrderOfArrival());
    made.push_back(board().injectionHint->getOrderOfArrival());
    for (std::size_t i = 1; i < made.size(); ++i) EXPECT_LT(made[i - 1], made[i]) << i;
}

// The drips move them from there (relative moves), so this is right after the set-up.
TEST_F(Phase2Fixture, DropsStandAtTheirTablePlaces) {
    start({}, false);
    const Vec2 table[] = {{462, 594}, {469, 650}, {109, 685}, {295, 344}, {339, 195}};
    const int index[] = {0, 1, 49, 48, 37};
    for (int i = 0; i < 5; ++i) {
        const Vec2 p = canvasOf(board().waterDrop[index[i]]);
        EXPECT_NEAR(p.x, table[i].x, 0.01f) << index[i];
        EXPECT_NEAR(p.y, table[i].y, 0.01f) << index[i];
        EXPECT_EQ(board().dropState[index[i]], 1);
    }
}

TEST_F(BoardTest, StartLegMovementPutsARotatedLegBackFirst) {
    Layer* leg = phase->legLayer;
    leg->stopAllActions();
    leg->setRotation(7);
    leg->setPosition({leg->getPosition().x + 30, leg->getPosition().y});
    phase->START_LEG_MOVEMENT();
    EXPECT_EQ(leg->getRotation(), 0);
    EXPECT_EQ(leg->getPosition(), board().legHome);
    advance(1.5f);
    // The relative sway then swings it between 0 and -2 degrees.
    EXPECT_LT(leg->getRotation(), 0);
    EXPECT_GE(leg->getRotation(), -2.01f);
}

TEST_F(BoardTest, PluckerSoundOffOpensTheGateSquashesAndCries) {
    board().knifeSoundGate = 1;
    phase->Plucker_Sound_off(0);
    EXPECT_EQ(board().knifeSoundGate, 0);
    EXPECT_TRUE(playedFile("aaaa uuuuchhhh.m4a"));
    advance(0.3f);
    EXPECT_LT(phase->legLayer->getScaleY(), 1);
    advance(0.4f);
    EXPECT_NEAR(phase->legLayer->getScaleY(), 1, 0.011f);
}

// Two scenes built one after the other draw their own timings: with different random numbers
// the hairs swing at different speeds.
TEST_F(Phase2Fixture, TwoScenesRockDifferently) {
    start(std::vector<std::uint32_t>(300, 0), false);
    const float first = board().nailHair[1]->getRotation();
    advance(0.5f);
    const float firstLater = board().nailHair[1]->getRotation();
    start(std::vector<std::uint32_t>(300, 0xffffffffu), false);
    advance(0.5f);
    const float secondLater = board().nailHair[1]->getRotation();
    EXPECT_EQ(first, -20);
    EXPECT_NE(firstLater - first, secondLater - first);
}

} // namespace
} // namespace phase2_test
