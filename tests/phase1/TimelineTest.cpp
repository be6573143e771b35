// The first treatment scene's first seconds as one timeline: the page-1 tray buttons rise one
// after the other while the frame is frozen (no menu button, no Next button, no arrows), and
// one second in the frame is free: the menu button at (130, 850), the Next button and the
// arrows shown and working, the tray enabled, pages 2 and 3 still waiting below the window.
// The Next button's pulse keeps the two pauses it drew at the set-up for as long as it runs.

#include "Phase1Fixture.hpp"

#include <algorithm>

using namespace stagekit;

namespace phase1_test {
namespace {

// Every button of page 1 moves in 0.5 s from (x, -y) to its slot, 0.1 s after the one before.
float riseY(float slotY, int order, double t) {
    const double begin = 0.1 * order;
    const double k = std::clamp((t - begin) / 0.5, 0.0, 1.0);
    return static_cast<float>(-slotY + 2 * slotY * k);
}

struct Moment {
    double t;
    bool free; // menu button home, Next button and arrows shown and working, tray enabled
};

TEST_F(Phase1Fixture, FirstSecondsTimeline) {
    start();
    const Moment moments[] = {{0.0, false},  {0.25, false}, {0.5, false}, {0.75, false},
                              {0.95, false}, {1.05, true},  {1.5, true},  {3.0, true}};
    // One frame of a move is 160 / 30 canvas units; the scene's first frame runs no action.
    const float tolerance = 6;
    for (const Moment& m : moments) {
        until(m.t);
        SCOPED_TRACE("at " + std::to_string(m.t) + " s");
        const Vec2 menu = canvasOf(phase->menuButton.menu);
        if (m.free) {
            EXPECT_NEAR(menu.x, 130, 0.01f);
            EXPECT_NEAR(menu.y, 850, 0.01f);
        } else {
            EXPECT_GT(menu.x, 1e6f) << "the menu button is parked far outside the window";
        }
        EXPECT_EQ(phase->nextButton.menu->isVisible(), m.free);
        EXPECT_EQ(phase->nextButton.menu->isTouchEnabled(), m.free);
        for (const ItemMenu* arrow : {&phase->tray.nextArrow, &phase->tray.prevArrow}) {
            EXPECT_EQ(arrow->menu->isVisible(), m.free);
            EXPECT_EQ(arrow->menu->isEnabled(), m.free);
        }
        for (std::size_t i = 0; i < phase->tray.size(); ++i) {
            const ItemMenu& b = phase->tray.at(i).button;
            EXPECT_EQ(b.menu->isEnabled(), m.free) << "button " << i;
            const TraySlot& slot = phase->tray.at(i).slots[0];
            const float y = canvasOf(b.menu).y;
            if (slot.page == 1)
                EXPECT_NEAR(y, riseY(slot.y, static_cast<int>(i), m.t), tolerance)
                    << "button " << i;
            else
                EXPECT_NEAR(y, -slot.y, 0.01f) << "button " << i << " waits below";
        }
    }
}

TEST_F(Phase1Fixture, MenuButtonAndNextButtonAnswerOnlyOnceTheFrameIsFree) {
    start();
    until(0.5);
    tap(kNextButton);
    tap(kMenuButton);
    frames(2);
    EXPECT_EQ(runningLayer<Limbwick_Phase1>(), phase) << "nothing to press in the first second";
    EXPECT_EQ(audio->playCount("Button.m4a"), 0);
    EXPECT_EQ(audio->playCount("other button.mp3"), 0);
}

struct PulseCase {
    std::uint32_t firstDraw, secondDraw;
    float first, second; // the pauses they give, seconds
};

class PulseTest : public Phase1Fixture, public ::testing::WithParamInterface<PulseCase> {};

// Rest: the item at (s, s); squashing: anything else.
bool resting(const Node* item) {
    return std::abs(item->getScaleX() - canvas::s) < 1e-3f &&
           std::abs(item->getScaleY() - canvas::s) < 1e-3f;
}

TEST_P(PulseTest, TwoPausesDrawnOnceKeepEveryCycleTheSameLength) {
    const PulseCase& c = GetParam();
    start({c.firstDraw, c.secondDraw});
    EXPECT_FLOAT_EQ(phase->nextPulse.firstDelay, c.first);
    EXPECT_FLOAT_EQ(phase->nextPulse.secondDelay, c.second);
    const double cycle = c.first + 0.75 + c.second;
    struct Sample {
        double t;
        bool rest;
    };
    std::vector<Sample> samples;
    for (int n = 0; n < 3; ++n) {
        const double begin = n * cycle;
        samples.push_back({begin + c.first - 0.1, true});
        samples.push_back({begin + c.first + 0.2, false});
        samples.push_back({begin + c.first + 0.6, false});
        samples.push_back({begin + c.first + 0.85, true});
        samples.push_back({begin + cycle - 0.1, true});
    }
    for (const Sample& sample : samples) {
        until(sample.t);
        EXPECT_EQ(resting(phase->nextButton.item), sample.rest) << "at " << sample.t << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Pauses, PulseTest,
                         ::testing::Values(PulseCase{0, 2, 2, 4}, PulseCase{2, 0, 4, 2},
                                           PulseCase{1, 4, 3, 3}, PulseCase{5, 3, 4, 2}));

} // namespace
} // namespace phase1_test
