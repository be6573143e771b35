// The board's own motions in the first treatment scene: the thorn wiggle timer and what keeps
// a thorn still, the rocking germs (germ 1 creeps round by 30 degrees a cycle), a water drop's
// drip under scripted random numbers, and the leg layer's sway, stop and pain squash.

#include "Phase1Fixture.hpp"

#include "kit/NUVTimer.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"

using namespace stagekit;

namespace phase1_test {
namespace {

struct WiggleCase {
    const char* what;
    std::uint32_t draw;
    int pulledOut; // a thorn already out (-1: none)
    int gripped;   // a thorn in the plucker (-1: none)
    int wiggles;   // the thorn that wiggles (-1: none)
};

class WiggleTest : public Phase1Fixture, public ::testing::WithParamInterface<WiggleCase> {};

TEST_P(WiggleTest, OneDrawPicksAtMostOneThorn) {
    const WiggleCase& c = GetParam();
    start();
    if (c.pulledOut >= 0) phase->board.thornState[c.pulledOut] = 2;
    if (c.gripped >= 0) phase->board.thornHeld[c.gripped] = 1;
    scriptRandom({c.draw});
    phase->forkRotate(0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(phase->board.thorn[k]->numberOfRunningActions(), k == c.wiggles ? 1u : 0u)
            << "thorn " << k;
}

INSTANTIATE_TEST_SUITE_P(Draws, WiggleTest,
                         ::testing::Values(WiggleCase{"0 picks thorn 0", 0, -1, -1, 0},
                                           WiggleCase{"1 picks thorn 1", 1, -1, -1, 1},
                                           WiggleCase{"2 picks thorn 2", 2, -1, -1, 2},
                                           WiggleCase{"3 is a quiet second", 3, -1, -1, -1},
                                           WiggleCase{"4 is a quiet second", 4, -1, -1, -1},
                                           WiggleCase{"7 picks thorn 2", 7, -1, -1, 2},
                                           WiggleCase{"a pulled thorn keeps still", 1, 1, -1, -1},
                                           WiggleCase{"a gripped thorn keeps still", 2, -1, 2, -1}),
                         [](const auto& info) { return "draw" + std::to_string(info.index); });

TEST_F(Phase1Fixture, AWiggleGoesToFiveDegreesAndBackToRest) {
    start();
    scriptRandom({0});
    phase->forkRotate(0);
    const Sprite* thorn = phase->board.thorn[0];
    // Started between two frames, the wiggle's first step is the next frame's.
    advance(0.2f + dt);
    EXPECT_NEAR(thorn->getRotation(), 5, 0.01f);
    advance(0.2f);
    EXPECT_NEAR(thorn->getRotation(), -5, 0.01f);
    advance(0.1f);
    EXPECT_FLOAT_EQ(thorn->getRotation(), 0);
}

TEST_F(Phase1Fixture, ThornsWiggleEverySecondUntilTheScenesTimersAreCancelled) {
    start();
    auto wiggling = [this] {
        int n = 0;
        for (int k = 0; k < 3; ++k) n += phase->board.thorn[k]->numberOfRunningActions() > 0;
        return n;
    };
    int seen = 0;
    for (int f = 0; f < 12 * 60; ++f) {
        step();
        seen += wiggling();
    }
    EXPECT_GT(seen, 0);
    NUVTimer::NUVUnscheduleAllSelectors(phase);
    advance(0.6f);
    for (int f = 0; f < 12 * 60; ++f) {
        step();
        ASSERT_EQ(wiggling(), 0) << "never again";
    }
}

TEST_F(Phase1Fixture, GermOneCreepsRoundWhileTheOthersSwingBack) {
    // Pulse, layout, then each germ's two durations: 1 s and 1 s with draws of 0.
    start({0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int cycle = 1; cycle <= 3; ++cycle) {
        until(2.0 * cycle);
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        EXPECT_NEAR(phase->board.smallGerm[1]->getRotation(), 30.0f * cycle, 0.01f);
        EXPECT_NEAR(phase->board.smallGerm[2]->getRotation(), 0, 0.01f);
        EXPECT_NEAR(phase->board.smallGerm[3]->getRotation(), 0, 0.01f);
    }
}

TEST_F(Phase1Fixture, ADropDripsOnItsOwnScriptedRhythm) {
    // Pulse, layout, germs (six), then drop 0's four durations: all draws 0 give a pause of
    // 1 s, a fall of 1 s, a shrink of 0.5 s, a rise of 1 s and a growth of 0.5 s.
    start({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const Sprite* drop = phase->board.waterDrop[0];
    struct Sample {
        double t;
        float y;     // canvas
        float scale; // in units of s
    };
    const double frame = 1.0 / 60;
    const Sample samples[] = {
        {0.5, 613, 1}, {1.5, 603, 1}, {2.0 + 2 * frame, 593, 0.933f}, {2.25, 593, 0.5f},
        {2.6, 595, 0}, {3.0, 603, 0}, {3.5 + 2 * frame, 613, 0.067f}, {3.75, 613, 0.5f},
        {4.1, 613, 1}, {5.5, 603, 1}};
    for (const Sample& sample : samples) {
        until(sample.t);
        SCOPED_TRACE("at " + std::to_string(sample.t) + " s");
        EXPECT_NEAR(canvasOf(drop).y, sample.y, 0.05f);
        EXPECT_NEAR(drop->getScaleX() / canvas::s, sample.scale, 0.005f);
    }
}

TEST_F(Phase1Fixture, LegKeepsStillWhileAPulledThornIsDealtWith) {
    start();
    Layer* leg = phase->legLayer;
    phase->board.pullState = 2;
    phase->START_LEG_MOVEMENT();
    EXPECT_EQ(leg->numberOfRunningActions(), 0u);
    EXPECT_EQ(phase->board.pullState, 2);
    phase->board.pullState = 1;
    phase->START_LEG_MOVEMENT();
    EXPECT_EQ(leg->numberOfRunningActions(), 2u) << "breath and sway";
    EXPECT_EQ(phase->board.pullState, 0);
}

TEST_F(Phase1Fixture, StopPutsTheLegBackAtRest) {
    start();
    until(1.5);
    Layer* leg = phase->legLayer;
    EXPECT_LT(leg->getRotation(), -0.5f) << "the idle sway turns it";
    phase->STOP_LEG_MOVEMENT();
    EXPECT_EQ(leg->numberOfRunningActions(), 0u);
    EXPECT_EQ(leg->getRotation(), 0);
    EXPECT_EQ(leg->getScaleX(), 1);
    EXPECT_EQ(leg->getScaleY(), 1);
    EXPECT_EQ(leg->getPosition(), phase->board.legHome);
}

struct ShockMoment {
    double t;
    float scaleX, scaleY, dropped; // dropped: canvas units below home
    bool swaying;
};

TEST_F(Phase1Fixture, PainSquashThenTheSwayAgain) {
    start();
    until(1.0);
    phase->LEG_SHOCK_EFFECT();
    const double shocked = sceneTime();
    const Layer* leg = phase->legLayer;
    const ShockMoment moments[] = {
        {0.31, 0.97f, 0.95f, 10, false},
        {0.45, 0, 0, 5.6f, false},
        {0.62, 1, 1, 0, true},
    };
    for (const ShockMoment& m : moments) {
        until(shocked + m.t);
        SCOPED_TRACE("at " + std::to_string(m.t) + " s after the squash");
        if (m.scaleX > 0) {
            EXPECT_NEAR(leg->getScaleX(), m.scaleX, 0.01f);
            EXPECT_NEAR(leg->getScaleY(), m.scaleY, 0.012f);
        }
        EXPECT_NEAR(canvasOf(leg).y, -m.dropped, 0.6f);
        EXPECT_EQ(leg->numberOfRunningActions(), m.swaying ? 2u : 1u);
    }
}

} // namespace
} // namespace phase1_test
