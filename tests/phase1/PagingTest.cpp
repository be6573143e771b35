// Paging the tray through the real touch dispatcher: the arrows fire at touch-began, a tap
// whose page still has work left changes nothing and plays nothing, a paging freezes the frame
// for its second (page down, next page up, then free again), and the arrows' opacities follow
// the page and its gate: back to page 1 the next arrow is lit again with no new work done.

#include "Phase1Fixture.hpp"

using namespace stagekit;

namespace phase1_test {
namespace {

enum class Tap { Next, Prev };

struct PagingStep {
    const char* what;
    int finishPage; // 0: none; otherwise that page's tools are done before the tap
    Tap tap;
    int page;      // the page shown once things settle
    bool turns;    // the tap turned the page ("Button.m4a", a frozen second)
    int nextArrow; // opacities once things settle
    int prevArrow;
};

class PagingTest : public Phase1Fixture {
protected:
    void SetUp() override {
        Phase1Fixture::SetUp();
        start();
        until(1.1);
    }
    // Every button of page at its slot, every other one below its own slot.
    void expectPageShown(int page) {
        for (std::size_t i = 0; i < phase->tray.size(); ++i) {
            const TreatmentTray::Button& b = phase->tray.at(i);
            const Vec2 at = canvasOf(b.button.menu);
            const TraySlot& slot = b.slots[0];
            EXPECT_NEAR(at.x, slot.x, 0.01f) << "button " << i;
            EXPECT_NEAR(at.y, slot.page == page ? slot.y : -slot.y, 0.01f) << "button " << i;
        }
    }
    bool frozen() const { return !phase->nextButton.menu->isVisible(); }
};

TEST_F(PagingTest, ArrowsTurnThePagesBehindTheirGates) {
    const PagingStep steps[] = {
        {"page 1 not done: the next arrow does nothing", 0, Tap::Next, 1, false, 100, 0},
        {"no page before page 1 (the back arrow is unseen but takes taps)", 0, Tap::Prev, 1, false,
         100, 0},
        {"page 1 done: on to page 2, whose work is left", 1, Tap::Next, 2, true, 100, 255},
        {"back to page 1: its gate still holds", 0, Tap::Prev, 1, true, 255, 0},
        {"forward again with no new work", 0, Tap::Next, 2, true, 100, 255},
        {"page 2 not done", 0, Tap::Next, 2, false, 100, 255},
        {"page 2 done: on to the last page", 2, Tap::Next, 3, true, 0, 255},
        {"no page after page 3 (the next arrow is unseen but takes taps)", 0, Tap::Next, 3, false,
         0, 255},
        {"back to page 2", 0, Tap::Prev, 2, true, 255, 255},
        {"forward to page 3 once more", 0, Tap::Next, 3, true, 0, 255},
    };
    for (const PagingStep& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.finishPage) finishPage(step.finishPage);
        const int sounds = audio->playCount("Button.m4a");
        tap(step.tap == Tap::Next ? kNextArrow : kPrevArrow);
        EXPECT_EQ(phase->toolPage, step.page);
        EXPECT_EQ(audio->playCount("Button.m4a") - sounds, step.turns ? 1 : 0);
        EXPECT_EQ(frozen(), step.turns);
        advance(1.1f);
        EXPECT_FALSE(frozen());
        expectPageShown(step.page);
        EXPECT_EQ(phase->tray.nextArrow.item->getOpacity(), step.nextArrow);
        EXPECT_EQ(phase->tray.prevArrow.item->getOpacity(), step.prevArrow);
    }
}

TEST_F(PagingTest, AGatedTapLeavesEverythingAsItWas) {
    const std::size_t callsBefore = audio->calls().size();
    const Vec2 plucker = canvasOf(phase->tray.at(0).button.menu);
    tap(kNextArrow);
    advance(1.1f);
    EXPECT_EQ(audio->calls().size(), callsBefore) << "no sound at all";
    EXPECT_EQ(canvasOf(phase->tray.at(0).button.menu), plucker);
    EXPECT_EQ(phase->toolPage, 1);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(phase->tray.at(0).button.menu->isEnabled());
}

struct PagingMoment {
    double t; // after the tap
    bool frozen;
    float pluckerY, iceY; // canvas y of the first button of page 1 and of page 2
};

TEST_F(PagingTest, OnePagingIsOneFrozenSecondDownThenUp) {
    finishPage(1);
    tap(kNextArrow);
    const double tapped = sceneTime();
    // Down in 0.5 s; the next page waits 0.5 s and comes up in 0.5 s, then the frame is free.
    const PagingMoment moments[] = {
        {0.05, true, 64, -50}, {0.3, true, -16, -50}, {0.55, true, -80, -40},
        {0.8, true, -80, 10},  {0.95, true, -80, 40}, {1.05, false, -80, 50},
    };
    for (const PagingMoment& m : moments) {
        until(tapped + m.t);
        SCOPED_TRACE("at " + std::to_string(m.t) + " s after the tap");
        EXPECT_EQ(frozen(), m.frozen);
        EXPECT_EQ(phase->tray.nextArrow.menu->isVisible(), !m.frozen);
        EXPECT_EQ(phase->tray.at(Limbwick_Phase1::Ice).button.menu->isEnabled(), !m.frozen);
        EXPECT_NEAR(canvasOf(phase->tray.at(Limbwick_Phase1::Plucker).button.menu).y, m.pluckerY,
                    0.5f);
        EXPECT_NEAR(canvasOf(phase->tray.at(Limbwick_Phase1::Ice).button.menu).y, m.iceY, 0.5f);
    }
}

TEST_F(PagingTest, ASecondTapDuringAPagingIsIgnored) {
    finishPage(1);
    finishPage(2);
    tap(kNextArrow);
    advance(0.3f);
    tap(kNextArrow);
    tap(kPrevArrow);
    EXPECT_EQ(phase->toolPage, 2);
    EXPECT_EQ(audio->playCount("Button.m4a"), 1);
    advance(1.0f);
    EXPECT_EQ(phase->toolPage, 2);
}

TEST_F(PagingTest, ADimButtonStaysEnabledAndLightsWhenItsToolsAreDone) {
    const ItemMenu& needle = phase->tray.at(Limbwick_Phase1::Needle).button;
    const ItemMenu& cotton = phase->tray.at(Limbwick_Phase1::Cotton).button;
    const ItemMenu& scissors = phase->tray.at(Limbwick_Phase1::Scissors).button;
    EXPECT_EQ(needle.item->getOpacity(), 100);
    EXPECT_TRUE(needle.menu->isEnabled()) << "dim is not disabled";
    // The lights come with the next unfreeze: a paging's.
    phase->tools.iceDone = phase->tools.sprayDone = phase->tools.germKillerDone = 1;
    phase->tools.bandAidApplied = 1;
    finishPage(1);
    tap(kNextArrow);
    advance(1.1f);
    EXPECT_EQ(needle.item->getOpacity(), 255);
    EXPECT_EQ(cotton.item->getOpacity(), 100) << "the cotton waits for the needle";
    EXPECT_EQ(scissors.item->getOpacity(), 255);
    phase->tools.needleDone = 1;
    tap(kPrevArrow);
    advance(1.1f);
    EXPECT_EQ(cotton.item->getOpacity(), 255);
}

} // namespace
} // namespace phase1_test
