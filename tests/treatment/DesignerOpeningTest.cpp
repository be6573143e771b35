// The plaster designer's opening and reopening rules, the buttons' slides as one timeline,
// the board's nodes and the process-wide mask pointers.

#include "DesignerHost.hpp"

#include "kit/MaskNode.hpp"
#include "treatment/PlasterGlobals.hpp"

#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/RenderTexture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace stagekit;

namespace designer_test {
namespace {

using canvas::toDesign;

// Plays the plaster designer inside a test host and checks when its board opens, how its buttons
// slide and what the tick puts back. Each test calls start with a scene's config before anything
// else, since that sets up the host and designer it then taps. Touches go in through the fixture,
// and its clock moves on only by step, advance, frames or tickAndSettle, so slides stand still
// between them. Results are read from the host's own records (freezes, firstOpened, frozen), from
// node positions and from the global mask pointers, which outlive a single designer.
class DesignerOpeningTest : public DesignerFixture {};

// What the host does before the tap, where it taps, and which plaster's board opens (0: none).
struct TapCase {
    const char* name;
    std::function<void()> before;
    // A function and not a point, because it is called after before(): the nodes it measures
    // belong to the host of that case, and before() may have moved them.
    std::function<Vec2()> at;
    // Compared only when no board was open before the tap; with one already up, the loop checks
    // that nothing changed.
    int opens;
};

// Takes the box's middle and not the position, so the sprite's anchor point plays no part.
Vec2 middle(const Sprite* s) {
    return {s->boundingBox().midX(), s->boundingBox().midY()};
}

TEST_F(DesignerOpeningTest, TapsOpenOnlyWhereAndWhenTheyMay) {
    const TapCase cases[] = {
        {"thumb place", [] {}, [&] { return middle(host->thumbPlace); }, 1},
        {"leg place", [] {}, [&] { return middle(host->legPlace); }, 2},
        {"thumb not on yet", [&] { host->ready[0] = false; },
         [&] { return middle(host->thumbPlace); }, 0},
        {"beside the places", [] {},
         [] {
             return Vec2{300, 460};
         },
         0},
        {"the other place while a board is open", [&] { openFirst(1); },
         [&] { return middle(host->legPlace); }, 1},
        {"baked thumb, buttons still sliding out",
         [&] {
             openFirst(1);
             designer()->RightAction(nullptr);
             // One second after the tick the last buttons are still on their way out: the timeline
             // test below finds the tick panel parked at 1.15 s and the knife at 1.45 s. The
             // refusal therefore comes from the slide.
             advance(1.0f);
         },
         [&] { return middle(host->designer->plaster(1)->baked.get()); }, 0},
        {"baked thumb, buttons parked",
         [&] {
             openFirst(1);
             tickAndSettle();
         },
         [&] { return middle(host->designer->plaster(1)->baked.get()); }, 1},
        {"thumb place again after its first opening",
         [&] {
             openFirst(1);
             tickAndSettle();
             // The first opening hid the place. It is shown again here so that a refusal can only
             // mean the plaster has been opened before, not that the place is invisible.
             host->thumbPlace->setVisible(true);
             // A point of its own, because a tap on the baked plaster does reopen the board.
             host->thumbPlace->setPosition(200, 440);
         },
         [] {
             return Vec2{200, 440};
         },
         0},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(PlasterDesignerConfig::phase2());
        c.before();
        // Both values are read after before(), which may itself open a board. In the "buttons
        // parked" row it has already added one freeze, and only the tap's own freeze may count.
        const int freezes = host->freezes;
        const bool wasOpen = designer()->designerOpen();
        tap(c.at());
        // Either no board may open or one is already up; in both cases the tap must leave the
        // freeze count and the open state as they were.
        if (c.opens == 0 || wasOpen) {
            EXPECT_EQ(host->freezes, freezes) << "no new opening";
            EXPECT_EQ(designer()->designerOpen(), wasOpen);
            continue;
        }
        EXPECT_TRUE(designer()->designerOpen());
        EXPECT_EQ(designer()->plasterChoice(), c.opens);
        EXPECT_TRUE(plaster(c.opens).onBoard);
        EXPECT_TRUE(plaster(c.opens).opened);
        EXPECT_EQ(host->freezes, freezes + 1);
        EXPECT_FALSE(host->frozen == false);
        EXPECT_NE(plaster(c.opens).boardMask.get(), nullptr);
    }
}

TEST_F(DesignerOpeningTest, FirstOpeningHidesThePlaceAndTellsTheHostOnce) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    EXPECT_FALSE(host->thumbPlace->isVisible());
    EXPECT_EQ(host->firstOpened, std::vector<int>{1});
    EXPECT_EQ(audio->playCount("Button.m4a"), 1);
    tickAndSettle();
    tapOn(plaster(1).baked.get());
    EXPECT_TRUE(designer()->designerOpen()) << "the reopen";
    EXPECT_EQ(host->firstOpened, std::vector<int>{1}) << "a reopen is no first opening";
}

TEST_F(DesignerOpeningTest, ThirdSceneBuildsTheBoardOnTheFirstAllowedTap) {
    start(PlasterDesignerConfig::phase3());
    EXPECT_FALSE(designer()->built());
    // A refused tap must not build the board either, so built() is checked before and after the
    // belt allows it.
    host->ready[0] = false;
    tapOn(host->thumbPlace);
    EXPECT_FALSE(designer()->built()) << "the belt has not allowed the tap yet";
    host->ready[0] = true;
    tapOn(host->thumbPlace);
    ASSERT_TRUE(designer()->built());
    EXPECT_TRUE(designer()->designerOpen());
    // The baked plaster hangs on the leg here, so the position checked next is in the leg's space,
    // not the screen's.
    EXPECT_EQ(plaster(1).baked->getParent(), host->leg);
    EXPECT_EQ(plaster(1).baked->getPosition(), toDesign(530, 700));
    EXPECT_EQ(designer()->backdrop()->getPosition(), Vec2(160, 240)) << "opened over the park";
    EXPECT_EQ(designer()->plaster(2), nullptr) << "one plaster only";
}

// One timeline from the tap: where the slides stand at each moment.
TEST_F(DesignerOpeningTest, ButtonsSlideInAndOutOnTheirTimeline) {
    start(PlasterDesignerConfig::phase2());
    tapOn(host->thumbPlace);
    // Read once the tap has returned, so the moments below count from there.
    const double opened = elapsed();
    PlasterDesigner* d = designer();
    struct Moment {
        double t; // seconds after the tap
        std::function<void()> check;
    };
    const float parked = toDesign(0, -166).y;
    // Keep the rows in ascending time: the loop only steps forward, so a row with an earlier time
    // would be checked late. Rows with equal times share one frame.
    const Moment timeline[] = {
        {0.0, [&] { EXPECT_EQ(d->board()->getPosition(), toDesign(384, 512)); }},
        {0.55, [&] { EXPECT_EQ(d->bottlePanel(0)->getPosition(), toDesign(105, 755)); }},
        {0.55, [&] { EXPECT_EQ(d->tickPanel()->getPositionY(), parked) << "waits 0.6 s"; }},
        {1.05, [&] { EXPECT_EQ(d->bottlePanel(5)->getPosition(), toDesign(105, 205)); }},
        {1.15, [&] { EXPECT_EQ(d->tickPanel()->getPosition(), toDesign(558, 171)); }},
        {1.15, [&] { EXPECT_EQ(d->eraserPanel()->getPosition(), toDesign(454, 166)); }},
        {1.45, [&] { EXPECT_EQ(d->knifeMenu()->getPosition(), toDesign(658, 166)); }},
    };
    // Stops on the first frame at or after t, which may overshoot slightly. The times therefore
    // sit a little to either side of a change, not on it.
    for (const Moment& m : timeline) {
        while (elapsed() - opened < m.t) step();
        SCOPED_TRACE(testing::Message() << "t = " << m.t);
        m.check();
    }

    d->RightAction(nullptr);
    const double ticked = elapsed();
    // Checked before any frame runs: the tick disables the menus in the call itself, not when
    // their slides end.
    EXPECT_FALSE(d->tickPanel()->isEnabled());
    EXPECT_FALSE(d->eraserPanel()->isEnabled());
    EXPECT_FALSE(d->knifeMenu()->isEnabled());
    // The order matters: the board goes first, between 0.75 and 0.85 s, while the backdrop and the
    // frozen frame last until about 1 s. The buttons are still leaving after the frame is free.
    const Moment out[] = {
        {0.75, [&] { EXPECT_EQ(d->board()->getPosition(), toDesign(384, 512)); }},
        {0.85, [&] { EXPECT_EQ(d->board()->getPosition(), Vec2(10000, 10000)); }},
        {0.95, [&] { EXPECT_TRUE(d->backdrop()->isVisible()); }},
        {0.95, [&] { EXPECT_TRUE(host->frozen); }},
        {1.05, [&] { EXPECT_FALSE(d->backdrop()->isVisible()); }},
        {1.05, [&] { EXPECT_EQ(d->backdrop()->getPosition(), toDesign(1000, 1000)); }},
        {1.05, [&] { EXPECT_FALSE(host->frozen) << "the frame is free 1 s after the tick"; }},
        {1.05, [&] { EXPECT_NE(d->tickPanel()->getPositionY(), parked); }},
        {1.15, [&] { EXPECT_EQ(d->tickPanel()->getPositionY(), parked); }},
        {1.15, [&] { EXPECT_EQ(d->bottlePanel(0)->getPosition(), toDesign(-1000, 755)); }},
        {1.45, [&] { EXPECT_EQ(d->knifeMenu()->getPosition(), toDesign(658, -166)); }},
    };
    for (const Moment& m : out) {
        while (elapsed() - ticked < m.t) step();
        SCOPED_TRACE(testing::Message() << "after the tick, t = " << m.t);
        m.check();
    }
}

// While the buttons slide out after the tick, the tick, eraser and knife take no finger
// (the tick disabled their menus); a bottle still sounds, but there is nothing to draw on.
TEST_F(DesignerOpeningTest, ButtonsSlidingOutAfterTheTick) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    designer()->RightAction(nullptr);
    advance(0.1f);
    // Without this a tap meant for a button could open the leg's board, and the sound of that
    // opening would be counted as the button's.
    host->ready[1] = false; // the buttons stand over the leg's place
    const struct {
        const char* name;
        Menu* panel;
        int sounds; // "Button.m4a" plays it adds
    } cases[] = {
        {"tick", designer()->tickPanel(), 0},
        {"eraser", designer()->eraserPanel(), 0},
        {"knife", designer()->knifeMenu(), 0},
        {"bottle 6", designer()->bottlePanel(5), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = audio->playCount("Button.m4a");
        // The position is read at the moment of the tap, because the panel keeps sliding while the
        // cases run.
        tap(c.panel->getPosition());
        EXPECT_EQ(audio->playCount("Button.m4a"), before + c.sounds);
    }
    EXPECT_FALSE(designer()->knifeMode());
    EXPECT_EQ(plaster(1).drawing.get(), nullptr);
    // The bottle has just been pressed but the drawing is gone, so this swipe checks that a stroke
    // copes with a null drawing.
    touchDown({150, 300});
    touchMove({250, 300});
    touchUp({250, 300});
    EXPECT_FALSE(plaster(1).onBoard);
}

// A board opened while the last one's buttons slide out keeps its board, backdrop and the
// frozen frame: the last tick's pending park and unfreezing are dropped.
TEST_F(DesignerOpeningTest, OpeningDuringTheSlideOutKeepsTheNewBoardUp) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    designer()->RightAction(nullptr);
    // At 0.3 s the old tick's work is still pending: its board would park about 0.5 s from now and
    // its frame unfreeze about 0.7 s from now.
    advance(0.3f);
    tapOn(host->legPlace);
    ASSERT_EQ(designer()->plasterChoice(), 2);
    // Long enough for both leftovers to have fired had they not been dropped, and for the new
    // buttons to reach their places.
    advance(2.0f);
    EXPECT_EQ(designer()->board()->getPosition(), toDesign(384, 512));
    EXPECT_TRUE(designer()->backdrop()->isVisible());
    EXPECT_TRUE(host->frozen);
    EXPECT_EQ(designer()->tickPanel()->getPosition(), toDesign(558, 171));
}

TEST_F(DesignerOpeningTest, BoardNodesAndTheSharedMaskPointers) {
    start(PlasterDesignerConfig::phase2());
    // Nothing is set before the first opening, nor left over from an earlier test in the same
    // process.
    EXPECT_EQ(Crop_Bg_Belt, nullptr);
    openFirst(1);
    // A reference to the designer's own record, so the checks after the tick see its fields
    // change.
    const PlasterDesigner::Plaster& thumb = plaster(1);
    EXPECT_EQ(Crop_Bg_Belt, thumb.boardMask.get());
    EXPECT_EQ(thumb.boardMask->getObject(), designer()->boardCopy());
    EXPECT_EQ(thumb.boardMask->getMask(), thumb.stencil.get());
    EXPECT_EQ(thumb.surface->getPosition(), toDesign(464, 550));
    EXPECT_EQ(thumb.surface->getScale(), 1.0f);
    EXPECT_EQ(thumb.drawing->getPixelsWide(), 320);
    EXPECT_EQ(thumb.drawing->getPixelsHigh(), 480);
    // Bottom to top among equal z: surface, drawing, mask.
    const auto& kids = host->getChildren();
    auto at = [&](const Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    EXPECT_LT(at(thumb.surface.get()), at(thumb.drawing.get()));
    EXPECT_LT(at(thumb.drawing.get()), at(thumb.boardMask.get()));

    tickAndSettle();
    EXPECT_EQ(Crop_Bg_Belt, nullptr) << "cleared with its node";
    EXPECT_EQ(thumb.boardMask.get(), nullptr);
    EXPECT_EQ(designer()->boardCopy(), nullptr);
    openFirst(2);
    EXPECT_EQ(Crop_Bg_Belt2, plaster(2).boardMask.get());
    // Keeps the comparison above from passing with both pointers null.
    ASSERT_NE(Crop_Bg_Belt2, nullptr);

    // The leg's board is still open here, so no tick has cleared its pointer; the scene's going
    // away has to. The frames that follow give the old scene time to go.
    runScene(Scene::create());
    frames(3);
    EXPECT_EQ(Crop_Bg_Belt2, nullptr) << "cleared when the scene goes away";
    EXPECT_EQ(Crop_Bg_Belt, nullptr);
}

} // namespace
} // namespace designer_test
