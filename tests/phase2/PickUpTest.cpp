// The second treatment scene's pick-ups and put-back: which tools a touch picks up in which
// state (the gates), what a pick-up freezes and shows, and how Reset_Flag puts the held tools
// back in the scene's order (which is audible: each tool stops its own sounds).

#include "Phase2Fixture.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"

#include <functional>

using namespace stagekit;
using Op = stagekit::RecordingAudioBackend::Op;

namespace phase2_test {
namespace {

using P2 = Limbwick_Phase2;

// SetUp ends with a settled start(), so a test begins with the rise over, the frame free and the
// marks taken. The table-driven tests call start() again for each row, which builds a new scene
// and keeps one row's flags out of the next.
class PickUpTest : public Phase2Fixture {
protected:
    void SetUp() override {
        Phase2Fixture::SetUp();
        start();
    }
};

// One row of the gate table: before() prepares the scene, touch() tries the pick, and the flag
// behind held is then read to see whether it succeeded.
struct Gate {
    const char* name;
    // Puts the scene in the moment before the touch.
    std::function<void(Phase2Probe&)> before;
    // The touch: a tray callback or a pick from the board; true when it picked.
    std::function<void(Phase2Probe&)> touch;
    // The flag that is set while the tool is held.
    Phase2Tools::Flag Phase2Tools::*held;
    // Also decides the expected sound: the button click must be heard exactly when the tool is
    // picked.
    bool picks;
    // A board pick-up that leaves the frame as it is.
    bool freezes = true;
};

// Turns a tray callback into a function of the probe, so tray buttons and board picks fit the same
// touch field. The null is the sender argument.
auto tray(void (P2::*callback)(Object*)) {
    return [callback](Phase2Probe& p) { (p.*callback)(nullptr); };
}
void nothing(Phase2Probe&) {}
// Sets only the page number, without paging, so the tray buttons stay where page 1 has them. That
// is enough for the tube's gate, which differs between pages 1 and 3.
void page3(Phase2Probe& p) {
    p.toolPage = 3;
}
// The belt needs both flags; the row with the thumb creamed but not stitched shows that one alone
// is refused.
void thumbReady(Phase2Probe& p) {
    p.tools.thumbCreamed = 1;
    p.tools.stitchesPlaced = 1;
}
// The touch is placed at the sprite's own position, wherever it is at that moment, so no row has
// to bring the stitches or the roll in first.
auto Stitches_Began = [](Phase2Probe& p) { p.Stitches_Began(p.board.stitches->getPosition()); };
auto Roll_Began = [](Phase2Probe& p) { p.Roll_Began(p.board.plasterRoll->getPosition()); };

// Callbacks are called directly, so tools of later pages, such as the shower and the knife, are
// picked here while the scene is still on page 1. Where a tool has several rows, they differ by
// the condition under test.
const Gate kGates[] = {
    {"ice", nothing, tray(&P2::BTN_IceAction), &Phase2Tools::iceHeld, true},
    {"scissors", nothing, tray(&P2::BTN_SisscerAction), &Phase2Tools::scissorsHeld, true},
    {"tube on page 1", nothing, tray(&P2::BTN_TubeAction), &Phase2Tools::tubeHeld, true},
    {"tube on page 3 before the knife", page3, tray(&P2::BTN_TubeAction), &Phase2Tools::tubeHeld,
     false},
    {"tube on page 3 after the knife",
     [](Phase2Probe& p) {
         // Same page as the refused row above; only knifeDone differs, so the pair ties the
         // refusal to the knife.
         page3(p);
         p.tools.knifeDone = 1;
     },
     tray(&P2::BTN_TubeAction), &Phase2Tools::tubeHeld, true},
    {"spray", nothing, tray(&P2::BTN_SprayAction), &Phase2Tools::sprayHeld, true},
    {"cotton", nothing, tray(&P2::BTN_CottonAction), &Phase2Tools::cottonHeld, true},
    {"shower", nothing, tray(&P2::BTN_ShowerAction), &Phase2Tools::showerHeld, true},
    {"vacuum", nothing, tray(&P2::BTN_VaccumAction), &Phase2Tools::vacuumHeld, true},
    {"bandage", nothing, tray(&P2::BTN_BandageAction), &Phase2Tools::bandAidHeld, true},
    {"bandage with every cut healed",
     [](Phase2Probe& p) {
         // Hiding all three cuts leaves the band-aid nothing to cover, yet it must still be picked
         // up.
         for (int k = 0; k < 3; ++k) p.board.bandageCut[k]->setVisible(false);
     },
     tray(&P2::BTN_BandageAction), &Phase2Tools::bandAidHeld, true},
    {"injection", nothing, tray(&P2::BTN_InjectionAction), &Phase2Tools::injectionHeld, true},
    {"germ killer", nothing, tray(&P2::BTN_GermKillerAction), &Phase2Tools::germKillerHeld, true},
    {"knife", nothing, tray(&P2::BTN_PluckerAction), &Phase2Tools::knifeHeld, true},
    {"belt before the thumb is ready", nothing, tray(&P2::BTN_BeltAction), &Phase2Tools::beltHeld,
     false},
    {"belt creamed but not stitched", [](Phase2Probe& p) { p.tools.thumbCreamed = 1; },
     tray(&P2::BTN_BeltAction), &Phase2Tools::beltHeld, false},
    {"belt once the thumb is ready", thumbReady, tray(&P2::BTN_BeltAction), &Phase2Tools::beltHeld,
     true},
    {"belt once it is done",
     [](Phase2Probe& p) {
         // The thumb is made ready first, so beltDone is the only thing left that can refuse the
         // pick.
         thumbReady(p);
         p.tools.beltDone = 1;
     },
     tray(&P2::BTN_BeltAction), &Phase2Tools::beltHeld, false},
    {"stitches before the thumb is creamed", nothing, Stitches_Began, &Phase2Tools::stitchesHeld,
     false, false},
    {"stitches once the thumb is creamed", [](Phase2Probe& p) { p.tools.thumbCreamed = 1; },
     Stitches_Began, &Phase2Tools::stitchesHeld, true, false},
    {"stitches once placed",
     [](Phase2Probe& p) {
         p.tools.thumbCreamed = 1;
         p.tools.stitchesPlaced = 1;
     },
     Stitches_Began, &Phase2Tools::stitchesHeld, false, false},
    {"roll", nothing, Roll_Began, &Phase2Tools::rollHeld, true},
    {"roll while a plaster board is open",
     [](Phase2Probe& p) {
         // The plaster has to be ready and visible before the tap handed to the designer can open
         // its board.
         p.tools.thumbPlasterReady = 1;
         p.board.thumbPlaster->setVisible(true);
         p.designer->firstOpenTaps(p.board.thumbPlaster->getPosition());
     },
     Roll_Began, &Phase2Tools::rollHeld, false},
    {"roll once it is on the leg", [](Phase2Probe& p) { p.tools.rollDone = 1; }, Roll_Began,
     &Phase2Tools::rollHeld, false},
    {"roll over a frozen frame", [](Phase2Probe& p) { p.BTN_DISBLE(); }, Roll_Began,
     &Phase2Tools::rollHeld, false},
};

TEST_F(PickUpTest, EachToolPicksOnlyPastItsGate) {
    for (const Gate& gate : kGates) {
        SCOPED_TRACE(gate.name);
        start();
        gate.before(*phase);
        // Read after before(), because a row may freeze the frame itself. In the frozen-frame roll
        // row nothing is picked, yet the frame must still be frozen afterwards.
        const bool frozenBefore = phase->frameFrozen();
        // Marked after the preparation, so that a click made by before() is not taken for the
        // pick-up's own.
        mark();
        gate.touch(*phase);
        EXPECT_EQ(tools().*gate.held, gate.picks ? 1 : 0);
        EXPECT_EQ(playedFile("Button.m4a"), gate.picks);
        if (gate.freezes) {
            EXPECT_EQ(phase->frameFrozen(), gate.picks || frozenBefore);
        }
    }
}

TEST_F(PickUpTest, APickUpHidesItsButtonAndPopsItsToolAtTheButton) {
    // No frame runs between this call and the position checks, so the tool must be at the button's
    // place at once, not travel there.
    phase->BTN_IceAction(nullptr);
    EXPECT_FALSE(menu(P2::Ice)->isVisible());
    EXPECT_TRUE(board().heldIce->isVisible());
    const Vec2 p = canvasOf(board().heldIce);
    EXPECT_NEAR(p.x, 100, 0.01f);
    EXPECT_NEAR(p.y, 50, 0.01f);
    // The hint points at the red finger first.
    EXPECT_TRUE(board().hintIndicator->isVisible());
    EXPECT_NEAR(canvasOf(board().hintIndicator).x, 173 + 75, 0.5f);
    advance(0.15f);
    // The pop is caught in the middle: over 1.2 times the normal scale at 0.15 s, and back to
    // canvas::s by 0.55 s.
    EXPECT_GT(board().heldIce->getScaleX(), 1.2f * canvas::s);
    advance(0.4f);
    EXPECT_NEAR(board().heldIce->getScaleX(), canvas::s, 0.001f);
}

TEST_F(PickUpTest, TheVacuumSwapsItsNeighboursForCopiesOnTheLeg) {
    phase->BTN_VaccumAction(nullptr);
    for (P2::Button b : {P2::Vacuum, P2::Shower, P2::Bandage}) EXPECT_FALSE(menu(b)->isVisible());
    EXPECT_FALSE(board().toolPlate->isVisible());
    EXPECT_TRUE(board().toolPlateCopy->isVisible());
    EXPECT_TRUE(board().showerButtonCopy->isVisible());
    EXPECT_TRUE(board().bandageButtonCopy->isVisible());
    // Before any shower the fifty drops have not dried: all are counted, none can be sucked.
    EXPECT_EQ(tools().vacuumCount, 50);
    // The vacuum has no row in kPutBacks, so the return of its button, its neighbours and the real
    // plate is checked here.
    phase->Reset_Flag();
    advance(0.6f);
    for (P2::Button b : {P2::Vacuum, P2::Shower, P2::Bandage}) EXPECT_TRUE(menu(b)->isVisible());
    EXPECT_TRUE(board().toolPlate->isVisible());
    EXPECT_FALSE(board().toolPlateCopy->isVisible());
    EXPECT_FALSE(phase->frameFrozen());
}

// Each tool's put-back: where its sprite glides, and when its button is back with the frame
// free.
using Button = P2::Button;
struct PutBack {
    const char* name;
    void (P2::*pickUp)(Object*);
    Button button;
    // A function rather than a pointer, because the table is built before any scene exists and
    // each row's start() makes a new board.
    std::function<Node*(const Phase2Board&)> sprite;
    // Canvas position where the sprite ends. It need not be the button's slot: the tube glides to
    // x 375, its page-1 tubeHomeX, while its menu rests at 360.
    Vec2 home;
    float buttonBackAfter;
    bool chime = true;
};

const PutBack kPutBacks[] = {
    {"ice",
     &P2::BTN_IceAction,
     P2::Ice,
     [](const Phase2Board& b) { return b.heldIce; },
     {100, 50},
     0.5f},
    {"scissors",
     &P2::BTN_SisscerAction,
     P2::Scissors,
     [](const Phase2Board& b) { return b.heldScissors; },
     {250, 80},
     0.5f},
    {"tube",
     &P2::BTN_TubeAction,
     P2::Tube,
     [](const Phase2Board& b) { return b.heldTube; },
     {375, 50},
     0.5f},
    {"spray",
     &P2::BTN_SprayAction,
     P2::Spray,
     [](const Phase2Board& b) { return b.heldSpray; },
     {525, 80},
     0.5f},
    {"clean cotton",
     &P2::BTN_CottonAction,
     P2::Cotton,
     [](const Phase2Board& b) { return b.heldCotton; },
     {675, 50},
     0.5f,
     false},
    {"shower",
     &P2::BTN_ShowerAction,
     P2::Shower,
     [](const Phase2Board& b) { return b.heldShower; },
     {100, 80},
     0.5f},
    {"bandage",
     &P2::BTN_BandageAction,
     P2::Bandage,
     [](const Phase2Board& b) { return b.heldBandAid; },
     {400, 75},
     0.5f},
    {"injection",
     &P2::BTN_InjectionAction,
     P2::Injection,
     [](const Phase2Board& b) { return b.heldSyringe; },
     {525, 80},
     0.5f},
    {"germ killer",
     &P2::BTN_GermKillerAction,
     P2::GermKiller,
     [](const Phase2Board& b) { return b.heldGermKiller; },
     {650, 80},
     0.5f},
    {"knife",
     &P2::BTN_PluckerAction,
     P2::Knife,
     [](const Phase2Board& b) { return b.heldKnife; },
     {100, 50},
     0.5f},
};

TEST_F(PickUpTest, PutBackGlidesHomeAndGivesTheTrayBack) {
    for (const PutBack& row : kPutBacks) {
        SCOPED_TRACE(row.name);
        start();
        (scene()->*row.pickUp)(nullptr);
        // Lets the pick-up's pop finish, so the put-back starts from a tool at rest.
        advance(0.6f);
        mark();
        phase->Reset_Flag();
        // The tool counts as put down at once, although its sprite still glides and the frame
        // stays frozen until the button returns.
        EXPECT_FALSE(phase->toolHeld());
        // Brackets the return: with 0.5 s in the row, the button is still hidden at 0.45 s and
        // back by 0.55 s.
        until(row.buttonBackAfter - 0.05);
        EXPECT_FALSE(menu(row.button)->isVisible());
        EXPECT_TRUE(phase->frameFrozen());
        until(row.buttonBackAfter + 0.05);
        Node* sprite = row.sprite(board());
        EXPECT_FALSE(sprite->isVisible());
        EXPECT_NEAR(canvasOf(sprite).x, row.home.x, 0.01f);
        EXPECT_NEAR(canvasOf(sprite).y, row.home.y, 0.01f);
        EXPECT_TRUE(menu(row.button)->isVisible());
        EXPECT_FALSE(phase->frameFrozen());
        EXPECT_EQ(playedFile("palce back all tools sound.m4a"), row.chime);
    }
}

TEST_F(PickUpTest, ASoiledCottonRidesOffOnTheDishAndComesBackLater) {
    phase->BTN_CottonAction(nullptr);
    // Any red showing is what separates this case from the clean cotton row, whose button is back
    // after 0.5 s; here it takes 1.5 s.
    board().cottonRed->setOpacity(200);
    mark();
    phase->Reset_Flag();
    until(1.45);
    EXPECT_FALSE(menu(P2::Cotton)->isVisible());
    until(1.55);
    EXPECT_TRUE(menu(P2::Cotton)->isVisible());
    // Carried off the left edge with the dish, not hidden.
    EXPECT_NEAR(canvasOf(board().heldCotton).x, 152 - 240, 0.5f);
    // Dish and cotton have both moved 240 to the left, to -130 and -88, so the cotton keeps its
    // place 42 right of the dish's position.
    EXPECT_NEAR(canvasOf(board().dish).x, 110 - 240, 0.5f);
    EXPECT_TRUE(board().heldCotton->isVisible());
}

TEST_F(PickUpTest, ResetFlagPutsSeveralToolsBackInTheScenesOrder) {
    // Three tools held at once (not in play, where one is held at a time): their sounds stop in
    // the put-back's order, the ice's pairs first, then every effect for the shower, then the
    // germ killer's own loop.
    Phase2Tools& t = tools();
    // The flags are set by hand, since going through the pick-ups would not give three sounding
    // tools with known ids. The numbers 71 to 73 are arbitrary and only let each stop be
    // recognised.
    t.iceHeld = 1;
    t.fingerLoopsOn = 1;
    t.fingerLoopIds[0] = 71;
    t.fingerLoopIds[1] = 72;
    t.showerHeld = 1;
    t.germKillerHeld = 1;
    t.germRemoverId = 73;
    // The band-aid adds no stop to the expected list; it is held to show that its flag and button
    // are restored along with the others.
    t.bandAidHeld = 1;
    // No pick-up ran to freeze the frame, so it is frozen here; otherwise the final check that it
    // is free would prove nothing.
    phase->BTN_DISBLE();
    const std::size_t from = audio->calls().size();
    phase->Reset_Flag();
    std::vector<std::pair<Op, unsigned>> stops;
    for (std::size_t i = from; i < audio->calls().size(); ++i) {
        const auto& c = audio->calls()[i];
        // Other calls, such as the put-back's chime, are left out, so the comparison covers only
        // the stops and their order.
        if (c.op == Op::Stop || c.op == Op::StopAll) stops.emplace_back(c.op, c.id);
    }
    const std::vector<std::pair<Op, unsigned>> expected = {
        {Op::Stop, 71u}, {Op::Stop, 72u}, {Op::StopAll, 0u}, {Op::Stop, 73u}};
    EXPECT_EQ(stops, expected);
    EXPECT_EQ(t.iceHeld + t.showerHeld + t.germKillerHeld + t.bandAidHeld, 0);
    EXPECT_EQ(t.fingerLoopsOn, 0);
    // Each button comes back with its own open animation.
    advance(0.55f);
    // At 0.55 s the 0.5 s returns are over, so all four buttons must be back from the single
    // Reset_Flag call.
    for (P2::Button b : {P2::Ice, P2::Shower, P2::GermKiller, P2::Bandage})
        EXPECT_TRUE(menu(b)->isVisible());
    EXPECT_FALSE(phase->frameFrozen());
}

} // namespace
} // namespace phase2_test
