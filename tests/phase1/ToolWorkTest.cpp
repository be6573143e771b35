// The work of the eight board tools in layout 1, move by move through the touch dispatcher: the
// fixed opacity and scale steps per move, the move that completes a task (its done flag, the
// sparkle, the next arrow once the page is done), the shower's drops and the vacuum's count,
// the plucker's grip, pull and carry to the dish, the syringe's docking and seven pushes, the
// ice's two targets, the spray's timer doing the fading, and the germ killer's one kill per
// move.

#include "ToolFixture.hpp"

#include "stagekit/services/ParticleSystem.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"

using namespace stagekit;

namespace phase1_test {
namespace {

using Target = Sprite* Phase1Board::*;
using Flag = Phase1Tools::Flag Phase1Tools::*;

struct RubCase {
    const char* name;
    Tool tool;
    Target target;
    Vec2 boxOffset; // the tool's box from the finger (canvas)
    int moves;      // moves that bring the opacity from 255 to 0, 3 each
    Flag done;
};

const RubCase kRubs[] = {
    {"foot stone", Tool::Stone, &Phase1Board::bottomInjury, {0, 0}, 85, &Phase1Tools::stoneDone},
    {"shower", Tool::Shower, &Phase1Board::dirtMask, {98, 25}, 85, &Phase1Tools::showerDone},
};

class RubTest : public ToolFixture, public ::testing::WithParamInterface<RubCase> {};

TEST_P(RubTest, ThreeOpacityPerMoveThenTheNextMoveCompletes) {
    const RubCase& c = GetParam();
    Sprite* target = board().*c.target;
    const Vec2 p = minus(target->getPosition(), c.boxOffset);
    pick(c.tool);
    rub(p, 1);
    EXPECT_EQ(target->getOpacity(), 252);
    rub(p, c.moves - 1);
    EXPECT_EQ(target->getOpacity(), 0);
    EXPECT_FALSE(tools().*c.done);
    const int sparkles = audio->playCount("Partical.m4a");
    rub(p, 1);
    EXPECT_TRUE(tools().*c.done);
    EXPECT_EQ(audio->playCount("Partical.m4a") - sparkles, 1);
    ASSERT_NE(board().finishParticle, nullptr);
    EXPECT_EQ(board().finishParticle->getPosition(), target->getPosition());
    EXPECT_FALSE(board().hintIndicator->isVisible());
    rub(p, 3);
    EXPECT_EQ(audio->playCount("Partical.m4a") - sparkles, 1) << "done once";
    EXPECT_EQ(phase->tray.nextArrow.item->getOpacity(), 100) << "the page is not done yet";
}

INSTANTIATE_TEST_SUITE_P(Rubs, RubTest, ::testing::ValuesIn(kRubs), [](const auto& info) {
    return std::string(info.param.name == std::string("shower") ? "shower" : "foot_stone");
});

class ToolWorkTest : public ToolFixture {};

TEST_F(ToolWorkTest, TheStoneLoopsOnlyOverTheInjury) {
    pick(Tool::Stone);
    rub(board().bottomInjury->getPosition(), 2);
    ASSERT_TRUE(tools().stoneLoopOn);
    const unsigned loop = tools().stoneLoop;
    EXPECT_TRUE(audio->playing().contains(loop));
    rub(at(600, 600), 1);
    EXPECT_FALSE(tools().stoneLoopOn);
    EXPECT_FALSE(audio->playing().contains(loop));
}

TEST_F(ToolWorkTest, TheShowerRevealsDropsAndTheVacuumSucksThemToComplete) {
    pick(Tool::Shower);
    const Vec2 p = minus(board().dirtMask->getPosition(), {98, 25});
    // Held high, the shower stops at y 900 while its box follows the finger sideways.
    rub(at(300, 1000), 1);
    EXPECT_NEAR(canvasOf(board().heldShower).y, 900, 0.5f);
    rub(p, 86);
    ASSERT_TRUE(tools().showerDone);
    int revealed = 0;
    for (int i = 0; i < 50; ++i)
        if (board().waterDrop[i]->isVisible()) {
            EXPECT_EQ(board().dropState[i], 1);
            ++revealed;
        }
    ASSERT_GT(revealed, 0);
    release();

    pick(Tool::Vacuum);
    EXPECT_EQ(tools().vacuumCount, revealed) << "only the revealed drops count";
    // Far right the vacuum stops at x 400.
    rub(at(700, 500), 1);
    EXPECT_NEAR(canvasOf(board().heldVacuum).x, 400, 0.5f);
    for (int i = 0; i < 50 && !tools().vacuumDone; ++i) {
        if (board().dropState[i] != 1 || !board().waterDrop[i]->isVisible()) continue;
        rub(minus(board().waterDrop[i]->getPosition(), {70, 40}), 1);
        EXPECT_EQ(board().dropState[i], 2) << "drop " << i;
    }
    EXPECT_EQ(tools().vacuumCount, 0);
    EXPECT_TRUE(tools().vacuumDone);
}

TEST_F(ToolWorkTest, ThePluckerGripsPullsAndDropsEachThornInTheDish) {
    for (int k : {1, 0, 2}) {
        SCOPED_TRACE(k);
        pick(Tool::Plucker);
        const Vec2 thorn = board().thorn[k]->getPosition();
        // Its tip at finger + (-130, -90) meets the thorn, coming down from above (an upward
        // move there would already stretch it): gripped, and the finger may lift.
        const Vec2 grip = minus(thorn, {-130, -90});
        rub(grip + Vec2{0, 150}, 1);
        EXPECT_EQ(board().thornHeld[k], 0);
        rub(grip, 1);
        EXPECT_EQ(board().thornHeld[k], 1);
        EXPECT_EQ(board().thornState[k], 1);
        EXPECT_EQ(board().pullState, 1);
        EXPECT_FALSE(tools().pluckerHeld);
        touchUp(thorn);
        advance(0.6f);
        EXPECT_TRUE(frozen()) << "the plucker stays on the thorn";

        // Upward moves inside the plucker stretch the thorn; the fifth pulls it out.
        Vec2 f = board().pluckerOnLeg->getPosition();
        touchDown(f);
        step();
        const int pops = audio->playCount("Throan.m4a");
        for (int i = 1; i <= 5; ++i) {
            f.y += 1.5f;
            touchMove(f);
            step();
            EXPECT_EQ(board().thornState[k], i < 5 ? 1 : 2) << "move " << i;
        }
        EXPECT_EQ(audio->playCount("Throan.m4a") - pops, 1);
        EXPECT_TRUE(tools().thornCarried);
        const int cries = audio->playCount("aaaa uuuuchhhh.m4a");
        advance(0.6f); // the dish slides in, the cry half a second after the thorn came out
        EXPECT_EQ(audio->playCount("aaaa uuuuchhhh.m4a") - cries, 1);
        EXPECT_EQ(phase->moodState, 0);
        // Over the drop zone (the thorn rides at finger + (-145, -140)) it is dropped.
        touchMove(minus(board().dropZone->getPosition(), {-145, -140}));
        step();
        EXPECT_FALSE(tools().thornCarried);
        touchUp({160, 240});
        advance(1.1f);
        EXPECT_FALSE(frozen());
    }
    EXPECT_TRUE(tools().pluckerDone);
}

TEST_F(ToolWorkTest, TheSyringeDocksAndSevenPushesFinishAWound) {
    pick(Tool::Injection);
    rub(board().injectionSpot[2]->getPosition(), 1);
    ASSERT_TRUE(tools().syringeDocked);
    EXPECT_EQ(tools().dockedWound, 2);
    EXPECT_FALSE(board().heldSyringe->isVisible());
    const Vec2 f = board().plungerBox->getPosition();
    // Up to the right, then down to the left into the box: no push.
    touchMove(f + Vec2{5, 60});
    step();
    touchMove(f + Vec2{-1, 1});
    step();
    EXPECT_NEAR(board().injectionWound[2]->getScale(), canvas::s, 1e-4f);
    // Each move down and to the right onto the box (which moves with the plunger) pushes.
    for (int i = 1; i <= 7; ++i) {
        touchMove(board().plungerBox->getPosition());
        step();
        if (i < 7) {
            EXPECT_NEAR(board().injectionWound[2]->getScale(), canvas::s - 0.05f * i, 1e-4f);
        }
    }
    EXPECT_EQ(board().injectionWound[2]->getScale(), 0);
    EXPECT_TRUE(tools().woundDone[2]);
    EXPECT_FALSE(tools().syringeDocked);
    EXPECT_FALSE(tools().injectionDone) << "two wounds left";
    EXPECT_GE(audio->playCount("injection.m4a"), 1);
}

TEST_F(ToolWorkTest, TheIceCoolsTheFingerAndTheSwellingThenCompletes) {
    pick(Tool::Ice);
    const Vec2 finger = board().fingerInjury->getPosition();
    rub(finger, 85);
    EXPECT_EQ(board().fingerInjury->getOpacity(), 0);
    EXPECT_TRUE(tools().fingerLoopsOn);
    rub(finger, 1);
    EXPECT_FALSE(tools().fingerLoopsOn) << "used up: its loops stop";
    EXPECT_TRUE(board().hintIndicator->isVisible()) << "the hint goes on to the swelling";
    EXPECT_FALSE(tools().iceDone);
    const Vec2 swelling = board().swelling->getPosition();
    rub(swelling, 44);
    EXPECT_GT(board().swelling->getScale(), 0);
    EXPECT_TRUE(tools().iceLoopsOn);
    rub(swelling, 1);
    EXPECT_LT(board().swelling->getScale(), 0);
    EXPECT_FALSE(tools().iceDone);
    rub(swelling, 1);
    EXPECT_EQ(board().swelling->getScale(), 0);
    EXPECT_TRUE(tools().iceDone);
    EXPECT_FALSE(tools().iceLoopsOn);
}

TEST_F(ToolWorkTest, LiftingTheIceStopsItsLoops) {
    pick(Tool::Ice);
    rub(board().fingerInjury->getPosition(), 10);
    ASSERT_TRUE(tools().fingerLoopsOn);
    const unsigned ice = tools().fingerLoop[0], laugh = tools().fingerLoop[1];
    EXPECT_TRUE(audio->playing().contains(ice));
    EXPECT_TRUE(audio->playing().contains(laugh));
    release();
    EXPECT_FALSE(tools().fingerLoopsOn);
    EXPECT_FALSE(audio->playing().contains(ice));
    EXPECT_FALSE(audio->playing().contains(laugh));
}

TEST_F(ToolWorkTest, ADoneToolIsPickedAndPutBackWithoutAHint) {
    pick(Tool::Stone);
    rub(board().bottomInjury->getPosition(), 86);
    ASSERT_TRUE(tools().stoneDone);
    release();
    const int sparkles = audio->playCount("Partical.m4a");
    pick(Tool::Stone);
    EXPECT_TRUE(tools().stoneHeld);
    EXPECT_FALSE(board().hintIndicator->isVisible());
    rub(board().bottomInjury->getPosition(), 5);
    EXPECT_EQ(audio->playCount("Partical.m4a"), sparkles) << "nothing more to do";
    EXPECT_FALSE(tools().stoneLoopOn) << "no rubbing sound over the done patch";
    release();
    EXPECT_FALSE(frozen());
}

TEST_F(ToolWorkTest, TheSprayTimerFadesTheScratchesWhileHeld) {
    pick(Tool::Spray);
    Sprite* scratch = board().sprayScratch[1];
    rub(minus(scratch->getPosition(), {160, 90}), 1);
    // A puff at the pick-up, an effect tick 0.2 s later, then one every 0.7 s: five to fade.
    const std::uint8_t expected[] = {204, 153, 102, 51, 0};
    advance(0.25f);
    for (std::uint8_t opacity : expected) {
        EXPECT_EQ(scratch->getOpacity(), opacity);
        advance(0.7f);
    }
    Sprite* other = board().sprayScratch[6];
    // Scratch 6 is hit when its box holds the mist's point.
    rub(minus(other->getPosition(), {160, 90}), 1);
    advance(0.7f * 5);
    EXPECT_EQ(other->getOpacity(), 0);
    EXPECT_FALSE(tools().sprayDone) << "it completes on a move, not on the tick";
    rub(at(300, 500), 1);
    EXPECT_TRUE(tools().sprayDone);
    release();
    clearLog();
    advance(1.0f);
    EXPECT_FALSE(logged("spray")) << "the timer ended with the put-back";
}

TEST_F(ToolWorkTest, TheGermKillerKillsOneGermPerMove) {
    pick(Tool::GermKiller);
    // Germs 1 and 3 overlap; a box inside both kills only germ 1 in this move.
    const Vec2 g1 = board().smallGerm[1]->getPosition();
    const Vec2 g3 = board().smallGerm[3]->getPosition();
    const Vec2 both = (g1 + g3) * 0.5f;
    rub(minus(both, {90, -35}), 1);
    EXPECT_TRUE(tools().germKilled[1]);
    EXPECT_FALSE(tools().germKilled[3]);
    EXPECT_NEAR(canvasOf(board().hintIndicator).x, canvasOf(board().smallGerm[3]).x + 50, 0.5f)
        << "the hint goes on to germ 3";
    rub(minus(both, {90, -35}), 1);
    EXPECT_TRUE(tools().germKilled[3]);
    EXPECT_FALSE(tools().germKillerDone);
    rub(minus(board().smallGerm[2]->getPosition(), {90, -35}), 1);
    EXPECT_TRUE(tools().germKilled[2]);
    EXPECT_TRUE(tools().germKillerDone);
    EXPECT_GE(audio->playCount("wow its feel good now.m4a"), 1);
    advance(0.8f);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(board().smallGerm[k]->isVisible());
}

TEST_F(ToolWorkTest, TheLastToolOfAPageLightsTheNextArrow) {
    Phase1Tools& t = tools();
    t.pluckerDone = t.showerDone = t.vacuumDone = t.injectionDone = 1;
    pick(Tool::Stone);
    rub(board().bottomInjury->getPosition(), 86);
    EXPECT_TRUE(t.stoneDone);
    EXPECT_EQ(phase->tray.nextArrow.item->getOpacity(), 255);
}

} // namespace
} // namespace phase1_test
