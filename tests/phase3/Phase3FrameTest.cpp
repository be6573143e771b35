// The third treatment scene's frame where it differs from the first: it starts free (page 1 at
// its slots, the Next button and the arrows there from the first frame, the menu button at
// (100, 850) until the first unfreeze), its gates (page 2 also waits for the cut), its light
// (the tube by the x-ray), the pending mood of a popped big germ, going back to page 1 always
// lighting the next arrow, and the exits, whose Next leads to the nail salon's stand-in.

#include "../shell/Timeline.hpp"
#include "Phase3Fixture.hpp"

#include "salon/NailPolish.hpp"
#include "shell/Lvel_screen.hpp"

#include <functional>
#include <map>

using namespace stagekit;
using timeline::is;
using P3 = Limbwick_Phase3;

namespace phase3_test {
namespace {

// Free from the first frame, and the menu button's first move at the first unfreeze.
TEST_F(Phase3Fixture, FreeStartTimeline) {
    start();
    // Each row is a time, a key into the nodes map, a note for the failure trace and the state
    // expected then. The rows at 0 and 3 give the same places for the shower and menu buttons, so
    // a late slide-in or a menu button that moves by itself would fail.
    const timeline::Moment moments[] = {
        {0, "shower", "at its slot", is.at(at(100, 80))},
        {0, "knife", "at its slot", is.at(at(675, 80))},
        {0, "plucker", "page 2 waits below", is.at(at(110, -80))},
        {0, "belt", "page 3 waits below", is.at(at(625, -70))},
        {0, "menu", "at its set-up place", is.at(at(100, 850))},
        {0, "next", "shown", is.visible(true)},
        {0, "nextArrow", "shown", is.visible(true)},
        {3, "shower", "still at its slot", is.at(at(100, 80))},
        {3, "menu", "still at its set-up place", is.at(at(100, 850))},
    };
    // The lookup uses map::at, which throws on an unknown key, so every name used in moments needs
    // an entry here.
    const std::map<std::string, const Node*> nodes = {
        {"shower", button(P3::Shower).menu},       {"knife", button(P3::Knife).menu},
        {"plucker", button(P3::Plucker).menu},     {"belt", button(P3::Belt).menu},
        {"menu", phase->menuButton.menu},          {"next", phase->nextButton.menu},
        {"nextArrow", phase->tray.nextArrow.menu},
    };
    // Sorted by time because the scene clock only runs forward; a row added out of order is still
    // checked at its own moment.
    for (const timeline::Moment& m : timeline::inTimeOrder(moments)) {
        until(m.t);
        SCOPED_TRACE(timeline::describe(m));
        timeline::expectState(nodes.at(m.node), m.state);
    }
    // Visible is not the same as lit: the next arrow is shown at opacity 100 while page 1's gate
    // is unmet, and the back arrow is hidden by opacity 0.
    EXPECT_TRUE(phase->nextButton.menu->isTouchEnabled());
    EXPECT_EQ(phase->tray.nextArrow.item->getOpacity(), 100);
    EXPECT_EQ(phase->tray.prevArrow.item->getOpacity(), 0);
    // This includes the buttons of pages 2 and 3, which are enabled although they wait below the
    // window.
    for (std::size_t i = 0; i < phase->tray.size(); ++i)
        EXPECT_TRUE(phase->tray.at(i).button.menu->isEnabled()) << i;
    // One freeze and unfreeze moves the menu button from x 100 to x 130. It must follow the
    // timeline loop, whose last row still expects 100.
    phase->BTN_DISBLE();
    phase->BTN_ENABLE();
    timeline::expectState(phase->menuButton.menu, is.at(at(130, 850)));
}

TEST_F(Phase3Fixture, NextButtonWorksOnTheFirstFrame) {
    start();
    // No time is advanced between start and leave, so the button has to work without any settling.
    leave(Exit::NextButton);
    advance(0.6f);
    EXPECT_NE(runningLayer<NailPolish>(), nullptr);
}

enum class Do { NextArrow, PrevArrow, FinishPage1, FinishPage2 };

// The steps run in order, and the page and both arrow opacities are compared only after the last
// one.
struct PageStep {
    const char* what;
    std::vector<Do> steps;
    int page;
    int nextOpacity, prevOpacity;
};

// The scene is started once, so the rows build on each other and their order matters. The next
// arrow reads 100 on the first visit to pages 1 and 2, 0 on page 3, and 255 on the way back.
TEST_F(Phase3Fixture, PagingAndTheArrows) {
    const PageStep walk[] = {
        {"page 1's gate unmet: nothing", {Do::NextArrow}, 1, 100, 0},
        {"on to page 2", {Do::FinishPage1, Do::NextArrow}, 2, 100, 255},
        {"on to page 3", {Do::FinishPage2, Do::NextArrow}, 3, 0, 255},
        {"the next arrow on page 3 does nothing", {Do::NextArrow}, 3, 0, 255},
        {"back to page 2", {Do::PrevArrow}, 2, 255, 255},
        {"back to page 1: the next arrow lit", {Do::PrevArrow}, 1, 255, 0},
        {"the back arrow on page 1 does nothing", {Do::PrevArrow}, 1, 255, 0},
    };
    start();
    for (const PageStep& row : walk) {
        SCOPED_TRACE(row.what);
        for (Do step : row.steps) {
            if (step == Do::FinishPage1) finishPage(1);
            if (step == Do::FinishPage2) finishPage(2);
            if (step == Do::NextArrow) tap(kNextArrow);
            if (step == Do::PrevArrow) tap(kPrevArrow);
            // Only taps need time to take effect; the finish steps just write the gate's flags.
            if (step == Do::NextArrow || step == Do::PrevArrow) until(sceneTime() + 1.1);
        }
        EXPECT_EQ(phase->toolPage, row.page);
        EXPECT_EQ(phase->tray.nextArrow.item->getOpacity(), row.nextOpacity);
        EXPECT_EQ(phase->tray.prevArrow.item->getOpacity(), row.prevOpacity);
    }
    // The same height the belt has at the start, -70, reached again after page 3 was shown and
    // left.
    const Vec2 belt = canvasOf(button(P3::Belt).menu);
    EXPECT_NEAR(belt.y, -70, 0.01f) << "page 3 went down again";
}

struct GateCase {
    const char* name;
    int page;
    std::function<void(Phase3Probe&)> undo; // leaves one condition of the page unmet
};

class GateTest : public Phase3Fixture, public ::testing::WithParamInterface<GateCase> {};

// The whole page is met first and one condition is then taken back, so that condition alone can
// hold the page. A page 2 case also relies on the first tap having worked: had it failed, toolPage
// would be 1 instead of 2.
TEST_P(GateTest, OneConditionLeftKeepsThePage) {
    const GateCase& c = GetParam();
    start();
    finishPage(1);
    if (c.page == 2) {
        tap(kNextArrow);
        until(1.1);
        finishPage(2);
    }
    c.undo(*phase);
    tap(kNextArrow);
    until(sceneTime() + 1.1);
    EXPECT_EQ(phase->toolPage, c.page);
}

// The name becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Gates, GateTest,
    ::testing::Values(GateCase{"Shower", 1, [](Phase3Probe& p) { p.tools.showerDone = 0; }},
                      GateCase{"Vacuum", 1, [](Phase3Probe& p) { p.tools.vacuumDone = 0; }},
                      GateCase{"Injection", 1, [](Phase3Probe& p) { p.tools.injectionDone = 0; }},
                      GateCase{"GermKiller", 1, [](Phase3Probe& p) { p.tools.germKillerDone = 0; }},
                      GateCase{"Knife", 1, [](Phase3Probe& p) { p.tools.knifeDone = 0; }},
                      GateCase{"Plucker", 2, [](Phase3Probe& p) { p.tools.pluckerDone = 0; }},
                      GateCase{"Ice", 2, [](Phase3Probe& p) { p.tools.iceDone = 0; }},
                      GateCase{"Spray", 2, [](Phase3Probe& p) { p.tools.sprayDone = 0; }},
                      GateCase{"Cotton", 2, [](Phase3Probe& p) { p.tools.cottonDone = 0; }},
                      GateCase{"TheCutStillShown", 2,
                               [](Phase3Probe& p) { p.board.bandageCut->setVisible(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct LightCase {
    bool xrayDone, beltDone;
    int tube, belt; // opacities after the unfreeze
};

// Each case starts a new scene, so a finished x-ray does not carry over. The lights are read after
// a freeze and unfreeze because that is when they are set; the third row shows that even beltDone
// leaves the belt at 100.
TEST_F(Phase3Fixture, TheXrayLightsTheTubeAndNothingHereLightsTheBelt) {
    const LightCase cases[] = {
        {false, false, 100, 100}, {true, false, 255, 100}, {false, true, 100, 100}};
    for (const LightCase& c : cases) {
        start();
        if (c.xrayDone) finishXray();
        phase->tools.beltDone = c.beltDone;
        phase->BTN_DISBLE();
        phase->BTN_ENABLE();
        EXPECT_EQ(button(P3::Tube).item->getOpacity(), c.tube);
        EXPECT_EQ(button(P3::Belt).item->getOpacity(), c.belt);
    }
}

struct MoodCase {
    int pending;
    int after;
    bool swaying; // the leg's sway was restarted
};

// Pending 10 ends as 0 without a sway, kMoodNeutralAndSway ends as 0 with one, and 1 stays as it
// is.
TEST_F(Phase3Fixture, PendingMoodAtTheUnfreeze) {
    const MoodCase cases[] = {{10, 0, false}, {P3::kMoodNeutralAndSway, 0, true}, {1, 1, false}};
    for (const MoodCase& c : cases) {
        SCOPED_TRACE(c.pending);
        start();
        phase->BTN_DISBLE();
        // With the leg's actions cleared after the freeze, any action counted below was started by
        // the unfreeze.
        phase->legLayer->stopAllActions();
        phase->moodState = c.pending;
        phase->BTN_ENABLE();
        EXPECT_EQ(phase->moodState, c.after);
        EXPECT_EQ(phase->legLayer->numberOfRunningActions() > 0, c.swaying);
    }
}

TEST_F(Phase3Fixture, WaitingButtonsStayBelowTheWindow) {
    start();
    expectWaitingButtonsBelowTheWindow(phase->tray);
}

class ExitTest : public Phase3Fixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, LeavesForItsTarget) {
    start();
    until(0.5);
    expectExitArrives<NailPolish>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Exits, ExitTest, ::testing::ValuesIn(kExits), exitName);

TEST_F(Phase3Fixture, BackKeyClosesThePickerHeldForTheCutFirst) {
    start();
    until(0.5);
    expectBackKeyClosesPicker(phase->BandagesView_phase3);
}

} // namespace
} // namespace phase3_test
