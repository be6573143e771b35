// The first treatment scene as its set-up leaves it: the draw order of the scene's and the leg
// layer's children (equal z draw in creation order), and where each piece stands, how it is
// scaled and turned, whether it is seen and whether it takes touches.

#include "Phase1Fixture.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/StillLayer.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <optional>

using namespace stagekit;

namespace phase1_test {
namespace {

using canvas::s;
using canvas::sx;
using canvas::sy;

// Every test here starts from a scene of its own, because GoogleTest builds a new fixture for each
// one. None of them advances time after start(), so they see the state before the freeze ends and
// before the tray buttons have risen.
class SetUpTest : public Phase1Fixture {
protected:
    // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand, and
    // before start(), in the same order as in ToolFixture. start() gets no scripted numbers here,
    // unlike in the layout, pulse and tool tests.
    void SetUp() override {
        Phase1Fixture::SetUp();
        start();
    }
};

// Returns borrowed pointers in the order getChildren() holds them, which the tests take as the
// draw order. The parent goes on owning the children, and it must not be null. Comparing two such
// vectors compares identity, count and order at once.
std::vector<Node*> childrenOf(const Node* parent) {
    std::vector<Node*> nodes;
    for (const auto& child : parent->getChildren()) nodes.push_back(child.get());
    return nodes;
}

TEST_F(SetUpTest, SceneChildrenDrawInZAndCreationOrder) {
    const Phase1Board& b = phase->board;
    // The background stands in the room, the still layer at the bottom.
    ASSERT_EQ(phase->background->getParent(), phase->room);
    EXPECT_EQ(childrenOf(phase->room), std::vector<Node*>{phase->background});
    // The list climbs in z: the room first, the rig's two layers at 2, shelf, plate and pants at
    // 15, then the leg layer and the tray at 20. The leg layer stands before the arrows and
    // buttons of equal z, so it has to be created before them.
    std::vector<Node*> expected = {phase->room,
                                   phase->patientRig()->bodyLayer(),
                                   phase->patientRig()->faceLayer(),
                                   b.shelf,
                                   b.toolPlate,
                                   b.scenePants,
                                   phase->legLayer,
                                   phase->tray.nextArrow.menu,
                                   phase->tray.prevArrow.menu};
    // The scene's child is each button's menu, not the item inside it. The buttons share z 20 with
    // the arrows and follow them in tray order.
    for (std::size_t i = 0; i < phase->tray.size(); ++i)
        expected.push_back(phase->tray.at(i).button.menu);
    expected.push_back(b.germKillerParticle); // z 24
    // The element type is spelled out because a bare braced list in a range-for must deduce a
    // single type, and these members are pointers to different node classes. All of them share z
    // 25, so their order here is purely creation order; a new piece goes where the set-up creates
    // it.
    for (Node* n :
         std::initializer_list<Node*>{b.pluckerOnScene, b.carriedThorn,  b.pluckerOverlayOnScene,
                                      b.pluckerTip,     b.heldShower,    b.showerBox,
                                      b.showerSpray,    b.vacuumNozzle,  b.vacuumBox,
                                      b.vacuumParticle, b.heldSyringe,   b.syringeBarrel,
                                      b.syringePlunger, b.syringeTip,    b.plungerBox,
                                      b.stoneFoam,      b.heldStone,     b.heldIce,
                                      b.heldSpray,      b.sprayBox,      b.sprayParticle,
                                      b.heldGermKiller, b.germKillerBox, b.heldNeedle,
                                      b.heldCotton,     b.cottonBox,     b.cottonRed,
                                      b.heldScissors,   b.scissorsBox,   b.heldBandAid,
                                      b.hintIndicator})
        expected.push_back(n);                                                        // z 25
    for (Node* n : {b.clockOverlay, b.clockFace, b.clockHand}) expected.push_back(n); // z 30
    expected.push_back(phase->menuButton.menu);                                       // z 100
    expected.push_back(phase->nextButton.menu);
    // The vectors must match in full, so an extra child fails the test just as a missing or
    // swapped one does.
    EXPECT_EQ(childrenOf(phase), expected);
}

TEST_F(SetUpTest, LegLayerChildrenDrawInZAndCreationOrder) {
    const Phase1Board& b = phase->board;
    // The skin and the injuries under the germs hold still while the leg sways: they stand in
    // the leg's still layer, first of the leg layer's children at z 15.
    std::vector<Node*> still = {b.legPants, b.smallLeg, b.fingerInjury, b.bottomInjury};
    // Wounds and spots exist for k up to 3 only and are interleaved with the scratches: scratch 1,
    // wound 1, spot 1, scratch 2 and so on to spot 3, then scratches 4, 5 and 6. That makes 12
    // entries, and 18 children in the still layer altogether.
    for (int k = 1; k <= 6; ++k) {
        still.push_back(b.sprayScratch[k]);
        if (k <= 3) {
            still.push_back(b.injectionWound[k]);
            still.push_back(b.injectionSpot[k]);
        }
    }
    still.push_back(b.swelling);
    still.push_back(b.smallCut);
    // This has to be an ASSERT, since the next lines dereference the pointer.
    ASSERT_NE(phase->legStill, nullptr);
    EXPECT_EQ(phase->legStill->getZOrder(), 15);
    EXPECT_EQ(childrenOf(phase->legStill), still);
    // From here z counts among the leg layer's own children only. The dish at z 40 is therefore
    // above everything else on the leg but has no rank against the scene's pieces, whose order is
    // set by the leg layer's own z of 20.
    std::vector<Node*> expected = {phase->legStill};
    // Each blast comes right after its germ and so draws over it, but the next germ draws over
    // that blast.
    for (int k = 1; k <= 3; ++k) {
        expected.push_back(b.smallGerm[k]);
        expected.push_back(b.germBlast[k]);
    }
    // The casts give the braced list one element type, Node*, which the range-for needs in order
    // to deduce it.
    for (Node* n : {static_cast<Node*>(b.dirtMask), static_cast<Node*>(b.cutBlood[1]),
                    static_cast<Node*>(b.cutBlood[2])})
        expected.push_back(n);
    for (int i = 1; i <= 9; ++i) {
        expected.push_back(b.smallThread[i]);
        expected.push_back(b.threadBox[i]);
    }
    expected.push_back(b.cutBandAid);
    // The drops are taken from index 0, while the germs, threads, wounds and scratches are
    // numbered from 1.
    for (Sprite* drop : b.waterDrop) expected.push_back(drop); // z 15 ends
    for (Node* n :
         {b.toolPlateCopy, b.pluckerButtonCopy, b.showerButtonCopy, b.injectionButtonCopy})
        expected.push_back(n); // z 20
    // The thorns count from 0 too. Each skin is created before its thorn, so the thorn draws on
    // top of it.
    for (int k = 0; k < 3; ++k) {
        expected.push_back(b.thornSkin[k]);
        expected.push_back(b.thorn[k]);
    }
    for (Node* n : {b.pluckerOnLeg, b.pluckerOverlayOnLeg, b.heldVacuum})
        expected.push_back(n);                                           // z 25
    for (int k = 1; k <= 3; ++k) expected.push_back(b.injectionHint[k]); // z 30
    expected.push_back(b.dish);                                          // z 40
    expected.push_back(b.dropZone);
    EXPECT_EQ(childrenOf(phase->legLayer), expected);
}

// One piece as the set-up leaves it; unset fields are not checked.
struct Piece {
    const char* name;
    Node* node;
    int z;
    // The empty defaults let a row stop early, and {} skips a field in the middle. A plain 0 or
    // false is a value and is checked: {"germ 1", ..., axes, {}, true} leaves the rotation alone,
    // whereas {"leg", ..., axes, 0, true} demands a rotation of 0.
    std::optional<Vec2> canvasAt = {};
    std::optional<Vec2> scale = {};
    std::optional<float> rotation = {};
    // This is the node's own visible flag, not whether it lies inside the window: a held tool
    // parked at y 10000 still has true here.
    std::optional<bool> shown = {};
    std::optional<int> opacity = {};
    std::optional<Vec2> anchor = {};
};

// The trace puts the piece's name into every failure below. A failed ASSERT leaves only this
// function, so the caller's loop still checks the remaining pieces; it also requires the return
// type to stay void.
void expectPiece(const Piece& p) {
    SCOPED_TRACE(p.name);
    ASSERT_NE(p.node, nullptr);
    EXPECT_EQ(p.node->getZOrder(), p.z);
    // Positions are compared in canvas units through canvasOf, while scales are compared as the
    // node stores them, hence the factors s, sx and sy in the tables.
    if (p.canvasAt) {
        EXPECT_NEAR(canvasOf(p.node).x, p.canvasAt->x, 0.01f);
        EXPECT_NEAR(canvasOf(p.node).y, p.canvasAt->y, 0.01f);
    }
    if (p.scale) {
        EXPECT_NEAR(p.node->getScaleX(), p.scale->x, 1e-5f);
        EXPECT_NEAR(p.node->getScaleY(), p.scale->y, 1e-5f);
    }
    if (p.rotation) {
        EXPECT_FLOAT_EQ(p.node->getRotation(), *p.rotation);
    }
    if (p.shown) {
        EXPECT_EQ(p.node->isVisible(), *p.shown);
    }
    if (p.opacity) {
        EXPECT_EQ(p.node->getOpacity(), *p.opacity);
    }
    if (p.anchor) {
        EXPECT_EQ(p.node->getAnchorPoint(), *p.anchor);
    }
}

TEST_F(SetUpTest, HeadsUpRowAndLayers) {
    const Vec2 axes{sx, sy};
    // Dividing by sx and sy turns a parking place given in design units into canvas units. Floats
    // near 1e8 lie 8 apart, so expectPiece's tolerance of 0.01 accepts only the identical value
    // there.
    const Piece pieces[] = {
        {"background", phase->background, 0, Vec2{384, 512}, axes},
        // Parked far away by the set-up's freeze until the first unfreeze.
        {"menu button's menu", phase->menuButton.menu, 100, Vec2{1e8f / sx, 1e8f / sy}},
        {"menu button", phase->menuButton.item, 0, {}, Vec2{sx, 0.8f * sy}},
        {"Next button's menu", phase->nextButton.menu, 100, Vec2{250, 850}, {}, {}, false},
        {"body layer", phase->patientRig()->bodyLayer(), 2, {}, Vec2{1, 1}},
        {"face layer", phase->patientRig()->faceLayer(), 2},
        {"leg layer", phase->legLayer, 20, Vec2{0, 0}, Vec2{1, 1}},
    };
    for (const Piece& p : pieces) expectPiece(p);
    EXPECT_EQ(phase->menuButton.item->getTag(), 1001);
    for (Node* layer : {static_cast<Node*>(phase->patientRig()->bodyLayer()),
                        static_cast<Node*>(phase->patientRig()->faceLayer()),
                        static_cast<Node*>(phase->legLayer)}) {
        EXPECT_EQ(layer->getAnchorPoint(), (Vec2{0.5f, 0}));
        EXPECT_EQ(layer->getContentSize(), (Size{320, 480}));
    }
    // Touch is a separate switch from visibility, and Piece has no field for it, so the hidden
    // Next button needs this check of its own.
    EXPECT_FALSE(phase->nextButton.menu->isTouchEnabled()) << "deaf until the first unfreeze";
    EXPECT_EQ(phase->moodState, 0);
    EXPECT_EQ(phase->popupOpen, 0);
    EXPECT_EQ(phase->toolPage, 1);
}

TEST_F(SetUpTest, TrayWaitsBelowTheWindowFrozenWithItsArrows) {
    struct Row {
        int page;
        Vec2 slot;
        Vec2 scale;
        int opacity;
    };
    // The rows follow the tray order, so the row index is the button index, and the slots repeat
    // those of kSlots in ToolFixture.hpp. Buttons 8, 9 and 11 start dimmed at opacity 100.
    const Row rows[] = {
        {1, {90, 80}, {sx, sy}, 255},
        {1, {210, 80}, {sx, sy}, 255},
        {1, {330, 80}, {0.9f * sx, 0.9f * sy}, 255},
        {1, {490, 85}, {0.9f * s, 0.9f * s}, 255},
        {1, {600, 60}, {0.9f * s, 0.9f * s}, 255},
        {2, {115, 50}, {0.9f * s, 0.9f * s}, 255},
        {2, {220, 80}, {0.9f * s, 0.9f * s}, 255},
        {2, {360, 80}, {0.9f * s, 0.9f * s}, 255},
        {2, {510, 65}, {0.9f * s, 0.9f * s}, 100},
        {2, {650, 50}, {0.9f * s, 0.9f * s}, 100},
        {3, {200, 75}, {s, s}, 255},
        {3, {525, 80}, {s, s}, 100},
    };
    // Equal sizes are asserted first so that the loop neither asks the tray for a button it lacks
    // nor leaves an added one unchecked.
    ASSERT_EQ(phase->tray.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("tray button " + std::to_string(i));
        const ItemMenu& b = phase->tray.at(i).button;
        EXPECT_EQ(b.menu->getZOrder(), 20);
        // Created below the slot; the page-1 buttons' rise starts with the next frame.
        EXPECT_NEAR(canvasOf(b.menu).x, rows[i].slot.x, 0.01f);
        // The waiting place mirrors the slot across the window's bottom edge: button 3, with slot
        // y 85, waits at -85 and later has 170 units to climb.
        EXPECT_NEAR(canvasOf(b.menu).y, -rows[i].slot.y, 0.01f);
        EXPECT_NEAR(b.item->getScaleX(), rows[i].scale.x, 1e-5f);
        EXPECT_NEAR(b.item->getScaleY(), rows[i].scale.y, 1e-5f);
        EXPECT_EQ(b.item->getOpacity(), rows[i].opacity);
        EXPECT_FALSE(b.menu->isEnabled()) << "the set-up's rise freezes the tray";
        EXPECT_TRUE(b.menu->isVisible());
        // This checks only that the button has a slot on that page, not the coordinates stored in
        // it.
        EXPECT_NE(phase->tray.slotOn(i, rows[i].page), nullptr);
    }
    // Place and visibility belong to an arrow's menu, scale and opacity to its item. Showing the
    // back arrow's menu is thus not enough to make the arrow seen while its item is at opacity 0.
    const Piece arrows[] = {
        {"next arrow's menu", phase->tray.nextArrow.menu, 20, Vec2{650, 210}, {}, {}, false},
        {"next arrow", phase->tray.nextArrow.item, 0, {}, Vec2{0.8f * s, 0.8f * s}, {}, {}, 100},
        {"back arrow's menu", phase->tray.prevArrow.menu, 20, Vec2{110, 210}, {}, {}, false},
        {"back arrow", phase->tray.prevArrow.item, 0, {}, Vec2{0.8f * s, 0.8f * s}, {}, {}, 0},
    };
    for (const Piece& p : arrows) expectPiece(p);
    EXPECT_FALSE(phase->tray.nextArrow.menu->isEnabled());
    EXPECT_FALSE(phase->tray.prevArrow.menu->isEnabled());
}

TEST_F(SetUpTest, BoardPiecesOfTheFirstLayout) {
    // The unscripted draws give layout 3 here; the layout-bound pieces are the layout test's.
    const Phase1Board& b = phase->board;
    // Most pieces are scaled per axis by sx and sy; those with mean take the same factor s both
    // ways and keep their picture's proportions.
    const Vec2 axes{sx, sy};
    const Vec2 mean{s, s};
    // This place is in canvas units. Rows with 10000 / sx and 10000 / sy stand for 10000 design
    // units instead, so the two kinds of parking must not be merged.
    const Vec2 parked{1000, 10000};
    // Related rows have to move together: a blast sits exactly on its germ, and a thread box 5
    // units above its thread, as 531 and 536 for number 1. The swelling has no position here
    // because it depends on the layout.
    const Piece pieces[] = {
        {"shelf", b.shelf, 15, Vec2{384, 150}, axes, 0, true},
        {"tool plate", b.toolPlate, 15, Vec2{384, 60}, axes, 0, true},
        {"pants on the leg", b.legPants, 15, Vec2{536, 375}, axes, -4.5f, true},
        {"pants on the scene", b.scenePants, 15, Vec2{536, 375}, axes, -4.5f, true},
        {"leg", b.smallLeg, 15, Vec2{275, 525}, axes, 0, true},
        {"dish", b.dish, 40, Vec2{-130, 300}, axes, 0, true},
        {"drop zone", b.dropZone, 40, Vec2{10000 / sx, 10000 / sy}, axes, 0, false},
        {"tool plate copy", b.toolPlateCopy, 20, Vec2{384, 60}, axes, 0, false},
        {"plucker button copy", b.pluckerButtonCopy, 20, Vec2{90, 80}, Vec2{0.9f * sx, 0.9f * sy},
         0, false},
        {"shower button copy", b.showerButtonCopy, 20, Vec2{200, 80}, Vec2{0.9f * sx, 0.9f * sy}, 0,
         false},
        {"injection button copy", b.injectionButtonCopy, 20, Vec2{470, 85},
         Vec2{0.9f * sx, 0.9f * sy}, 0, false},
        {"foot-stone injury", b.bottomInjury, 15, Vec2{280, 204}, axes, 0, true},
        {"swelling", b.swelling, 15, {}, mean, 0, true},
        {"cut", b.smallCut, 15, Vec2{296, 441}, axes, 0, true},
        {"germ 1", b.smallGerm[1], 15, Vec2{308, 472}, axes, {}, true},
        {"germ 2", b.smallGerm[2], 15, Vec2{281, 407}, axes, {}, true},
        {"germ 3", b.smallGerm[3], 15, Vec2{295, 444}, axes, {}, true},
        {"blast 1", b.germBlast[1], 15, Vec2{308, 472}, axes, 0, true},
        {"blast 3", b.germBlast[3], 15, Vec2{295, 444}, axes, 0, true},
        {"dirt", b.dirtMask, 15, Vec2{257, 487}, axes, 0, true},
        {"blood 1", b.cutBlood[1], 15, Vec2{282, 367}, axes, 0, false},
        {"blood 2", b.cutBlood[2], 15, Vec2{311, 428}, axes, 0, false},
        {"thread 1", b.smallThread[1], 15, Vec2{323, 531}, axes, 0, false},
        {"thread 9", b.smallThread[9], 15, Vec2{265, 359}, axes, 0, false},
        {"thread box 1", b.threadBox[1], 15, Vec2{323, 536}, axes, 0, false},
        {"thread box 9", b.threadBox[9], 15, Vec2{265, 364}, axes, 0, false},
        {"band-aid on the cut", b.cutBandAid, 15, Vec2{296, 441}, Vec2{1.25f * sx, 1.25f * sy}, 20,
         false},
        {"plucker on the leg", b.pluckerOnLeg, 25, parked, axes, 0, true},
        {"plucker tip", b.pluckerTip, 25, parked, mean, 0, false},
        {"shower", b.heldShower, 25, parked, axes, 0, true, {}, Vec2{0.55f, 0.9f}},
        {"shower box", b.showerBox, 25, parked, axes, 60, false, {}, Vec2{0, 0.5f}},
        {"shower spray", b.showerSpray, 25, Vec2{10000 / sx, 10000 / sy}, axes, -32},
        {"vacuum", b.heldVacuum, 25, parked, axes, 0, true, {}, Vec2{0.85f, 0.85f}},
        {"syringe barrel",
         b.syringeBarrel,
         25,
         Vec2{10000, 10000},
         axes,
         -45,
         true,
         {},
         Vec2{0.5f, 1}},
        {"plunger box",
         b.plungerBox,
         25,
         Vec2{10000, 10000},
         Vec2{1.5f * sx, 1.5f * sy},
         -45,
         false,
         {},
         Vec2{0.5f, 0}},
        {"foot stone", b.heldStone, 25, parked, mean, 0, true},
        {"spray box", b.sprayBox, 25, parked, Vec2{3 * sx, sy}, 20, false},
        {"germ-killer spray", b.germKillerParticle, 24, Vec2{10000, 10000}, axes, 107},
        {"needle", b.heldNeedle, 25, parked, axes, 0, true, {}, Vec2{0.5f, 0.45f}},
        {"red cotton", b.cottonRed, 25, parked, axes, 0, true, 0},
        {"scissors", b.heldScissors, 25, parked, axes, 0, true, {}, Vec2{0.7f, 0.67f}},
        {"scissors box", b.scissorsBox, 25, parked, Vec2{3 * sx, sy}, 30, false},
        {"band-aid in the hand", b.heldBandAid, 25, Vec2{10000 / sx, 10000 / sy}, axes, 0, true},
        {"clock veil", b.clockOverlay, 30, Vec2{384, 512}, Vec2{sx, 3 * sy}, 0, false},
        {"clock", b.clockFace, 30, Vec2{384, 512}, mean, 0, false},
        {"clock hand", b.clockHand, 30, Vec2{384, 460}, mean, 0, false, {}, Vec2{0.5f, 0.13f}},
        {"hint", b.hintIndicator, 25, Vec2{257, 487}, axes, 0, false},
    };
    for (const Piece& p : pieces) expectPiece(p);
    // Flipping and particle activity have no field in Piece, so they are checked apart from the
    // table.
    EXPECT_TRUE(b.swelling->isFlipX());
    EXPECT_FALSE(b.sprayParticle->isActive()) << "the spray's mist is stopped at once";
    // The shower's spray already runs although it is parked far outside the window.
    EXPECT_TRUE(b.showerSpray->isActive());
}

TEST_F(SetUpTest, NoWaterDropIsSeenBeforeTheShower) {
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE("drop " + std::to_string(i));
        const Sprite* drop = phase->board.waterDrop[i];
        EXPECT_FALSE(drop->isVisible());
        // State 1 alone does not mean that a drop can be seen: the drops hold it while still
        // hidden, and the vacuum counts only those the shower has revealed. A sucked-up drop goes
        // to 2.
        EXPECT_EQ(phase->board.dropState[i], 1);
        EXPECT_EQ(drop->getZOrder(), 15);
        // The drip action is attached even while the drop is hidden, and exactly one may run.
        EXPECT_EQ(drop->numberOfRunningActions(), 1u) << "its drip";
    }
    // Only the first and the last drop's places are pinned; the 48 between them are not checked
    // for position.
    EXPECT_NEAR(canvasOf(phase->board.waterDrop[0]).x, 331, 0.01f);
    EXPECT_NEAR(canvasOf(phase->board.waterDrop[0]).y, 613, 0.01f);
    EXPECT_NEAR(canvasOf(phase->board.waterDrop[49]).x, 188, 0.01f);
    EXPECT_NEAR(canvasOf(phase->board.waterDrop[49]).y, 500, 0.01f);
}

TEST_F(SetUpTest, RegistersTheBridgeAndHidesTheHomePopup) {
    // The call is already in the log because start() ran in SetUp. Asking for exactly one also
    // catches a set-up that makes it twice.
    EXPECT_EQ(std::count(javaCalls.begin(), javaCalls.end(), "Mendora2.mainScreenFalse"), 1);
}

} // namespace
} // namespace phase1_test
