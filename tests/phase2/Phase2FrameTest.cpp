// The second treatment scene's frame where it differs from the first: the mirror around the
// girl, the tray's own start points, the tube's one button on pages 1 and 3, the gates (page 2
// also waits for the three cuts), the lights (the tube by the knife, the x-ray by the belt),
// the arrows only hidden while frozen, and the exits, whose Next leads to the third scene.

#include "../shell/Timeline.hpp"
#include "Phase2Fixture.hpp"

#include "phase3/Limbwick_Phase3.hpp"
#include "shell/Lvel_screen.hpp"

#include "kit/NUVButtonImage.hpp"
#include "patient/PatientRig.hpp"

#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/StillLayer.hpp"

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

using namespace stagekit;
using timeline::is;
using P2 = Limbwick_Phase2;

namespace phase2_test {
namespace {

// The set-up's rows that differ from the first scene, and the first second of the rise.
TEST_F(Phase2Fixture, SetUpTimeline) {
    start({}, false);
    const float s = canvas::s;
    const timeline::Moment moments[] = {
        {0, "mirror", "the glass behind the girl", is.at(at(615, 753)).z(1).scale(s, s)},
        {0, "mirrorFrame", "its frame over her", is.at(at(615, 753)).z(5).scale(s, s)},
        {0, "ice", "starts right of below its slot", is.at(at(130, -50))},
        {0, "vacuum", "starts a little lower than below its slot", is.at(at(250, -80))},
        {0, "bandage", "starts a little higher", is.at(at(400, -75))},
        {0, "tube", "below its page-1 slot", is.at(at(360, -80))},
        {0, "menu", "parked while the tray rises", is.at({1e8f, 1e8f})},
        {0, "next", "hidden until the first unfreeze", is.visible(false)},
        {1.05, "ice", "risen to its slot", is.at(at(100, 50)).slack(0.5f)},
        {1.05, "tube", "risen to its page-1 slot", is.at(at(360, 80)).slack(0.5f)},
        {1.05, "vacuum", "page 2 still waits below its slot", is.at(at(250, -80))},
        {1.05, "menu", "home", is.at(at(130, 850))},
        {1.05, "next", "shown", is.visible(true)},
    };
    const std::map<std::string, const Node*> nodes = {
        {"mirror", phase->mirror},
        {"mirrorFrame", phase->mirrorFrame},
        {"ice", button(P2::Ice).menu},
        {"vacuum", button(P2::Vacuum).menu},
        {"bandage", button(P2::Bandage).menu},
        {"tube", button(P2::Tube).menu},
        {"menu", phase->menuButton.menu},
        {"next", phase->nextButton.menu},
    };
    for (const timeline::Moment& m : timeline::inTimeOrder(moments)) {
        until(m.t);
        SCOPED_TRACE(timeline::describe(m));
        timeline::expectState(nodes.at(m.node), m.state);
    }
    EXPECT_EQ(phase->toolPage, 1);
    EXPECT_EQ(phase->tubeHomeX, 375);
}

enum class Do { NextArrow, PrevArrow, FinishPage1, FinishPage2, KnifeDone };

struct PageStep {
    const char* what;
    std::vector<Do> steps;
    int page;
    std::optional<Vec2> tubeBeforeRise; // 0.45 s after the tap (canvas)
    Vec2 tube;                          // once the paging is over (canvas)
    int tubeOpacity;
    float tubeHome;
    int nextOpacity, prevOpacity;
};

// One walk through the pages, each row starting where the one before ended.
TEST_F(Phase2Fixture, PagingWithTheTubeBetweenPagesOneAndThree) {
    const PageStep walk[] = {
        {"page 1's gate unmet: nothing", {Do::NextArrow}, 1, {}, {360, 80}, 255, 375, 100, 0},
        {"on to page 2: the tube waits below its page-3 slot",
         {Do::FinishPage1, Do::NextArrow},
         2,
         {},
         {225, -80},
         255,
         375,
         100,
         255},
        {"page 2's gate unmet: nothing", {Do::NextArrow}, 2, {}, {225, -80}, 255, 375, 100, 255},
        {"on to page 3: the tube rises dim, home at 225",
         {Do::FinishPage2, Do::NextArrow},
         3,
         Vec2{225, -80},
         {225, 80},
         100,
         225,
         0,
         255},
        {"back to page 2: the tube waits below its page-1 slot",
         {Do::PrevArrow},
         2,
         {},
         {360, -80},
         100,
         225,
         255,
         255},
        {"back to page 1: it rises from (375, -80), lit, home at 375",
         {Do::PrevArrow},
         1,
         Vec2{375, -80},
         {360, 80},
         255,
         375,
         255,
         0},
        {"page 3 again with the knife done: lit at the end of the paging",
         {Do::NextArrow, Do::KnifeDone, Do::NextArrow},
         3,
         {},
         {225, 80},
         255,
         225,
         0,
         255},
    };
    start({}, false);
    until(1.1);
    for (const PageStep& row : walk) {
        SCOPED_TRACE(row.what);
        for (std::size_t k = 0; k < row.steps.size(); ++k) {
            switch (row.steps[k]) {
            case Do::NextArrow:
                tap(kNextArrow);
                break;
            case Do::PrevArrow:
                tap(kPrevArrow);
                break;
            case Do::FinishPage1:
                finishPage(1);
                break;
            case Do::FinishPage2:
                finishPage(2);
                break;
            case Do::KnifeDone:
                phase->tools.knifeDone = 1;
                break;
            }
            const bool last = k + 1 == row.steps.size();
            if (last && row.tubeBeforeRise) {
                until(sceneTime() + 0.45);
                const Vec2 p = canvasOf(button(P2::Tube).menu);
                EXPECT_NEAR(p.x, row.tubeBeforeRise->x, 0.01f);
                EXPECT_NEAR(p.y, row.tubeBeforeRise->y, 0.01f);
            }
            if (row.steps[k] == Do::NextArrow || row.steps[k] == Do::PrevArrow)
                until(sceneTime() + 1.1 - (last && row.tubeBeforeRise ? 0.45 : 0));
        }
        EXPECT_EQ(phase->toolPage, row.page);
        const Vec2 p = canvasOf(button(P2::Tube).menu);
        EXPECT_NEAR(p.x, row.tube.x, 0.01f);
        EXPECT_NEAR(p.y, row.tube.y, 0.01f);
        EXPECT_EQ(button(P2::Tube).item->getOpacity(), row.tubeOpacity);
        EXPECT_EQ(phase->tubeHomeX, row.tubeHome);
        EXPECT_EQ(phase->tray.nextArrow.item->getOpacity(), row.nextOpacity);
        EXPECT_EQ(phase->tray.prevArrow.item->getOpacity(), row.prevOpacity);
    }
}

struct GateCase {
    const char* name;
    int page;
    std::function<void(Phase2Probe&)> undo; // leaves one condition of the page unmet
};

class GateTest : public Phase2Fixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, OneConditionLeftKeepsThePage) {
    const GateCase& c = GetParam();
    start({}, false);
    until(1.1);
    finishPage(1);
    if (c.page == 2) {
        tap(kNextArrow);
        until(2.3);
        finishPage(2);
    }
    c.undo(*phase);
    const int clicks = audio->playCount("Button.m4a");
    tap(kNextArrow);
    until(sceneTime() + 1.1);
    EXPECT_EQ(phase->toolPage, c.page);
    EXPECT_EQ(audio->playCount("Button.m4a"), clicks) << "nothing plays";
}

INSTANTIATE_TEST_SUITE_P(
    Gates, GateTest,
    ::testing::Values(GateCase{"Ice", 1, [](Phase2Probe& p) { p.tools.iceDone = 0; }},
                      GateCase{"Scissors", 1, [](Phase2Probe& p) { p.tools.scissorsDone = 0; }},
                      GateCase{"LegMarks", 1, [](Phase2Probe& p) { p.tools.legMarksDone = 0; }},
                      GateCase{"Spray", 1, [](Phase2Probe& p) { p.tools.sprayDone = 0; }},
                      GateCase{"Cotton", 1, [](Phase2Probe& p) { p.tools.cottonDone = 0; }},
                      GateCase{"Shower", 2, [](Phase2Probe& p) { p.tools.showerDone = 0; }},
                      GateCase{"Vacuum", 2, [](Phase2Probe& p) { p.tools.vacuumDone = 0; }},
                      GateCase{"Injection", 2, [](Phase2Probe& p) { p.tools.injectionDone = 0; }},
                      GateCase{"GermKiller", 2, [](Phase2Probe& p) { p.tools.germKillerDone = 0; }},
                      GateCase{"ACutStillShown", 2,
                               [](Phase2Probe& p) { p.board.bandageCut[1]->setVisible(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct LightCase {
    bool knifeDone, beltDone;
    int tube, xray; // opacities after the unfreeze
};

// The unfreeze lights the tube (dimmed, as page 3 shows it) once the knife is done and the
// x-ray once the belt is; nothing dims a lit button.
TEST_F(Phase2Fixture, LightsAtTheUnfreeze) {
    const LightCase cases[] = {
        {false, false, 100, 100}, {true, false, 255, 100}, {false, true, 100, 255}};
    for (const LightCase& c : cases) {
        start({}, false);
        until(1.1);
        NUVButtonImage::applyAlpha(button(P2::Tube).item, 100);
        phase->tools.knifeDone = c.knifeDone;
        phase->tools.beltDone = c.beltDone;
        phase->BTN_DISBLE();
        phase->BTN_ENABLE();
        EXPECT_EQ(button(P2::Tube).item->getOpacity(), c.tube);
        EXPECT_EQ(button(P2::Xray).item->getOpacity(), c.xray);
        EXPECT_EQ(button(P2::Belt).item->getOpacity(), 100) << "the belt is lit by the stitches";
    }
}

TEST_F(Phase2Fixture, FrozenArrowsAreHiddenButStayEnabled) {
    start({}, false);
    until(1.1);
    phase->BTN_DISBLE();
    for (const ItemMenu* arrow : {&phase->tray.nextArrow, &phase->tray.prevArrow}) {
        EXPECT_FALSE(arrow->menu->isVisible());
        EXPECT_TRUE(arrow->menu->isEnabled());
    }
    for (std::size_t i = 0; i < phase->tray.size(); ++i)
        EXPECT_FALSE(phase->tray.at(i).button.menu->isEnabled()) << i;
    EXPECT_EQ(phase->tray.size(), 13u);
}

TEST_F(Phase2Fixture, WaitingButtonsStayBelowTheWindow) {
    start({}, false);
    expectWaitingButtonsBelowTheWindow(phase->tray);
}

class ExitTest : public Phase2Fixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, LeavesForItsTarget) {
    start({}, false);
    until(1.1);
    expectExitArrives<Limbwick_Phase3>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Exits, ExitTest, ::testing::ValuesIn(kExits), exitName);

TEST_F(Phase2Fixture, BackKeyClosesThePickerHeldForTheCutFirst) {
    start({}, false);
    until(1.1);
    expectBackKeyClosesPicker(phase->BandagesView_phase2);
    backKey();
    frames(2);
    EXPECT_NE(runningLayer<Lvel_screen>(), nullptr) << "the second press leaves";
}

// The room (the background and the mirror's glass) is drawn from one copy of itself once the
// rise is over: the same frame, pixel for pixel, as drawing its pictures. The leg and the
// girl are left out of both frames: their own copies, sampled again as they sway and
// breathe, are not pixel for pixel (below).
TEST_F(Phase2Fixture, TheRoomIsDrawnFromOneCopy) {
    start();
    ASSERT_EQ(phase->background->getParent(), phase->room);
    ASSERT_EQ(phase->mirror->getParent(), phase->room);
    for (Node* moving : {static_cast<Node*>(phase->legLayer), phase->patientRig()->bodyLayer(),
                         phase->patientRig()->faceLayer()})
        moving->setVisible(false);
    // Frames are drawn when read: the copy is made once the room has held still for a few.
    std::vector<std::uint8_t> copied;
    for (int i = 0; i < StillLayer::kSteadyVisits + 1; ++i) {
        step();
        copied = context()->readFrame();
    }
    ASSERT_TRUE(phase->room->drewCopy());
    StillLayer::setCopying(false);
    Renderer::getInstance()->drawFrame(runningScene());
    StillLayer::setCopying(true);
    EXPECT_FALSE(phase->room->drewCopy());
    EXPECT_EQ(context()->readFrame(), copied);
    // The girl in front of the glass is not part of the copy: she breathes and her eyes
    // follow the finger.
    EXPECT_NE(phase->patientRig()->faceLayer()->getParent(), phase->room);
}

// Channels more than a soft edge apart between two frames.
std::size_t farApart(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t far = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (std::abs(int(a[i]) - int(b[i])) > 48) ++far;
    return far;
}

// The channels' summed difference between two frames once both are blurred over 3 x 3
// pixels: an outline softened by half a pixel adds little, a picture moved or missing a lot.
double blurredDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                         int wide) {
    const int high = int(a.size()) / 4 / wide;
    double sum = 0;
    for (int y = 1; y + 1 < high; ++y)
        for (int x = 1; x + 1 < wide; ++x)
            for (int c = 0; c < 3; ++c) {
                int d = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const std::size_t i = (std::size_t(y + dy) * wide + (x + dx)) * 4 + c;
                        d += int(a[i]) - int(b[i]);
                    }
                sum += std::abs(d) / 9.0;
            }
    return sum;
}

// The leg's skin and injuries are drawn from one copy made in the leg's space: the leg sways
// and breathes under it without a new copy, and the frame is the one its pictures draw, but
// for edges softened by the copy being sampled again.
TEST_F(Phase2Fixture, TheLegIsDrawnFromOneCopyWhileItSways) {
    start();
    ASSERT_EQ(board().legPicture->getParent(), phase->legStill);
    ASSERT_EQ(board().dirtMask->getParent(), phase->legStill);
    // The girl's copies soften edges of their own (below).
    phase->patientRig()->bodyLayer()->setVisible(false);
    phase->patientRig()->faceLayer()->setVisible(false);
    std::vector<std::uint8_t> copied;
    for (int i = 0; i < 30; ++i) {
        step();
        copied = context()->readFrame();
    }
    const float turned = phase->legLayer->getRotation();
    EXPECT_NE(turned, 0) << "the leg sways";
    ASSERT_TRUE(phase->legStill->drewCopy());
    EXPECT_EQ(phase->legStill->copiesMade(), 1u);
    StillLayer::setCopying(false);
    Renderer::getInstance()->drawFrame(runningScene());
    StillLayer::setCopying(true);
    EXPECT_FALSE(phase->legStill->drewCopy());
    const std::vector<std::uint8_t> drawn = context()->readFrame();
    ASSERT_EQ(drawn.size(), copied.size());
    // Only a few edge pixels stray far (a dark outline half a pixel over); nothing is missing.
    EXPECT_LT(farApart(drawn, copied), drawn.size() / 200);
}

// The girl in the mirror breathes, and her eyes follow the finger: the parts that hold still
// (the body, the hair and ears, the lips and eye whites, the brows, nose and top hair) are
// drawn from three copies made at her size in the mirror, and the frame is the one her
// pictures draw but for softened edges. The eyeballs and eyelids are drawn as they are.
TEST_F(Phase2Fixture, TheGirlIsDrawnFromCopiesWhileSheBreathes) {
    start();
    PatientRig& girl = *phase->patientRig();
    phase->legLayer->setVisible(false);
    const auto& stills = girl.stillLayers();
    EXPECT_EQ(girl.part(PatientPart::BackHair)->getParent(), stills[0]);
    EXPECT_EQ(girl.part(PatientPart::EyeWhiteL)->getParent(), stills[1]);
    EXPECT_EQ(girl.part(PatientPart::TopHair)->getParent(), stills[2]);
    EXPECT_EQ(girl.part(PatientPart::EyeballL)->getParent(), girl.faceLayer()) << "it follows";
    EXPECT_EQ(girl.part(PatientPart::EyelidL)->getParent(), girl.faceLayer()) << "it blinks";
    std::vector<std::uint8_t> copied;
    for (int i = 0; i < 30; ++i) {
        step();
        copied = context()->readFrame();
    }
    for (const MovingStillLayer* still : stills) {
        EXPECT_TRUE(still->drewCopy());
        EXPECT_EQ(still->copyScale(), 0.45f) << "copied at her size in the mirror";
    }
    StillLayer::setCopying(false);
    Renderer::getInstance()->drawFrame(runningScene());
    const std::vector<std::uint8_t> drawn = context()->readFrame();
    girl.bodyLayer()->setVisible(false);
    girl.faceLayer()->setVisible(false);
    Renderer::getInstance()->drawFrame(runningScene());
    const std::vector<std::uint8_t> without = context()->readFrame();
    StillLayer::setCopying(true);
    ASSERT_EQ(drawn.size(), copied.size());
    // She is there, and the copies stray from her pictures only along her outlines.
    const int wide = int(Director::getInstance()->getWinSize().width);
    const double her = blurredDifference(drawn, without, wide);
    const double stray = blurredDifference(drawn, copied, wide);
    // Her copies drawn where her pictures are stray by 3.6 % of her; a texel aside, by 9.4 %.
    EXPECT_GT(her, 0);
    EXPECT_LT(stray, her / 20);
}

} // namespace
} // namespace phase2_test
