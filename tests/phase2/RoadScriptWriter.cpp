// Writes the input scripts road.txt and cast.txt beside this file by playing the second
// treatment scene in-process, reading where each target stands and waiting for each moment
// (a put-back, a page, the picker, the viewer) as it comes. Not a test: it runs only when
// asked (--gtest_also_run_disabled_tests --gtest_filter='RoadScriptWriter.*'), after a change
// to the board or the tools has moved a target. The scripts hover a few extra moves over each
// target, so a replay whose drops and germs move to other random timings still finishes.
#include "Phase2Fixture.hpp"

#include "kit/NUVImage.hpp"
#include "treatment/BandAidGlobalView.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/Sprite.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

using namespace stagekit;

namespace phase2_test {
namespace {

using canvas::sx;
using canvas::sy;
using P2 = Limbwick_Phase2;

// Drives a live scene with synthetic touches and logs them as text lines, so the times in a script
// are those of the run that made it. down, move and up write their line, deliver the touch and
// step one frame; the test strings them into one road through three tool pages. begin has to come
// first, since now() counts from the base it sets. The lines gather in one buffer, which is saved
// once with the Next tap, then rewound and continued with the plaster colouring for the second
// script.
class RoadScriptWriter : public Phase2Fixture {
protected:
    std::ostringstream script;
    double base = 0;
    bool lifted = true;
    Vec2 last;

    void begin() {
        stagekit::Scene* scene = stagekit::Scene::create();
        phase = Phase2Probe::create();
        ASSERT_NE(phase, nullptr);
        scene->addChild(phase);
        runScene(scene);
        // Time zero is taken after runScene and before the first step, the same point at which
        // RoadScriptTest's replay takes its own base.
        base = elapsed();
        step();
    }
    double now() const { return elapsed() - base; }
    void line(const char* kind, Vec2 p) {
        char buf[96];
        // Rounds down, because replay delivers a touch once its time is no later than the frame's.
        // A touch at 0.016667 s is written 0.0166; rounded to 0.0167 it would arrive a frame late.
        const double t = std::floor(now() * 10000) / 10000;
        std::snprintf(buf, sizeof buf, "%.4f %s 0 %.2f %.2f\n", t, kind, p.x, p.y);
        script << buf;
    }
    void down(Vec2 p) {
        line("down", p);
        touchDown(p);
        last = p;
        step();
    }
    void move(Vec2 p) {
        line("move", p);
        touchMove(p);
        last = p;
        step();
    }
    void up() {
        // The finger lifts where the latest down or move left it, so a down has to come before.
        line("up", last);
        touchUp(last);
        step();
    }
    // n moves at p, a hair apart each.
    void hover(Vec2 p, int n) {
        for (int i = 0; i < n; ++i) move({p.x + ((i % 2) ? 0.5f : 0.0f), p.y});
    }
    void wait(float s) { advance(s); }
    // The predicate is tested before the first step, so a condition already met costs just the
    // closing 0.3 s, which puts slack before the next touch. At 60 frames a second a max of 8
    // allows 480 frames; running out fails the expectation but the run goes on.
    void waitFor(const std::function<bool()>& pred, float max, const char* what) {
        int frames = 0;
        while (!pred() && frames < int(max * 60)) {
            step();
            ++frames;
        }
        EXPECT_TRUE(pred()) << what;
        advance(0.3f);
    }
    // A node's position is in its parent's space, while touches are in world space, so targets
    // nested in menus need converting.
    Vec2 worldOf(Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    Vec2 button(P2::Button b) { return worldOf(phase->tray.at(b).button.item); }
    void free(const char* what) {
        waitFor([&] { return !phase->frameFrozen(); }, 8, what);
    }
    Vec2 off(Vec2 p, float dx, float dy) { return {p.x + dx * sx, p.y + dy * sy}; }
    void nextPage() {
        down(worldOf(phase->tray.nextArrow.item));
        up();
        free("page turned");
    }
};

TEST_F(RoadScriptWriter, DISABLED_WriteTheScripts) {
    begin();
    Phase2Board& b = board();
    Phase2Tools& t = tools();
    free("start");

    // --- page 1
    down(button(P2::Ice));
    // The finger fades by 5 a move from 255 and is clear after 51, leaving four spare moves; the
    // swelling goes on the 24th of its 30.
    hover(b.redFinger->getPosition(), 55);
    hover(b.swelling->getPosition(), 30);
    up();
    EXPECT_EQ(t.iceDone, 1);
    free("ice back");

    down(button(P2::Scissors));
    for (int k = 4; k >= 1; --k) {
        // The scissors' cutting box rides 3 right of and 100 above the finger, so the finger aims
        // that far below the hair. Hair 4 is cut first.
        const Vec2 h = b.hairBox[k]->getPosition();
        hover(off(h, -3, -100), 2);
    }
    hover(at(600, 600), 2);
    up();
    EXPECT_EQ(t.scissorsDone, 1);
    free("scissors back");

    for (int k = 1; k <= 3; ++k) {
        down(button(P2::Tube));
        const Vec2 m = b.creamMark[k]->getPosition();
        hover(off(m, -130, 15), 2);
        wait(0.5f);
        up();
        free("tube back");
        wait(2.5f);
        free("tube back 2");
    }
    EXPECT_EQ(t.legMarksDone, 1);

    down(button(P2::Spray));
    for (int k : {2, 4}) {
        const Vec2 s = b.sprayScratch[k]->getPosition();
        const Vec2 f = off(s, -160, -90);
        // A round is one move and two empty frames, and the 400 rounds cap the loop should the
        // scratch never fade out. The 30 moves after it are slack for the replay.
        for (int i = 0; i < 400 && NUVImage::fetchAlpha(b.sprayScratch[k]) > 0; ++i) {
            hover(f, 1);
            step();
            step();
        }
        hover(f, 30);
    }
    up();
    EXPECT_EQ(t.sprayDone, 1);
    free("spray back");

    down(button(P2::Cotton));
    // The stain drops by 5 to 30 in 45 moves and vanishes on the 46th.
    hover(b.cottonStain->getPosition(), 55);
    up();
    EXPECT_EQ(t.cottonDone, 1);
    free("cotton back");
    wait(1.5f);
    free("cotton back 2");
    nextPage();
    EXPECT_EQ(phase->toolPage, 2);

    // --- page 2
    down(button(P2::Shower));
    // The water falls 98 right of and 25 above the finger. The dirt loses 3 a move, reaches 0 on
    // the 85th and ends the task on the 86th.
    hover(off(b.dirtMask->getPosition(), -98, -25), 95);
    up();
    EXPECT_EQ(t.showerDone, 1);
    free("shower back");

    down(button(P2::Vacuum));
    for (int pass = 0; pass < 6 && t.vacuumCount > 0; ++pass) {
        for (int i = 0; i < 50; ++i) {
            // State 1 is a drop on show; it turns 2 once sucked up, so later passes visit just the
            // drops still left.
            if (b.dropState[i] != 1) continue;
            const Vec2 d = b.waterDrop[i]->getPosition();
            // The suction box sits 70 right of and 40 above the finger; six moves around the drop
            // allow for small differences in a replay.
            for (float dy : {0.0f, -10.0f, -20.0f})
                for (float dx : {-10.0f, 0.0f}) move(off(d, -70 + dx, -40 + dy));
        }
    }
    hover(at(300, 600), 2);
    up();
    EXPECT_EQ(t.vacuumDone, 1);
    free("vacuum back");

    for (int k = 0; k < 3; ++k) {
        down(button(P2::Bandage));
        hover(b.bandageCut[k]->getPosition(), 2);
        up();
        // The picker pointer is tested before its state, and the item below is looked up once both
        // hold. Cuts 0, 1 and 2 take items 2, 3 and 4.
        waitFor([&] { return phase->BandagesView_phase2 && phase->popupOpen == 1; }, 3, "picker");
        wait(1.5f);
        const Vec2 item = worldOf(phase->BandagesView_phase2->item(k + 2));
        down(item);
        up();
        waitFor([&] { return !b.bandageCut[k]->isVisible(); }, 10, "cut treated");
        free("band-aid done");
        wait(1.2f);
        free("band-aid done 2");
    }

    down(button(P2::Injection));
    hover(b.injectionSpot->getPosition(), 2);
    up();
    EXPECT_EQ(t.syringeDocked, 1);
    wait(0.6f);
    {
        const Rect box = b.plungerBox->boundingBox();
        Vec2 f{box.midX(), box.midY()};
        // The touch starts 10 right of the plunger's box and slides level to its middle, which is
        // no push. Pushes count only when they go up and left, hence the steps of (-1, +1); five
        // finish the injection and the loop allows twelve.
        down({box.maxX() + 10, f.y});
        move(f);
        for (int i = 0; i < 12 && !t.injectionDone; ++i) {
            f = {f.x - 1, f.y + 1};
            move(f);
        }
        up();
    }
    EXPECT_EQ(t.injectionDone, 1);
    free("syringe back");

    down(button(P2::GermKiller));
    // The killing box is 90 right of and 35 below the finger. Germ 1 goes before germ 3.
    hover(off(b.smallGerm[1]->getPosition(), -90, 35), 3);
    wait(0.3f);
    hover(off(b.smallGerm[3]->getPosition(), -90, 35), 3);
    up();
    EXPECT_EQ(t.germKillerDone, 1);
    free("germ killer back");
    wait(1.5f);
    free("germ killer back 2");
    nextPage();
    EXPECT_EQ(phase->toolPage, 3);

    // --- page 3
    down(button(P2::Knife));
    // The squirts grow by 6 a move, are full after 42, and the 43rd ends the task.
    hover(off(b.pus->getPosition(), 7, -240), 50);
    up();
    EXPECT_EQ(t.knifeDone, 1);
    free("knife back");
    wait(1.5f);
    free("knife back 2");

    down(button(P2::Tube));
    // The tube creams the thumb nail on this page but not on page one, and the stitches and belt
    // that follow build on the creamed thumb.
    hover(off(b.thumbNail->getPosition(), -130, 15), 2);
    wait(0.5f);
    up();
    EXPECT_EQ(t.thumbCreamed, 1);
    free("tube back 3");
    wait(3);
    free("stitches in");

    down(b.stitches->getPosition());
    hover(b.stitchesOnThumb->getPosition(), 2);
    up();
    EXPECT_EQ(t.stitchesPlaced, 1);
    wait(1);
    free("stitches");

    down(button(P2::Belt));
    hover(b.thumbNail->getPosition(), 2);
    up();
    EXPECT_EQ(t.beltDone, 1);
    free("belt back");
    wait(0.5f);

    down(button(P2::Xray));
    up();
    EXPECT_TRUE(phase->xray.xrayShown());
    wait(1.2f);
    const Vec2 w = phase->xray.xrayWindow()->getPosition() + Vec2{-20, -40};
    down(w);
    up();
    free("x-ray closed");
    wait(0.5f);

    down(b.plasterRoll->getPosition());
    hover(b.rollTarget->getPosition(), 2);
    up();
    EXPECT_EQ(t.rollDone, 1);
    free("roll");
    wait(1);

    // --- A: Next
    {
        std::ostringstream keep;
        keep << script.str();
        // The Next tap is written but not played, so the live scene stays for part B. Both lines
        // share one time, which lets a replay stopping just before the last event leave out the
        // whole tap.
        const Vec2 next = worldOf(phase->nextButton.item);
        line("down", next);
        line("up", next);
        std::ofstream(std::string(MENDORA_SOURCE_DIR) + "/tests/phase2/road.txt")
            << "# The second treatment scene from its start: every tool, the x-ray viewer, the\n"
               "# plaster roll, then Next. Seconds, kind, touch id, x and y in design points.\n"
               "# Written by RoadScriptWriter.cpp.\n"
            << script.str();
        script.str(keep.str());
        // Setting the string puts the write position back at the start; without this seek, part B
        // would overwrite the road's first lines.
        script.seekp(0, std::ios::end);
    }
    // --- B: the thumb plaster coloured with two bottles and baked
    down(b.thumbPlaster->getPosition());
    up();
    EXPECT_TRUE(phase->designer->designerOpen());
    wait(1.6f);
    const Rect plaster = phase->designer->plaster(1)->surface->boundingBox();
    down(worldOf(phase->designer->bottle(0)));
    up();
    down({plaster.minX() + 20, plaster.midY() + 40});
    // 21 moves run from 20 inside the left edge to 20 inside the right: at a width of 240 they are
    // 10 apart. This stroke lies 40 above the middle, the next one 40 below, so the colours stay
    // apart.
    for (int i = 0; i <= 20; ++i)
        move({plaster.minX() + 20 + i * (plaster.size.width - 40) / 20, plaster.midY() + 40});
    up();
    down(worldOf(phase->designer->bottle(4)));
    up();
    down({plaster.minX() + 20, plaster.midY() - 40});
    for (int i = 0; i <= 20; ++i)
        move({plaster.minX() + 20 + i * (plaster.size.width - 40) / 20, plaster.midY() - 40});
    up();
    wait(0.5f);
    down(worldOf(phase->designer->tickButton()));
    up();
    EXPECT_FALSE(phase->designer->designerOpen());
    EXPECT_TRUE(phase->designer->plaster(1)->baked->isVisible());
    free("designer closed");
    std::ofstream(std::string(MENDORA_SOURCE_DIR) + "/tests/phase2/cast.txt")
        << "# The second treatment scene's road without Next, then the thumb plaster: its board\n"
           "# opened, a green stroke above a purple one, the tick. Written by\n"
           "# RoadScriptWriter.cpp.\n"
        << script.str();
}

} // namespace
} // namespace phase2_test
