// The band-aid exchange of the second treatment scene, once per cut: the drop on a cut opens
// the picker, the choice dresses the cut's band-aid, the clock ticks round once, the band-aid
// goes to the dish and the cut is treated; the frame stays frozen from the drop to the end.

#include "Phase2Fixture.hpp"

#include "treatment/BandAidGlobalView.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <functional>

using namespace stagekit;
using Op = stagekit::RecordingAudioBackend::Op;

namespace phase2_test {
namespace {

using P2 = Limbwick_Phase2;

class BandAidTest : public Phase2Fixture {
protected:
    void SetUp() override {
        Phase2Fixture::SetUp();
        start();
    }
    // Picks the band-aid and drops it on cut k.
    void dropOn(int k) {
        phase->BTN_BandageAction(nullptr);
        phase->Bandages_Moved(board().bandageCut[k]->getPosition());
    }
    // Taps band-aid n in the open picker and runs frames until the scene has taken the report;
    // the clock then starts.
    void choose(int n) {
        BandAidGlobalView* picker = phase->BandagesView_phase2;
        ASSERT_NE(picker, nullptr);
        picker->bandAidColorAction(picker->item(n));
        for (int i = 0; i < 300 && phase->popupOpen == 1; ++i) step();
        ASSERT_EQ(phase->popupOpen, 0);
        markTime();
    }
    bool ticking() const { return phase->bandAid.clockPlaying == 1; }
};

// One cut's flow after the choice (time 0), and what each moment fixes.
struct Moment {
    double t;
    const char* what;
    std::function<void(const Phase2Probe&, int k)> check;
};

const Moment kFlow[] = {
    {0.0, "the print is on, the cut waits, the clock not yet",
     [](const Phase2Probe& p, int k) {
         EXPECT_EQ(p.bandAid.bandageStage[k], 0);
         EXPECT_EQ(p.bandAid.cutPending[k], 0);
         EXPECT_FALSE(bandaidSelectionCheck);
         EXPECT_FALSE(p.board.clockFace->isVisible());
         EXPECT_TRUE(p.frameFrozen());
     }},
    {0.55, "the clock shows and ticks",
     [](const Phase2Probe& p, int) {
         EXPECT_TRUE(p.board.clockFace->isVisible());
         EXPECT_TRUE(p.board.clockHand->isVisible());
         EXPECT_EQ(p.bandAid.clockPlaying, 1);
     }},
    {2.75, "the hand has turned once; the ticking stopped",
     [](const Phase2Probe& p, int) { EXPECT_EQ(p.bandAid.clockPlaying, 0); }},
    {3.05, "the band-aid is still on",
     [](const Phase2Probe& p, int k) {
         EXPECT_TRUE(p.board.bandageCut[k]->isVisible());
         EXPECT_EQ(p.bandAid.bandageStage[k], 0);
     }},
    {3.15, "the band-aid goes to the dish; the cut is treated",
     [](const Phase2Probe& p, int k) {
         EXPECT_FALSE(p.board.bandageCut[k]->isVisible());
         EXPECT_EQ(p.bandAid.bandageStage[k], 9);
         EXPECT_EQ(p.moodState, 10);
         EXPECT_EQ(p.board.cutBandAid[k]->getZOrder(), 500);
         EXPECT_TRUE(p.frameFrozen());
     }},
    {5.55, "still frozen", [](const Phase2Probe& p, int) { EXPECT_TRUE(p.frameFrozen()); }},
    {5.65, "the burst at the shifted cut, the frame free, the mood settled",
     [](const Phase2Probe& p, int k) {
         EXPECT_FALSE(p.frameFrozen());
         EXPECT_EQ(p.moodState, 0);
         const Vec2 burst = p.board.finishParticle->getPosition();
         EXPECT_EQ(burst, p.board.bandageCut[k]->getPosition());
         EXPECT_EQ(p.board.finishParticle->getParent(), p.legLayer);
     }},
};

class EachCut : public BandAidTest, public ::testing::WithParamInterface<int> {};

TEST_P(EachCut, FromTheDropToTheTreatedCut) {
    const int k = GetParam();
    const Vec2 cutAt = canvasOf(board().bandageCut[k]);
    dropOn(k);
    EXPECT_EQ(phase->bandAid.cutIndex, k);
    EXPECT_EQ(phase->bandAid.bandageStage[k], 1);
    EXPECT_EQ(phase->bandAid.cutPending[k], 1);
    EXPECT_TRUE(board().cutBandAid[k]->isVisible());
    EXPECT_FALSE(board().heldBandAid->isVisible());
    EXPECT_EQ(tools().bandAidHeld, 0);
    EXPECT_EQ(phase->popupOpen, 1);
    EXPECT_TRUE(playedFile("bandage.m4a"));
    // A second later the button is back but the frame stays frozen while the cut waits.
    advance(1.05f);
    EXPECT_TRUE(menu(P2::Bandage)->isVisible());
    EXPECT_TRUE(phase->frameFrozen());
    choose(3 + k);
    EXPECT_TRUE(playedFile("bandage i like it.m4a"));
    for (const Moment& m : kFlow) {
        SCOPED_TRACE(m.what);
        until(m.t);
        m.check(*phase, k);
    }
    EXPECT_NEAR(canvasOf(board().bandageCut[k]).x, cutAt.x + 10, 0.01f);
    EXPECT_TRUE(playedFile("Partical.m4a"));
}

INSTANTIATE_TEST_SUITE_P(ThreeCuts, EachCut, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Cut" + std::to_string(info.param); });

// Each wait shrinks the clock's pieces to nothing at its end; the next wait shows them at their
// sizes again as they appear.
TEST_F(BandAidTest, EachWaitShowsTheClockAtItsSizeAgain) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        dropOn(k);
        choose(1);
        until(0.6);
        EXPECT_FLOAT_EQ(board().clockFace->getScaleX(), canvas::s);
        EXPECT_FLOAT_EQ(board().clockHand->getScaleX(), canvas::s);
        EXPECT_FLOAT_EQ(board().clockOverlay->getScaleX(), canvas::sx);
        EXPECT_FLOAT_EQ(board().clockOverlay->getScaleY(), 3 * canvas::sy);
        until(5.7);
        EXPECT_EQ(board().clockFace->getScaleX(), 0) << "shrunk away at the end";
    }
}

TEST_F(BandAidTest, ThreeCutsOneAfterTheOtherOpenThePageAndTickEachTime) {
    phase->toolPage = 2;
    tools().showerDone = tools().vacuumDone = tools().injectionDone = tools().germKillerDone = 1;
    int clockStarts = 0;
    for (int k = 0; k < 3; ++k) {
        dropOn(k);
        choose(1);
        until(0.6);
        clockStarts += ticking();
        until(5.7);
        ASSERT_FALSE(phase->frameFrozen()) << k;
    }
    EXPECT_EQ(clockStarts, 3);
    EXPECT_EQ(phase->tray.nextArrow.item->getOpacity(), 255);
    EXPECT_TRUE(board().cutsHidden());
    // With every cut healed the band-aid is picked without a hint and dropping it does nothing.
    phase->BTN_BandageAction(nullptr);
    EXPECT_FALSE(board().hintIndicator->isVisible());
    for (int k = 0; k < 3; ++k) phase->Bandages_Moved(board().bandageCut[k]->getPosition());
    EXPECT_EQ(tools().bandAidHeld, 1);
}

TEST_F(BandAidTest, APendingCutIsSkippedAndTheNextCutTakesTheBandAid) {
    dropOn(0);
    // The band-aid in the finger again while cut 0 waits for its choice (not reachable through
    // the tray, which is frozen): cut 0 takes nothing, cut 1 takes it.
    tools().bandAidHeld = 1;
    board().heldBandAid->setVisible(true);
    phase->Bandages_Moved(board().bandageCut[0]->getPosition());
    EXPECT_EQ(tools().bandAidHeld, 1);
    EXPECT_EQ(phase->bandAid.cutIndex, 0);
    phase->Bandages_Moved(board().bandageCut[1]->getPosition());
    EXPECT_EQ(tools().bandAidHeld, 0);
    EXPECT_EQ(phase->bandAid.cutIndex, 1);
    EXPECT_EQ(phase->bandAid.bandageStage[1], 1);
    EXPECT_EQ(phase->bandAid.cutPending[0], 1);
    EXPECT_EQ(phase->bandAid.cutPending[1], 1);
}

TEST_F(BandAidTest, ClosingThePickerAppliesTheFirstBandAid) {
    dropOn(2);
    phase->BandagesView_phase2->bandAidCloseAction();
    for (int i = 0; i < 300 && phase->popupOpen == 1; ++i) step();
    EXPECT_EQ(Bandaid_Color_Tag, 1001);
    EXPECT_EQ(phase->bandAid.bandageStage[2], 0);
}

TEST_F(BandAidTest, CancellingEveryTimerStopsTheWaitingPoll) {
    dropOn(1);
    NUVTimer::NUVUnscheduleAllSelectors(phase);
    phase->BandagesView_phase2->bandAidCloseAction();
    advance(2);
    EXPECT_EQ(phase->popupOpen, 1);
    EXPECT_TRUE(bandaidSelectionCheck);
}

} // namespace
} // namespace phase2_test
