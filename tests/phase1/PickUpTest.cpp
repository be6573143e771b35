// The tool cycle of the first treatment scene's eight board tools, through the real tray and
// touch dispatcher: the finger goes down on a tool's button (the frame freezes, the button
// hides, "Button.m4a" and the tool's voice, the held tool pops up at its home, the hint shows)
// and lifts again (the tool glides home, and half a second later its button returns with the
// put-back sound and the frame is free). Also: Reset_Flag puts back every tool held, in its
// order; a release with nothing held changes nothing; the vacuum's tray swap and its undo.

#include "ToolFixture.hpp"

#include "stagekit/services/RecordingAudioBackend.hpp"

using namespace stagekit;

namespace phase1_test {
namespace {

using Flag = Phase1Tools::Flag Phase1Tools::*;
using Held = Sprite* Phase1Board::*;

struct PickUpCase {
    const char* name;
    Tool tool;
    Flag held;
    Held sprite;
    Vec2 home;         // canvas
    const char* voice; // after "Button.m4a" (or the tool's own sound); null: none
    bool hint;
};

const PickUpCase kPickUps[] = {
    {"plucker",
     Tool::Plucker,
     &Phase1Tools::pluckerHeld,
     &Phase1Board::pluckerOnScene,
     {70, 80},
     nullptr,
     true},
    {"shower",
     Tool::Shower,
     &Phase1Tools::showerHeld,
     &Phase1Board::heldShower,
     {200, 80},
     "Shower.m4a",
     true},
    {"vacuum",
     Tool::Vacuum,
     &Phase1Tools::vacuumHeld,
     &Phase1Board::heldVacuum,
     {350, 80},
     "oohhh man.m4a",
     true},
    {"injection",
     Tool::Injection,
     &Phase1Tools::injectionHeld,
     &Phase1Board::heldSyringe,
     {500, 80},
     "go gently.m4a",
     false},
    {"foot stone",
     Tool::Stone,
     &Phase1Tools::stoneHeld,
     &Phase1Board::heldStone,
     {650, 60},
     "rub it.m4a",
     true},
    {"ice", Tool::Ice, &Phase1Tools::iceHeld, &Phase1Board::heldIce, {100, 50}, nullptr, true},
    {"spray",
     Tool::Spray,
     &Phase1Tools::sprayHeld,
     &Phase1Board::heldSpray,
     {225, 80},
     "sprayVocal.m4a",
     true},
    {"germ killer",
     Tool::GermKiller,
     &Phase1Tools::germKillerHeld,
     &Phase1Board::heldGermKiller,
     {375, 80},
     "think germs inside.m4a",
     true},
};

class PickUpTest : public ToolFixture, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(PickUpTest, PickedUpThenPutBack) {
    const PickUpCase& c = GetParam();
    showPage(kSlots[c.tool].page);
    Sprite* sprite = board().*c.sprite;
    const int buttons = audio->playCount("Button.m4a");
    const int voices = c.voice ? audio->playCount(c.voice) : 0;
    const int backs = audio->playCount("palce back all tools sound.m4a");

    pick(c.tool);
    EXPECT_TRUE(tools().*c.held);
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(buttonShown(c.tool));
    EXPECT_EQ(audio->playCount("Button.m4a") - buttons, 1);
    if (c.voice) {
        EXPECT_EQ(audio->playCount(c.voice) - voices, 1);
    }
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_NEAR(canvasOf(sprite).x, c.home.x, 0.5f);
    EXPECT_NEAR(canvasOf(sprite).y, c.home.y, 0.5f);
    EXPECT_EQ(board().hintIndicator->isVisible(), c.hint);

    touchUp(at(c.home.x, c.home.y));
    step();
    EXPECT_FALSE(tools().*c.held);
    EXPECT_FALSE(board().hintIndicator->isVisible());
    EXPECT_TRUE(frozen()) << "still frozen while the tool glides home";
    EXPECT_FALSE(buttonShown(c.tool));
    advance(0.55f);
    EXPECT_TRUE(buttonShown(c.tool));
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_NEAR(canvasOf(sprite).x, c.home.x, 0.5f);
    EXPECT_NEAR(canvasOf(sprite).y, c.home.y, 0.5f);
    EXPECT_EQ(audio->playCount("palce back all tools sound.m4a") - backs, 1);
}

INSTANTIATE_TEST_SUITE_P(EightTools, PickUpTest, ::testing::ValuesIn(kPickUps),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

class CycleTest : public ToolFixture {};

TEST_F(CycleTest, ResetFlagPutsBackEveryHeldToolInItsOrder) {
    // Two tools in the finger at once (only a test can do that): both go back, the foot stone
    // first, and both buttons return with a put-back sound each.
    showPage(2);
    tools().stoneHeld = 1;
    tools().iceHeld = 1;
    board().heldStone->setVisible(true);
    board().heldIce->setVisible(true);
    const int backs = audio->playCount("palce back all tools sound.m4a");
    clearLog();
    phase->Reset_Flag();
    EXPECT_TRUE(logged("flag :  0"));
    EXPECT_FALSE(tools().stoneHeld);
    EXPECT_FALSE(tools().iceHeld);
    advance(0.6f);
    EXPECT_FALSE(board().heldStone->isVisible());
    EXPECT_FALSE(board().heldIce->isVisible());
    EXPECT_NEAR(canvasOf(board().heldStone).x, 650, 0.5f);
    EXPECT_NEAR(canvasOf(board().heldIce).x, 100, 0.5f);
    EXPECT_EQ(audio->playCount("palce back all tools sound.m4a") - backs, 2);
}

TEST_F(CycleTest, AReleaseWithNothingHeldChangesNothing) {
    const std::size_t calls = audio->calls().size();
    clearLog();
    touchDown(at(300, 600));
    step();
    touchMove(at(320, 620));
    step();
    touchUp(at(320, 620));
    advance(0.6f);
    EXPECT_TRUE(logged("flag :  0"));
    EXPECT_TRUE(logged(" X : "));
    EXPECT_EQ(audio->calls().size(), calls) << "no sound, no put-back";
    EXPECT_FALSE(frozen());
    for (int b = 0; b < 5; ++b) EXPECT_TRUE(buttonShown(static_cast<Tool>(b)));
}

TEST_F(CycleTest, TheVacuumSwapsItsNeighboursForCopiesAndBack) {
    pick(Tool::Vacuum);
    for (Tool t : {Tool::Vacuum, Tool::Injection, Tool::Plucker, Tool::Shower})
        EXPECT_FALSE(buttonShown(t));
    EXPECT_TRUE(buttonShown(Tool::Stone));
    EXPECT_FALSE(board().toolPlate->isVisible());
    for (Sprite* copy : {board().toolPlateCopy, board().showerButtonCopy, board().pluckerButtonCopy,
                         board().injectionButtonCopy})
        EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(tools().vacuumCount, 50) << "before any shower every drop counts";
    release();
    for (Tool t : {Tool::Vacuum, Tool::Injection, Tool::Plucker, Tool::Shower})
        EXPECT_TRUE(buttonShown(t));
    EXPECT_TRUE(board().toolPlate->isVisible());
    for (Sprite* copy : {board().toolPlateCopy, board().showerButtonCopy, board().pluckerButtonCopy,
                         board().injectionButtonCopy})
        EXPECT_FALSE(copy->isVisible());
    EXPECT_FALSE(frozen());
}

TEST_F(CycleTest, LoopsKeepTheirIdsAndStopAtThePutBack) {
    // The germ killer's loop is stopped by its id; the stone's loop only runs over the injury.
    pick(Tool::GermKiller);
    const unsigned loop = tools().germKillerLoop;
    EXPECT_NE(loop, 0u);
    EXPECT_TRUE(audio->playing().contains(loop));
    release();
    EXPECT_FALSE(audio->playing().contains(loop));
}

} // namespace
} // namespace phase1_test
