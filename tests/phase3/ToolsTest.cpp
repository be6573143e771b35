// The third scene's tools without the touch dispatcher: every pick-up (the frame frozen, the
// button hidden, the held sprite popping at its slot, the held flag), every put-back (the
// sprite gliding home, the button back with the frame free 0.5 s later), the gates of the tube
// and the belt, the completions with the page rules, the spray's timer, the tube's cream and
// the stitches, the belt on the nail, the big germs' restart and the band-aid exchange.

#include "Phase3Fixture.hpp"

#include "treatment/PickerReport.hpp"

#include "stagekit/Layer.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"
#include "stagekit/TextureCache.hpp"

using namespace stagekit;

namespace phase3_test {
namespace {

using P3 = Limbwick_Phase3;

struct ToolCase {
    const char* name;
    void (P3::*pickUp)(Object*);
    P3::Button button;
    Phase3Tools::Flag Phase3Tools::*held;
    Sprite* Phase3Board::*sprite;
    Vec2 slot;
};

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

TEST_P(ToolTest, PickUpFreezesAndPutBackReturnsTheButton) {
    const ToolCase& c = GetParam();
    start3();
    (p3->*c.pickUp)(nullptr);
    EXPECT_EQ(p3->tools.*c.held, 1);
    EXPECT_FALSE(buttonShown(c.button));
    EXPECT_FALSE(trayEnabled(P3::Shower)) << "the frame is frozen";
    EXPECT_EQ(played("Button.m4a"), 1);
    Sprite* held = p3->board.*c.sprite;
    EXPECT_TRUE(held->isVisible());
    EXPECT_NEAR(canvasOf(held).x, c.slot.x, 0.05f);
    EXPECT_NEAR(canvasOf(held).y, c.slot.y, 0.05f);

    p3->Reset_Flag();
    EXPECT_EQ(p3->tools.*c.held, 0);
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

struct GateCase {
    const char* name;
    void (P3::*pickUp)(Object*);
    bool xray, tube, stitches, belt;
    bool picks;
};

class GateTest : public Phase3Fixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, GatedToolsDoNothingUntilTheirTurn) {
    const GateCase& c = GetParam();
    start3();
    Phase3Tools& t = p3->tools;
    t.xrayDone = c.xray;
    t.tubeDone = c.tube;
    t.stitchesPlaced = c.stitches;
    t.beltDone = c.belt;
    (p3->*c.pickUp)(nullptr);
    EXPECT_EQ(t.tubeHeld || t.beltHeld, c.picks);
    EXPECT_EQ(played("Button.m4a"), c.picks ? 1 : 0);
    EXPECT_EQ(trayEnabled(P3::Xray), !c.picks);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, GateTest,
    ::testing::Values(GateCase{"tube_before_xray", &P3::BTN_TubeAction, 0, 0, 0, 0, false},
                      GateCase{"tube_after_xray", &P3::BTN_TubeAction, 1, 0, 0, 0, true},
                      GateCase{"belt_without_stitches", &P3::BTN_BeltAction, 1, 1, 0, 0, false},
                      GateCase{"belt_without_cream", &P3::BTN_BeltAction, 1, 0, 1, 0, false},
                      GateCase{"belt_ready", &P3::BTN_BeltAction, 1, 1, 1, 0, true},
                      GateCase{"belt_already_on", &P3::BTN_BeltAction, 1, 1, 1, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct CompletionCase {
    const char* name;
    void (P3::*complete)();
    Phase3Tools::Flag Phase3Tools::*done;
    int page;
};

const CompletionCase kCompletions[] = {
    {"shower", &P3::completeShower, &Phase3Tools::showerDone, 1},
    {"vacuum", &P3::completeVacuum, &Phase3Tools::vacuumDone, 1},
    {"injection", &P3::completeInjection, &Phase3Tools::injectionDone, 1},
    {"knife", &P3::completeKnife, &Phase3Tools::knifeDone, 1},
    {"germKiller", &P3::completeGermKiller, &Phase3Tools::germKillerDone, 1},
    {"ice", &P3::completeIce, &Phase3Tools::iceDone, 2},
    {"cotton", &P3::completeCotton, &Phase3Tools::cottonDone, 2},
};

class CompletionTest : public Phase3Fixture,
                       public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, BurstsAndLightsTheArrowOnlyWhenItsPageIsFinished) {
    const CompletionCase& c = GetParam();
    start3();
    (p3->*c.complete)();
    EXPECT_EQ(p3->tools.*c.done, 1);
    EXPECT_NE(p3->board.finishParticle, nullptr);
    EXPECT_EQ(played("Partical.m4a"), 1);
    EXPECT_EQ(p3->tray.nextArrow.item->getOpacity(), 100) << "the page has more to do";

    Phase3Tools& t = p3->tools;
    if (c.page == 1) t.showerDone = t.vacuumDone = t.injectionDone = t.germKillerDone = 1;
    if (c.page == 2) {
        t.pluckerDone = t.sprayDone = 1;
        t.iceDone = t.cottonDone = 1;
        (p3->*c.complete)();
        EXPECT_EQ(p3->tray.nextArrow.item->getOpacity(), 100) << "the cut is still shown";
        p3->board.bandageCut->setVisible(false);
    }
    t.knifeDone = 1;
    (p3->*c.complete)();
    EXPECT_EQ(p3->tray.nextArrow.item->getOpacity(), 255);
}

INSTANTIATE_TEST_SUITE_P(Completions, CompletionTest, ::testing::ValuesIn(kCompletions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phase3Fixture, SprayFadesTheTargetInFivePuffsAndCompletesInItsTimer) {
    start3();
    p3->BTN_SprayAction(nullptr);
    // Where the dispatcher would hold the spray box: over the target.
    p3->board.sprayBox->setPosition(p3->board.sprayTarget->getPosition());
    const int expected[] = {204, 153, 102, 51, 0};
    // A puff at once, its fade 0.2 s later, the next puff 0.5 s after that.
    advance(0.25f);
    for (int want : expected) {
        EXPECT_EQ(p3->board.sprayTarget->getOpacity(), want);
        advance(0.7f);
    }
    EXPECT_EQ(p3->tools.sprayDone, 1);
    EXPECT_FALSE(p3->board.hintIndicator->isVisible());
    EXPECT_GE(played("Spray.m4a"), 5);
    p3->Reset_Flag();
    const int puffs = played("Spray.m4a");
    advance(2);
    EXPECT_EQ(played("Spray.m4a"), puffs) << "the timer ends with the put-back";
}

TEST_F(Phase3Fixture, TubeCreamReleasesTheStitchesAndTheBeltHoldsThePlaster) {
    start3();
    Phase3Tools& t = p3->tools;
    Phase3Board& b = p3->board;
    t.xrayDone = 1;
    p3->BTN_TubeAction(nullptr);
    // The tube's move that reaches the nail.
    t.tubeHeld = 0;
    t.tubeApplied = 1;
    p3->Tube_Animation();
    EXPECT_EQ(played("Cream-2.m4a"), 1);
    advance(1.35f);
    EXPECT_EQ(t.tubeHeld, 0) << "the squeeze ended and put the tube back";
    EXPECT_EQ(t.tubeDone, 0);
    advance(0.2f);
    EXPECT_EQ(t.tubeDone, 1);
    EXPECT_EQ(b.tubeAnimation->getTexture(),
              TextureCache::getInstance()->addImage("Tube_Ani10.png"));
    advance(1.1f);
    EXPECT_NEAR(canvasOf(b.stitches).x, 600, 0.5f);

    p3->Stitches_Began(b.stitches->getPosition());
    EXPECT_EQ(t.stitchesHeld, 1);
    p3->Stitches_Moved(b.stitchesOnThumb->getPosition());
    EXPECT_EQ(t.stitchesPlaced, 1);
    EXPECT_TRUE(b.stitchesOnThumb->isVisible());
    EXPECT_FALSE(b.tubeAnimation->isVisible());
    EXPECT_EQ(p3->button(P3::Belt).item->getOpacity(), 255);

    advance(1);
    p3->BTN_BeltAction(nullptr);
    ASSERT_EQ(t.beltHeld, 1);
    p3->beltOnNail();
    p3->beltOnNail();
    EXPECT_EQ(b.fingerNail[1]->getTexture(),
              TextureCache::getInstance()->addImage("Leg3_Finger1Nail.png"));
    EXPECT_TRUE(b.thumbPlaster->isVisible());
    EXPECT_FALSE(b.fingerRing->isVisible());
    EXPECT_EQ(t.beltDone, 1);
    EXPECT_EQ(played("bandage.m4a"), 1) << "only the first contact";
    EXPECT_EQ(countLogged("Finger_No : 1"), 2) << "every contact";
}

TEST_F(Phase3Fixture, GermEffectRestartsOnlyTheGermsStillThere) {
    start3();
    for (int k = 0; k < 2; ++k) p3->board.bigGerm[k]->stopAllActions();
    p3->tools.bigGermRemoved[0] = 1;
    p3->tools.germBusy = 1;
    p3->Germ_Effect();
    EXPECT_EQ(p3->board.bigGerm[0]->numberOfRunningActions(), 0u);
    EXPECT_EQ(p3->board.bigGerm[1]->numberOfRunningActions(), 3u);
    EXPECT_EQ(p3->tools.germBusy, 0);
    p3->tools.germPopped = 1;
    p3->Big_Germ_Active();
    EXPECT_EQ(p3->tools.germPopped, 0);
}

TEST_F(Phase3Fixture, BandAidOnTheCutOpensThePickerAndTheAnswerTakesTheCutAway) {
    start3();
    p3->BTN_BandageAction(nullptr);
    p3->bandAidOnCut();
    EXPECT_EQ(p3->popupOpen, 1);
    ASSERT_NE(p3->BandagesView_phase3, nullptr);
    EXPECT_FALSE(p3->button(P3::Bandage).menu->isEnabled());
    advance(1.1f);
    EXPECT_TRUE(buttonShown(P3::Bandage));
    EXPECT_FALSE(trayEnabled(P3::Cotton)) << "frozen until the flow ends";

    Bandaid_Color_Tag = 1004;
    bandaidSelectionCheck = true;
    step();
    EXPECT_EQ(p3->popupOpen, 0);
    EXPECT_EQ(p3->tools.bandageStage, 0);
    EXPECT_EQ(p3->board.thumbBandAid->getTexture(),
              TextureCache::getInstance()->addImage("Bandages4_Thumb.png"));
    EXPECT_EQ(p3->moodState, 10);
    advance(3.2f);
    EXPECT_FALSE(p3->board.bandageCut->isVisible());
    EXPECT_EQ(p3->tools.bandageStage, 9);
    const int bursts = played("Partical.m4a");
    advance(2.6f);
    EXPECT_EQ(played("Partical.m4a"), bursts + 1) << "the cut's burst";
    EXPECT_TRUE(trayEnabled(P3::Cotton));
    EXPECT_EQ(p3->moodState, 0);
    EXPECT_EQ(played("clock.m4a"), 1);
}

} // namespace
} // namespace phase3_test
