// The tube's cream squeeze as a timeline: the tube reaches a mark, waits, creeps along while
// the cream runs out, and goes home by itself; the cream fades with its mark on the leg and
// stays on the thumb, where the stitches then slide in.

#include "Phase2Fixture.hpp"

#include "kit/NUVImage.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"

#include <functional>

using namespace stagekit;

namespace phase2_test {
namespace {

using canvas::sx;
using canvas::sy;
using P2 = Limbwick_Phase2;

class TubeTest : public Phase2Fixture {
protected:
    // Picks the tube and takes it to cream mark k (its box 130 right of and 15 below the
    // finger), then starts the clock.
    void squeezeMark(int k) {
        mark();
        phase->BTN_TubeAction(nullptr);
        const Vec2 mark = board().creamMark[k]->getPosition();
        phase->Tube_Moved({mark.x - 130 * sx, mark.y + 15 * sy});
        markTime();
    }
};

// A moment of the squeeze and what it fixes.
struct Moment {
    double t;
    const char* what;
    std::function<void(const Phase2Probe&)> check;
};

Vec2 canvasAt(const Node* n) {
    return canvasOf(n);
}

// The tube's creep in total: eight steps summing to (23, 65).
const Moment kLegSqueeze[] = {
    {0.0, "the tube and the cream stand at the mark",
     [](const Phase2Probe& p) {
         EXPECT_NEAR(canvasAt(p.board.heldTube).x, 190, 0.01f);
         EXPECT_NEAR(canvasAt(p.board.heldTube).y, 579, 0.01f);
         EXPECT_NEAR(canvasAt(p.board.tubeAnimation).x, 352, 0.01f);
         EXPECT_EQ(p.board.tubeAnimation->getOpacity(), 255);
         EXPECT_EQ(p.tools.tubeHeld, 0);
         EXPECT_EQ(p.tools.creamMarkDone[1], 1);
     }},
    {0.45, "the tube still waits",
     [](const Phase2Probe& p) { EXPECT_NEAR(canvasAt(p.board.heldTube).y, 579, 0.01f); }},
    {1.25, "the tube is creeping, not yet home",
     [](const Phase2Probe& p) {
         EXPECT_GT(canvasAt(p.board.heldTube).y, 579 + 40);
         EXPECT_FALSE(p.tray.at(P2::Tube).button.menu->isVisible());
     }},
    {1.38, "the tube has crept its full way and is going home by itself",
     [](const Phase2Probe& p) {
         EXPECT_EQ(p.tools.tubeHeld, 0);
         EXPECT_TRUE(p.board.heldTube->isVisible());
     }},
    {1.45, "the mark and the cream have begun to fade",
     [](const Phase2Probe& p) {
         EXPECT_LT(p.board.creamMark[1]->getOpacity(), 255);
         EXPECT_LT(p.board.tubeAnimation->getOpacity(), 255);
     }},
    {1.85, "the tube is home, hidden, its button back",
     [](const Phase2Probe& p) {
         EXPECT_FALSE(p.board.heldTube->isVisible());
         EXPECT_NEAR(canvasAt(p.board.heldTube).x, 375, 0.01f);
         EXPECT_TRUE(p.tray.at(P2::Tube).button.menu->isVisible());
     }},
    {1.95, "mark and cream are gone; one mark is not the task",
     [](const Phase2Probe& p) {
         EXPECT_FALSE(p.board.creamMark[1]->isVisible());
         EXPECT_FALSE(p.board.tubeAnimation->isVisible());
         EXPECT_EQ(p.tools.legMarksDone, 0);
     }},
};

TEST_F(TubeTest, ALegMarkTimeline) {
    start();
    squeezeMark(1);
    EXPECT_TRUE(playedFile("Cream-2.m4a"));
    for (const Moment& m : kLegSqueeze) {
        SCOPED_TRACE(m.what);
        until(m.t);
        m.check(*phase);
    }
    EXPECT_FALSE(phase->frameFrozen());
}

TEST_F(TubeTest, TheThirdMarkCompletesTheLegTask) {
    start();
    tools().creamMarkDone[1] = 1;
    tools().creamMarkDone[2] = 1;
    squeezeMark(3);
    until(1.85);
    EXPECT_EQ(tools().legMarksDone, 0);
    until(1.95);
    EXPECT_EQ(tools().legMarksDone, 1);
    EXPECT_TRUE(playedFile("i think i will be ok now.m4a"));
    EXPECT_TRUE(playedFile("Partical.m4a"));
}

TEST_F(TubeTest, TheCreamedThumbKeepsItsCreamAndTheStitchesSlideIn) {
    start();
    for (int k = 1; k <= 3; ++k) tools().creamMarkDone[k] = 1;
    tools().legMarksDone = 1;
    tools().knifeDone = 1;
    // As the paging to page 3 leaves them.
    phase->toolPage = 3;
    phase->tubeHomeX = 225;
    phase->BTN_TubeAction(nullptr);
    const Vec2 nail = board().thumbNail->getPosition();
    phase->Tube_Moved({nail.x - 130 * sx, nail.y + 15 * sy});
    mark();
    EXPECT_EQ(tools().thumbCreamed, 1);
    EXPECT_NEAR(canvasAt(board().heldTube).x, 180, 0.01f);
    until(1.35);
    EXPECT_NEAR(canvasAt(board().stitches).x, 1000, 0.01f);
    until(1.45);
    // The thumb's cream stays; the stitches are on their way in.
    EXPECT_TRUE(board().tubeAnimation->isVisible());
    EXPECT_EQ(board().tubeAnimation->getOpacity(), 255);
    EXPECT_LT(canvasAt(board().stitches).x, 1000);
    until(2.5);
    EXPECT_NEAR(canvasAt(board().stitches).x, 600, 0.01f);
    EXPECT_NEAR(canvasAt(board().stitches).y, 849, 0.01f);
    // On page 3 the tube goes home under its page-3 slot.
    EXPECT_NEAR(canvasAt(board().heldTube).x, 225, 0.01f);
    EXPECT_TRUE(phase->Stitches_Began(board().stitches->getPosition()));
}

} // namespace
} // namespace phase2_test
