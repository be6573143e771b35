// The second treatment scene's tools at work, one finger movement at a time, with each tool's
// step called directly: how much each movement changes the injury under the tool, when the
// task completes, and the limits and directions that count.

#include "Phase2Fixture.hpp"

#include "kit/NUVImage.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"

#include <functional>

using namespace stagekit;

namespace phase2_test {
namespace {

using canvas::s;
using canvas::sx;
using canvas::sy;
using P2 = Limbwick_Phase2;

class StepTest : public Phase2Fixture {
protected:
    void SetUp() override {
        Phase2Fixture::SetUp();
        start();
    }
    // n movements of a tool's step at p.
    void moves(int n, void (P2::*stepFn)(Vec2), Vec2 p) {
        for (int i = 0; i < n; ++i) (scene()->*stepFn)(p);
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& f : played()) n += f == name;
        return n;
    }
};

// Per movement, while the tool covers its target: the property it changes, after how many
// moves the task is not yet done and after how many it is.
struct Progress {
    const char* name;
    void (P2::*pickUp)(Object*);
    void (P2::*stepFn)(Vec2);
    // Where the finger goes (design points), given the board.
    std::function<Vec2(const Phase2Board&)> finger;
    // The property, read after each move.
    std::function<float(const Phase2Board&)> property;
    float afterOne;
    int movesBeforeDone;
    Phase2Tools::Flag Phase2Tools::*done;
    // The scene in the moment before (the other targets gone, the gates met).
    std::function<void(Phase2Probe&)> before = [](Phase2Probe&) {};
};

const Progress kProgress[] = {
    // The red finger fades by 5 from 255; with the swelling gone the task ends in the move
    // that takes it to 0.
    {"ice on the red finger", &P2::BTN_IceAction, &P2::Ice_Moved,
     [](const Phase2Board& b) { return b.redFinger->getPosition(); },
     [](const Phase2Board& b) { return NUVImage::fetchAlpha(b.redFinger); }, 250, 50,
     &Phase2Tools::iceDone, [](Phase2Probe& p) { p.board.swelling->setScale(0); }},
    // The swelling shrinks by 0.02 from s; the move after it passes 0 sets it to 0 and ends it.
    {"ice on the swelling", &P2::BTN_IceAction, &P2::Ice_Moved,
     [](const Phase2Board& b) { return b.swelling->getPosition(); },
     [](const Phase2Board& b) { return b.swelling->getScaleX(); }, s - 0.02f, 23,
     &Phase2Tools::iceDone, [](Phase2Probe& p) { p.board.redFinger->setOpacity(0); }},
    // The stain fades by 5 down to 30, then goes at once.
    {"cotton", &P2::BTN_CottonAction, &P2::Cotton_Moved,
     [](const Phase2Board& b) { return b.cottonStain->getPosition(); },
     [](const Phase2Board& b) { return NUVImage::fetchAlpha(b.cottonStain); }, 250, 45,
     &Phase2Tools::cottonDone},
    // The dirt fades by 3; the move after it reaches 0 ends the task.
    {"shower", &P2::BTN_ShowerAction, &P2::Shower_Moved,
     [](const Phase2Board& b) { return b.dirtMask->getPosition(); },
     [](const Phase2Board& b) { return NUVImage::fetchAlpha(b.dirtMask); }, 252, 85,
     &Phase2Tools::showerDone},
    // The squirts grow by 6 until full; the move after ends the knife's task.
    {"knife", &P2::BTN_PluckerAction, &P2::Plucker_Moved,
     [](const Phase2Board& b) {
         const Vec2 pus = b.pus->getPosition();
         return Vec2{pus.x + 7 * sx, pus.y - 240 * sy};
     },
     [](const Phase2Board& b) { return NUVImage::fetchAlpha(b.pusSquirt[2]); }, 6, 42,
     &Phase2Tools::knifeDone},
};

TEST_F(StepTest, EachMovementChangesTheInjuryByItsStep) {
    for (const Progress& row : kProgress) {
        SCOPED_TRACE(row.name);
        start();
        row.before(*phase);
        (scene()->*row.pickUp)(nullptr);
        const Vec2 p = row.finger(board());
        (scene()->*row.stepFn)(p);
        EXPECT_NEAR(row.property(board()), row.afterOne, 0.001f);
        moves(row.movesBeforeDone - 1, row.stepFn, p);
        EXPECT_EQ(tools().*row.done, 0);
        (scene()->*row.stepFn)(p);
        EXPECT_EQ(tools().*row.done, 1);
        EXPECT_TRUE(playedFile("Partical.m4a"));
        EXPECT_NE(board().finishParticle, nullptr);
    }
}

TEST_F(StepTest, TheIceLoopsPlayOnceWhileOnTheFingerAndStopOffIt) {
    phase->BTN_IceAction(nullptr);
    mark();
    moves(3, &P2::Ice_Moved, board().redFinger->getPosition());
    EXPECT_EQ(count("Ice.m4a"), 1);
    EXPECT_EQ(count("Laugh.m4a"), 1);
    EXPECT_EQ(tools().fingerLoopsOn, 1);
    phase->Ice_Moved(at(700, 300));
    EXPECT_EQ(tools().fingerLoopsOn, 0);
}

TEST_F(StepTest, ScissorsCutOneHairAMoveTheFourthFirst) {
    phase->BTN_SisscerAction(nullptr);
    // The box sits 100 above the finger: under it, hair 4's box.
    const Vec2 hair4 = board().hairBox[4]->getPosition();
    const Vec2 finger{hair4.x - 3 * sx, hair4.y - 100 * sy};
    phase->Sisscer_Moved(finger);
    EXPECT_FALSE(board().nailHair[4]->isVisible());
    EXPECT_TRUE(board().nailHair[3]->isVisible());
    EXPECT_TRUE(board().hairClipping[4]->isVisible());
    advance(0.6f);
    EXPECT_NEAR(board().hairClipping[4]->getScaleX(), 1.5f * sx, 0.001f);
    // The hint moves on to hair 3.
    EXPECT_NEAR(canvasOf(board().hintIndicator).y, 683 + 20, 25);
    for (int k = 3; k >= 1; --k) {
        const Vec2 box = board().hairBox[k]->getPosition();
        phase->Sisscer_Moved({box.x - 3 * sx, box.y - 100 * sy});
        EXPECT_FALSE(board().nailHair[k]->isVisible());
    }
    EXPECT_EQ(tools().scissorsDone, 1);
}

// The plunger: only a movement up and to the left inside its box pushes it.
struct Push {
    const char* name;
    Vec2 by;
    bool counts;
};
const Push kPushes[] = {
    {"up and left", {-2, 2}, true},    {"down and left", {-2, -2}, false},
    {"up and right", {2, 2}, false},   {"straight up", {0, 2}, false},
    {"straight left", {-2, 0}, false}, {"down and right", {2, -2}, false},
};

TEST_F(StepTest, ThePlungerCountsOnlyPushesUpAndLeft) {
    for (const Push& push : kPushes) {
        SCOPED_TRACE(push.name);
        start();
        phase->BTN_InjectionAction(nullptr);
        phase->Injection_Moved(board().injectionSpot->getPosition());
        ASSERT_EQ(tools().syringeDocked, 1);
        const Vec2 p = board().plungerBox->getPosition();
        const Vec2 inside{p.x, p.y + 4};
        phase->Plunger_Moved({inside.x + push.by.x, inside.y + push.by.y}, inside);
        EXPECT_NEAR(board().injectionWound->getScaleX(), push.counts ? s - 0.05f : s, 1e-5f);
    }
}

TEST_F(StepTest, FivePushesFinishTheInjectionAndTheSyringeGoesHome) {
    phase->BTN_InjectionAction(nullptr);
    phase->Injection_Moved(board().injectionSpot->getPosition());
    EXPECT_EQ(tools().injectionHeld, 0);
    EXPECT_TRUE(phase->frameFrozen());
    // Lifting the finger while docked leaves the tray frozen.
    phase->Reset_Flag();
    advance(0.6f);
    EXPECT_TRUE(phase->frameFrozen());
    for (int i = 1; i <= 5; ++i) {
        const Vec2 p = board().plungerBox->getPosition();
        const Vec2 inside{p.x, p.y + 4};
        const bool done = phase->Plunger_Moved({inside.x - 1, inside.y + 1}, inside);
        EXPECT_EQ(done, i == 5) << i;
    }
    EXPECT_EQ(tools().injectionDone, 1);
    EXPECT_EQ(tools().syringeUsed, 1);
    EXPECT_EQ(board().injectionWound->getScaleX(), 0);
    advance(0.55f);
    EXPECT_FALSE(phase->frameFrozen());
    EXPECT_TRUE(menu(P2::Injection)->isVisible());
}

TEST_F(StepTest, TheShowerStaysBelowItsTopAndTheVacuumLeftOfItsEdge) {
    phase->BTN_ShowerAction(nullptr);
    phase->Shower_Moved(at(300, 980));
    EXPECT_NEAR(canvasOf(board().heldShower).y, 900, 0.01f);
    EXPECT_NEAR(canvasOf(board().showerBox).x, 398, 0.01f);
    phase->Reset_Flag();
    advance(0.6f);
    phase->BTN_VaccumAction(nullptr);
    phase->Vaccum_Moved(at(600, 400));
    EXPECT_NEAR(canvasOf(board().heldVacuum).x, 400, 0.01f);
    EXPECT_NEAR(canvasOf(board().vacuumNozzle).x, 460, 0.01f);
    // The suction box follows the finger without the limit.
    EXPECT_NEAR(canvasOf(board().vacuumBox).x, 670, 0.01f);
}

TEST_F(StepTest, TheShowersWaterShowsDropsAndTheVacuumSucksThem) {
    phase->BTN_ShowerAction(nullptr);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(board().dropState[i], 0);
    // Drop 0 sits at (462, 594); the shower's water 98 right of the finger.
    phase->Shower_Moved(at(462 - 98, 594 - 25));
    EXPECT_TRUE(board().waterDrop[0]->isVisible());
    EXPECT_EQ(board().dropState[0], 1);
    phase->Reset_Flag();
    advance(0.6f);
    tools().showerDone = 1;
    phase->BTN_VaccumAction(nullptr);
    int shown = 0;
    for (int i = 0; i < 50; ++i) shown += board().dropState[i] == 1;
    EXPECT_EQ(tools().vacuumCount, shown);
    // Over every shown drop in turn.
    for (int i = 0; i < 50; ++i) {
        if (board().dropState[i] != 1) continue;
        const Vec2 d = board().waterDrop[i]->getPosition();
        phase->Vaccum_Moved({d.x - 70 * sx, d.y - 40 * sy});
    }
    EXPECT_EQ(tools().vacuumCount, 0);
    EXPECT_EQ(tools().vacuumDone, 1);
    EXPECT_EQ(board().dropState[0], 2);
}

TEST_F(StepTest, TheGermKillerKillsGermOneThenThree) {
    phase->BTN_GermKillerAction(nullptr);
    const auto boxOver = [&](int g) {
        const Vec2 germ = board().smallGerm[g]->getPosition();
        return Vec2{germ.x - 90 * sx, germ.y + 35 * sy};
    };
    phase->GermKiller_Moved(boxOver(1));
    EXPECT_EQ(tools().germKilled[1], 1);
    EXPECT_EQ(tools().germKilled[3], 0);
    advance(0.25f);
    EXPECT_FALSE(board().smallGerm[1]->isVisible());
    phase->GermKiller_Moved(boxOver(3));
    EXPECT_EQ(tools().germKillerDone, 1);
    EXPECT_TRUE(playedFile("wow its feel good now.m4a"));
}

TEST_F(StepTest, TheTubeOnPageOneLeavesTheThumbNail) {
    phase->BTN_TubeAction(nullptr);
    const Vec2 nail = board().thumbNail->getPosition();
    phase->Tube_Moved({nail.x - 130 * sx, nail.y + 15 * sy});
    EXPECT_EQ(tools().tubeHeld, 1);
    EXPECT_EQ(tools().thumbCreamed, 0);
}

TEST_F(StepTest, TheStitchesDropOnTheThumbAndLightTheBelt) {
    tools().thumbCreamed = 1;
    ASSERT_TRUE(phase->Stitches_Began(board().stitches->getPosition()));
    phase->Stitches_Moved(at(600, 600));
    EXPECT_EQ(tools().stitchesPlaced, 0);
    // Lifting the finger leaves the patch where it is.
    tools().stitchesHeld = 0;
    phase->Reset_Flag();
    EXPECT_NEAR(canvasOf(board().stitches).x, 600, 0.01f);
    ASSERT_TRUE(phase->Stitches_Began(board().stitches->getPosition()));
    phase->Stitches_Moved(board().stitchesOnThumb->getPosition());
    EXPECT_EQ(tools().stitchesPlaced, 1);
    EXPECT_TRUE(board().stitchesOnThumb->isVisible());
    EXPECT_FALSE(board().stitches->isVisible());
    EXPECT_EQ(opacityOf(P2::Belt), 255);
}

TEST_F(StepTest, TheBeltPutsThePlasterOnTheThumb) {
    tools().thumbCreamed = 1;
    tools().stitchesPlaced = 1;
    tools().knifeDone = 1;
    phase->BTN_BeltAction(nullptr);
    phase->Belt_Moved(board().thumbNail->getPosition());
    EXPECT_EQ(tools().beltDone, 1);
    EXPECT_EQ(tools().thumbPlasterReady, 1);
    EXPECT_TRUE(board().thumbPlaster->isVisible());
    EXPECT_FALSE(board().heldBelt->isVisible());
    EXPECT_EQ(tools().beltHeld, 1);
}

TEST_F(StepTest, AFinishedRollStaysParkedAndIsNotPickedAgain) {
    ASSERT_TRUE(phase->Roll_Began(board().plasterRoll->getPosition()));
    phase->Roll_Moved(board().rollTarget->getPosition());
    EXPECT_EQ(tools().rollDone, 1);
    EXPECT_EQ(tools().legPlasterReady, 1);
    EXPECT_TRUE(board().legPlaster->isVisible());
    phase->Reset_Flag();
    EXPECT_FALSE(phase->frameFrozen());
    advance(0.6f);
    // Parked out of sight and hidden, and its old place answers no more.
    EXPECT_FALSE(board().plasterRoll->isVisible());
    EXPECT_NEAR(canvasOf(board().plasterRoll).y, 10000, 0.01f);
    mark();
    EXPECT_FALSE(phase->Roll_Began(at(150, 300)));
    EXPECT_FALSE(phase->Roll_Began(board().plasterRoll->getPosition()));
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(phase->frameFrozen());
}

} // namespace
} // namespace phase2_test
