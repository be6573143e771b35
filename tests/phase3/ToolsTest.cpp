// The third scene's tools without the touch dispatcher: every pick-up (the frame frozen, the
// button hidden, the held sprite popping at its slot, the held flag), every put-back (the
// sprite gliding home, the button back with the frame free 0.5 s later), the gates of the tube
// and the belt, the completions with the page rules, the spray's timer, the tube's cream and
// the stitches, the belt on the nail, the big germs' restart and the band-aid exchange.

#include "Phase3Fixture.hpp"

#include "common/PickerReport.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace phase3_test {
namespace {

using P3 = Limbwick_Phase3;

// One row drives the whole pick-up and put-back test for one tool. Pointers to members let a
// single test body reach that tool's action, flag and sprite. The slot is in canvas units, because
// it is compared with canvasOf() and not with the sprite's raw position.
struct ToolCase {
    const char* name;
    void (P3::*pickUp)(Object*);
    P3::Button button;
    Phase3Tools::Flag Phase3Tools::*held;
    Sprite* Phase3Board::*sprite;
    Vec2 slot;
};

// The tube and the belt have no row here: their pick-ups can be refused, so ToolGateTest covers
// them. The tools listed can be picked up in a freshly started scene with nothing arranged first.
const ToolCase kTools[] = {
    {"shower",
     &P3::BTN_ShowerAction,
     P3::Shower,
     &Phase3Tools::showerHeld,
     &Phase3Board::heldShower,
     {100, 80}},
    {"vacuum",
     &P3::BTN_VaccumAction,
     P3::Vacuum,
     &Phase3Tools::vacuumHeld,
     &Phase3Board::heldVacuum,
     {250, 80}},
    {"injection",
     &P3::BTN_InjectionAction,
     P3::Injection,
     &Phase3Tools::injectionHeld,
     &Phase3Board::heldSyringe,
     {400, 90}},
    {"knife",
     &P3::BTN_CutterAction,
     P3::Knife,
     &Phase3Tools::knifeHeld,
     &Phase3Board::heldKnife,
     {675, 50}},
    {"germKiller",
     &P3::BTN_GermKillerAction,
     P3::GermKiller,
     &Phase3Tools::germKillerHeld,
     &Phase3Board::heldGermKiller,
     {550, 80}},
    {"plucker",
     &P3::BTN_PluckerAction,
     P3::Plucker,
     &Phase3Tools::pluckerHeld,
     &Phase3Board::pluckerOnScene,
     {70, 80}},
    {"ice", &P3::BTN_IceAction, P3::Ice, &Phase3Tools::iceHeld, &Phase3Board::heldIce, {200, 50}},
    {"spray",
     &P3::BTN_SprayAction,
     P3::Spray,
     &Phase3Tools::sprayHeld,
     &Phase3Board::heldSpray,
     {350, 80}},
    {"bandAid",
     &P3::BTN_BandageAction,
     P3::Bandage,
     &Phase3Tools::bandAidHeld,
     &Phase3Board::heldBandAid,
     {500, 75}},
    {"cotton",
     &P3::BTN_CottonAction,
     P3::Cotton,
     &Phase3Tools::cottonHeld,
     &Phase3Board::heldCotton,
     {650, 50}},
};

class ToolTest : public Phase3Fixture, public ::testing::WithParamInterface<ToolCase> {};

// The same row is followed out and back, so the put-back is judged against the state its own
// pick-up left. The pick-up checks run with no advance() before them, so the flag, the hidden
// button and the sprite's place must all be right as soon as the action returns.
TEST_P(ToolTest, PickUpFreezesAndPutBackReturnsTheButton) {
    const ToolCase& c = GetParam();
    start();
    (scene()->*c.pickUp)(nullptr);
    EXPECT_EQ(phase->tools.*c.held, 1);
    EXPECT_FALSE(buttonShown(c.button));
    // One tray button stands for the whole frame. This is a separate state from buttonShown(): a
    // frozen neighbour may still be on screen.
    EXPECT_FALSE(trayEnabled(P3::Shower)) << "the frame is frozen";
    EXPECT_EQ(played("Button.m4a"), 1);
    Sprite* held = phase->board.*c.sprite;
    EXPECT_TRUE(held->isVisible());
    EXPECT_NEAR(canvasOf(held).x, c.slot.x, 0.05f);
    EXPECT_NEAR(canvasOf(held).y, c.slot.y, 0.05f);

    // The held flag drops at once, while the button comes back on a timer. The checks at 0.45 s
    // and 0.55 s bracket the 0.5 s glide, so a change to its length in either direction fails
    // here.
    phase->Reset_Flag();
    EXPECT_EQ(phase->tools.*c.held, 0);
    advance(0.45f);
    EXPECT_FALSE(buttonShown(c.button));
    advance(0.1f);
    EXPECT_FALSE(held->isVisible()) << "home and hidden";
    EXPECT_TRUE(buttonShown(c.button)) << "as the tool arrives";
    EXPECT_TRUE(trayEnabled(P3::Shower)) << "free again";
    EXPECT_EQ(played("palce back all tools sound.m4a"), 1);
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolTest, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

// The four state columns are set up before the pick-up, and belt means the belt is already on, not
// that it is in the hand. The picks column is the expected outcome.
struct ToolGateCase {
    const char* name;
    void (P3::*pickUp)(Object*);
    bool xray, tube, stitches, belt;
    bool picks;
};

class ToolGateTest : public Phase3Fixture, public ::testing::WithParamInterface<ToolGateCase> {};

TEST_P(ToolGateTest, GatedToolsDoNothingUntilTheirTurn) {
    const ToolGateCase& c = GetParam();
    start();
    Phase3Tools& t = phase->tools;
    // The x-ray is finished through the fixture's helper, whereas the other three conditions are
    // plain flags written straight into the tools.
    if (c.xray) finishXray();
    t.tubeDone = c.tube;
    t.stitchesPlaced = c.stitches;
    t.beltDone = c.belt;
    // The click is counted as a difference, so a sound played during the setup cannot pass for the
    // pick-up's own.
    const int before = played("Button.m4a");
    (scene()->*c.pickUp)(nullptr);
    // Each row calls just one of the two pick-ups, so joining the flags lets the tube and the belt
    // share the check.
    EXPECT_EQ(t.tubeHeld || t.beltHeld, c.picks);
    EXPECT_EQ(played("Button.m4a") - before, c.picks ? 1 : 0);
    // A refused pick-up must leave the tray usable. If it froze the frame without putting a tool
    // in the hand, there would be nothing to put back and free it again.
    EXPECT_EQ(trayEnabled(P3::Xray), !c.picks);
}

// The belt rows take away one condition at a time from belt_ready: 1,1,0,0 lacks the stitches and
// 1,0,1,0 lacks the cream. The last row, 1,1,1,1, has them all but is refused because the belt is
// already on.
INSTANTIATE_TEST_SUITE_P(
    ToolGates, ToolGateTest,
    ::testing::Values(ToolGateCase{"tube_before_xray", &P3::BTN_TubeAction, 0, 0, 0, 0, false},
                      ToolGateCase{"tube_after_xray", &P3::BTN_TubeAction, 1, 0, 0, 0, true},
                      ToolGateCase{"belt_without_stitches", &P3::BTN_BeltAction, 1, 1, 0, 0, false},
                      ToolGateCase{"belt_without_cream", &P3::BTN_BeltAction, 1, 0, 1, 0, false},
                      ToolGateCase{"belt_ready", &P3::BTN_BeltAction, 1, 1, 1, 0, true},
                      ToolGateCase{"belt_already_on", &P3::BTN_BeltAction, 1, 1, 1, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The page number selects which other tools must be done before the arrow may light.
struct CompletionCase {
    const char* name;
    void (P3::*complete)();
    Phase3Tools::Flag Phase3Tools::*done;
    int page;
};

const CompletionCase kCompletions[] = {
    {"shower", &P3::Shower_Done, &Phase3Tools::showerDone, 1},
    {"vacuum", &P3::Vaccum_Done, &Phase3Tools::vacuumDone, 1},
    {"injection", &P3::Injection_Done, &Phase3Tools::injectionDone, 1},
    {"knife", &P3::Cutter_Done, &Phase3Tools::knifeDone, 1},
    {"germKiller", &P3::GermKiller_Done, &Phase3Tools::germKillerDone, 1},
    {"ice", &P3::Ice_Done, &Phase3Tools::iceDone, 2},
    {"cotton", &P3::Cotton_Done, &Phase3Tools::cottonDone, 2},
};

class CompletionTest : public Phase3Fixture,
                       public ::testing::WithParamInterface<CompletionCase> {};

// The flags are written directly, which does not light the arrow by itself, so the completion is
// called again after each change. Opacity 100 is the dimmed arrow and 255 the lit one.
TEST_P(CompletionTest, BurstsAndLightsTheArrowOnlyWhenItsPageIsFinished) {
    const CompletionCase& c = GetParam();
    start();
    (scene()->*c.complete)();
    EXPECT_EQ(phase->tools.*c.done, 1);
    EXPECT_NE(phase->board.finishParticle, nullptr);
    EXPECT_EQ(played("Partical.m4a"), 1);
    EXPECT_EQ(phase->tray.nextArrow.item->getOpacity(), 100) << "the page has more to do";

    Phase3Tools& t = phase->tools;
    // The knife is left out on purpose and set further down, just before the final call. In the
    // knife row its flag is already 1 from the first call.
    if (c.page == 1) t.showerDone = t.vacuumDone = t.injectionDone = t.germKillerDone = 1;
    if (c.page == 2) {
        // Page 2 needs more than its flags: with all four set, the visible cut still holds the
        // arrow at 100, and hiding it lets the last call light it.
        t.pluckerDone = t.sprayDone = 1;
        t.iceDone = t.cottonDone = 1;
        (scene()->*c.complete)();
        EXPECT_EQ(phase->tray.nextArrow.item->getOpacity(), 100) << "the cut is still shown";
        phase->board.bandageCut->setVisible(false);
    }
    t.knifeDone = 1;
    (scene()->*c.complete)();
    EXPECT_EQ(phase->tray.nextArrow.item->getOpacity(), 255);
}

INSTANTIATE_TEST_SUITE_P(Completions, CompletionTest, ::testing::ValuesIn(kCompletions),
                         [](const auto& info) { return std::string(info.param.name); });

// The held vacuum lies over the tray: the plate and the two buttons beside its own are swapped
// for still copies on the leg layer, and back once it is put back.
TEST_F(Phase3Fixture, TheVacuumSwapsItsNeighboursForCopiesOnTheLeg) {
    start();
    using P3 = Limbwick_Phase3;
    phase->BTN_VaccumAction(nullptr);
    // Three buttons vanish but only two have copies, since the vacuum itself is in the hand.
    for (P3::Button b : {P3::Vacuum, P3::Shower, P3::Injection}) EXPECT_FALSE(buttonShown(b));
    EXPECT_FALSE(phase->board.toolPlate->isVisible());
    for (const Sprite* copy : {phase->board.toolPlateCopy, phase->board.showerButtonCopy,
                               phase->board.injectionButtonCopy})
        EXPECT_TRUE(copy->isVisible());
    phase->Reset_Flag();
    advance(0.6f);
    for (P3::Button b : {P3::Vacuum, P3::Shower, P3::Injection}) EXPECT_TRUE(buttonShown(b));
    EXPECT_TRUE(phase->board.toolPlate->isVisible());
    for (const Sprite* copy : {phase->board.toolPlateCopy, phase->board.showerButtonCopy,
                               phase->board.injectionButtonCopy})
        EXPECT_FALSE(copy->isVisible());
}

// Opacity falls by 51, a fifth of 255, with each puff: 204, 153, 102, 51, 0. The fades land at
// 0.2, 0.9, 1.6, 2.3 and 3.0 s, and the checks come 0.05 s after each.
TEST_F(Phase3Fixture, SprayFadesTheTargetInFivePuffsAndCompletesInItsTimer) {
    start();
    phase->BTN_SprayAction(nullptr);
    // Where the dispatcher would hold the spray box: over the target.
    phase->board.sprayBox->setPosition(phase->board.sprayTarget->getPosition());
    const int expected[] = {204, 153, 102, 51, 0};
    // A puff at once, its fade 0.2 s later, the next puff 0.5 s after that.
    advance(0.25f);
    for (int want : expected) {
        EXPECT_EQ(phase->board.sprayTarget->getOpacity(), want);
        advance(0.7f);
    }
    EXPECT_EQ(phase->tools.sprayDone, 1);
    EXPECT_FALSE(phase->board.hintIndicator->isVisible());
    // The loop ends at about 3.75 s, later than a sixth puff would be due, so five is a lower
    // bound and not an exact count.
    EXPECT_GE(played("Spray.m4a"), 5);
    phase->Reset_Flag();
    const int puffs = played("Spray.m4a");
    advance(2);
    EXPECT_EQ(played("Spray.m4a"), puffs) << "the timer ends with the put-back";
}

// The scene's methods are called in the order a player would trigger them, and each stage relies
// on flags the one before it set: cream, then stitches, then belt.
TEST_F(Phase3Fixture, TubeCreamReleasesTheStitchesAndTheBeltHoldsThePlaster) {
    start();
    Phase3Tools& t = phase->tools;
    Phase3Board& b = phase->board;
    finishXray();
    phase->BTN_TubeAction(nullptr);
    // The tube's move that reaches the nail.
    t.tubeHeld = 0;
    t.tubeApplied = 1;
    phase->Tube_Animation();
    EXPECT_EQ(played("Cream-2.m4a"), 1);
    advance(1.35f);
    EXPECT_EQ(t.tubeHeld, 0) << "the squeeze ended and put the tube back";
    // The tube is back before it counts as done: tubeDone is still 0 at 1.35 s and is 1 by 1.55 s.
    // The belt's gate reads that flag.
    EXPECT_EQ(t.tubeDone, 0);
    advance(0.2f);
    EXPECT_EQ(t.tubeDone, 1);
    EXPECT_EQ(b.tubeAnimation->getTexture(),
              TextureCache::getInstance()->addImage("Tube_Ani10.png"));
    advance(1.1f);
    EXPECT_NEAR(canvasOf(b.stitches).x, 600, 0.5f);

    // Began and Moved are given the sprites' own positions, so the grip and the drop both hit
    // without a real touch.
    phase->Stitches_Began(b.stitches->getPosition());
    EXPECT_EQ(t.stitchesHeld, 1);
    phase->Stitches_Moved(b.stitchesOnThumb->getPosition());
    EXPECT_EQ(t.stitchesPlaced, 1);
    EXPECT_TRUE(b.stitchesOnThumb->isVisible());
    EXPECT_FALSE(b.tubeAnimation->isVisible());
    EXPECT_EQ(button(P3::Belt).item->getOpacity(), 255);

    advance(1);
    phase->BTN_BeltAction(nullptr);
    ASSERT_EQ(t.beltHeld, 1);
    // Two calls stand for two moves that touch the nail. The second must not replay the sound,
    // though it is still logged.
    phase->beltOnNail();
    phase->beltOnNail();
    EXPECT_EQ(b.fingerNail[1]->getTexture(),
              TextureCache::getInstance()->addImage("Leg3_Finger1Nail.png"));
    EXPECT_TRUE(b.thumbPlaster->isVisible());
    EXPECT_FALSE(b.fingerRing->isVisible());
    EXPECT_EQ(t.beltDone, 1);
    EXPECT_EQ(played("bandage.m4a"), 1) << "only the first contact";
    EXPECT_EQ(countLogged("Finger_No : 1"), 2) << "every contact";
}

TEST_F(Phase3Fixture, GermEffectRestartsOnlyTheGermsStillThere) {
    start();
    // Actions already running from the scene's start would be counted too, so both germs are
    // emptied first. The three found later on germ 1 then come from Germ_Effect() alone.
    for (int k = 0; k < 2; ++k) phase->board.bigGerm[k]->stopAllActions();
    phase->tools.bigGermRemoved[0] = 1;
    phase->tools.germBusy = 1;
    phase->Germ_Effect();
    EXPECT_EQ(phase->board.bigGerm[0]->numberOfRunningActions(), 0u);
    EXPECT_EQ(phase->board.bigGerm[1]->numberOfRunningActions(), 3u);
    EXPECT_EQ(phase->tools.germBusy, 0);
    phase->tools.germPopped = 1;
    phase->Big_Germ_Active();
    EXPECT_EQ(phase->tools.germPopped, 0);
}

TEST_F(Phase3Fixture, BandAidOnTheCutOpensThePickerAndTheAnswerTakesTheCutAway) {
    start();
    phase->BTN_BandageAction(nullptr);
    phase->bandAidOnCut();
    EXPECT_EQ(phase->popupOpen, 1);
    ASSERT_NE(phase->BandagesView_phase3, nullptr);
    EXPECT_FALSE(button(P3::Bandage).menu->isEnabled());
    // The button returns while the picker is still open, so a visible button does not mean the
    // frame is free.
    advance(1.1f);
    EXPECT_TRUE(buttonShown(P3::Bandage));
    EXPECT_FALSE(trayEnabled(P3::Cotton)) << "frozen until the flow ends";

    // These two globals are how the picker reports its answer: the tag says which band-aid, and
    // the check says an answer is there. The scene picks them up on its next frame, hence the
    // single step(). Tag 1004 gives the picture numbered 4.
    Bandaid_Color_Tag = 1004;
    bandaidSelectionCheck = true;
    step();
    EXPECT_EQ(phase->popupOpen, 0);
    EXPECT_EQ(phase->bandAid.bandageStage[0], 0);
    EXPECT_EQ(phase->board.thumbBandAid->getTexture(),
              TextureCache::getInstance()->addImage("Bandages4_Thumb.png"));
    EXPECT_EQ(phase->moodState, 10);
    advance(3.2f);
    EXPECT_FALSE(phase->board.bandageCut->isVisible());
    // The stage goes from 0 to 9 by the time the cut is hidden, but the flow is not over: the
    // burst, the freed tray and the mood's return to 0 are checked 2.6 s later.
    EXPECT_EQ(phase->bandAid.bandageStage[0], 9);
    const int bursts = played("Partical.m4a");
    advance(2.6f);
    EXPECT_EQ(played("Partical.m4a"), bursts + 1) << "the cut's burst";
    EXPECT_TRUE(trayEnabled(P3::Cotton));
    EXPECT_EQ(phase->moodState, 0);
    EXPECT_EQ(played("clock.m4a"), 1);
}

} // namespace
} // namespace phase3_test
