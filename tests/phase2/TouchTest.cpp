// The second treatment scene's touch handlers, driven by real touches through the engine's
// dispatcher: each movement block runs only while its tool is held and moves its tool with the
// finger; some complete through touches alone; the finished injection ends the movement;
// touch began tries its tests in order and keeps the designer off the x-ray viewer; touch
// ended logs and puts back.

#include "Phase2Fixture.hpp"

#include "kit/NUVImage.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"

#include <cstdio>
#include <functional>

using namespace stagekit;

namespace phase2_test {
namespace {

using canvas::sx;
using canvas::sy;
using P2 = Limbwick_Phase2;

// A point where a touch begins on nothing the scene tests (the room beside the mirror).
const Vec2 kNowhere = at(650, 520);

class TouchTest : public Phase2Fixture {
protected:
    // The finger goes down on nothing, then moves to each point in turn.
    void moveFinger(std::initializer_list<Vec2> points) {
        touchDown(kNowhere);
        step();
        for (Vec2 p : points) {
            touchMove(p);
            step();
        }
    }
};

void openThumbBoard(Phase2Probe& p) {
    p.tools.thumbPlasterReady = 1;
    p.board.thumbPlaster->setVisible(true);
    ASSERT_TRUE(p.designer->firstOpenTaps(p.board.thumbPlaster->getPosition()));
}

// One movement block: the tool in the finger, and the sprite that goes with the finger.
struct Block {
    const char* name;
    std::function<void(Phase2Probe&)> hold;
    std::function<Sprite*(Phase2Probe&)> follower;
    // Away from every injury, so that no task runs (the vacuum stays left of canvas x 400).
    Vec2 finger = at(620, 640);
};

auto tray(void (P2::*callback)(Object*)) {
    return [callback](Phase2Probe& p) { (p.*callback)(nullptr); };
}
auto sprite(Sprite* Phase2Board::*member) {
    return [member](Phase2Probe& p) { return p.board.*member; };
}

const Block kBlocks[] = {
    {"stitches",
     [](Phase2Probe& p) {
         p.tools.thumbCreamed = 1;
         p.Stitches_Began(p.board.stitches->getPosition());
     },
     sprite(&Phase2Board::stitches)},
    {"ice", tray(&P2::BTN_IceAction), sprite(&Phase2Board::heldIce)},
    {"designer's knife",
     [](Phase2Probe& p) {
         openThumbBoard(p);
         p.designer->ScissorAction(nullptr);
     },
     sprite(&Phase2Board::plasterKnife)},
    {"scissors", tray(&P2::BTN_SisscerAction), sprite(&Phase2Board::heldScissors)},
    {"tube", tray(&P2::BTN_TubeAction), sprite(&Phase2Board::heldTube)},
    {"spray", tray(&P2::BTN_SprayAction), sprite(&Phase2Board::heldSpray)},
    {"cotton", tray(&P2::BTN_CottonAction), sprite(&Phase2Board::heldCotton)},
    {"shower", tray(&P2::BTN_ShowerAction), sprite(&Phase2Board::heldShower)},
    {"vacuum", tray(&P2::BTN_VaccumAction), sprite(&Phase2Board::heldVacuum), at(350, 980)},
    {"band-aid", tray(&P2::BTN_BandageAction), sprite(&Phase2Board::heldBandAid)},
    {"injection", tray(&P2::BTN_InjectionAction), sprite(&Phase2Board::heldSyringe)},
    {"germ killer", tray(&P2::BTN_GermKillerAction), sprite(&Phase2Board::heldGermKiller)},
    {"knife", tray(&P2::BTN_PluckerAction), sprite(&Phase2Board::heldKnife)},
    {"belt",
     [](Phase2Probe& p) {
         p.tools.thumbCreamed = 1;
         p.tools.stitchesPlaced = 1;
         p.BTN_BeltAction(nullptr);
     },
     sprite(&Phase2Board::heldBelt)},
    {"designer's strokes",
     [](Phase2Probe& p) {
         openThumbBoard(p);
         p.designer->PencilThumbAction(p.designer->bottle(0));
     },
     [](Phase2Probe& p) { return p.designer->brush(); }},
    {"plaster roll", [](Phase2Probe& p) { p.Roll_Began(p.board.plasterRoll->getPosition()); },
     sprite(&Phase2Board::plasterRoll)},
};

TEST_F(TouchTest, EachBlockMovesItsToolOnlyWhileItIsHeld) {
    for (const Block& block : kBlocks) {
        SCOPED_TRACE(block.name);
        const Vec2 finger = block.finger;
        start();
        Sprite* follower = block.follower(*phase);
        ASSERT_NE(follower, nullptr);
        moveFinger({finger});
        EXPECT_NE(follower->getPosition(), finger) << "moved while not held";
        touchUp(finger);
        advance(0.6f);
        block.hold(*phase);
        moveFinger({finger});
        EXPECT_EQ(follower->getPosition(), finger);
        touchUp(finger);
        advance(0.6f);
    }
}

// Blocks whose task completes through touches alone: where the finger goes (given the board),
// how many movements there, and what is then done.
struct Completion {
    const char* name;
    std::function<void(Phase2Probe&)> hold;
    std::function<Vec2(Phase2Probe&)> finger;
    int moves;
    std::function<bool(Phase2Probe&)> done;
};

const Completion kCompletions[] = {
    {"stitches onto the thumb",
     [](Phase2Probe& p) {
         p.tools.thumbCreamed = 1;
         p.Stitches_Began(p.board.stitches->getPosition());
     },
     [](Phase2Probe& p) { return p.board.stitchesOnThumb->getPosition(); }, 1,
     [](Phase2Probe& p) { return p.tools.stitchesPlaced == 1; }},
    {"ice on the red finger", tray(&P2::BTN_IceAction),
     [](Phase2Probe& p) {
         p.board.swelling->setScale(0);
         return p.board.redFinger->getPosition();
     },
     51, [](Phase2Probe& p) { return p.tools.iceDone == 1; }},
    {"tube on the first cream mark", tray(&P2::BTN_TubeAction),
     [](Phase2Probe& p) {
         const Vec2 m = p.board.creamMark[1]->getPosition();
         return Vec2{m.x - 130 * sx, m.y + 15 * sy};
     },
     1, [](Phase2Probe& p) { return p.tools.creamMarkDone[1] == 1; }},
    {"cotton on the stain", tray(&P2::BTN_CottonAction),
     [](Phase2Probe& p) { return p.board.cottonStain->getPosition(); }, 46,
     [](Phase2Probe& p) { return p.tools.cottonDone == 1; }},
    {"syringe docking at its spot", tray(&P2::BTN_InjectionAction),
     [](Phase2Probe& p) { return p.board.injectionSpot->getPosition(); }, 1,
     [](Phase2Probe& p) { return p.tools.syringeDocked == 1; }},
    {"belt on the opened thumb",
     [](Phase2Probe& p) {
         p.tools.thumbCreamed = 1;
         p.tools.stitchesPlaced = 1;
         p.tools.knifeDone = 1;
         p.BTN_BeltAction(nullptr);
     },
     [](Phase2Probe& p) { return p.board.thumbNail->getPosition(); }, 1,
     [](Phase2Probe& p) { return p.tools.beltDone == 1 && p.board.thumbPlaster->isVisible(); }},
    {"roll onto the leg", [](Phase2Probe& p) { p.Roll_Began(p.board.plasterRoll->getPosition()); },
     [](Phase2Probe& p) { return p.board.rollTarget->getPosition(); }, 1,
     [](Phase2Probe& p) {
         return p.tools.legPlasterReady == 1 && p.board.legPlaster->isVisible();
     }},
    // From full opacity the 51st overlapping movement cuts the plaster away.
    {"designer's knife on the plaster",
     [](Phase2Probe& p) {
         openThumbBoard(p);
         p.designer->ScissorAction(nullptr);
     },
     [](Phase2Probe& p) {
         return p.designer->plaster(1)->surface->getPosition() - Vec2{3, 50};
     },
     51, [](Phase2Probe& p) { return p.designer->plaster(1)->cut; }},
};

TEST_F(TouchTest, TasksCompleteThroughTouchesAlone) {
    for (const Completion& row : kCompletions) {
        SCOPED_TRACE(row.name);
        start();
        row.hold(*phase);
        const Vec2 p = row.finger(*phase);
        touchDown(kNowhere);
        step();
        // Each movement must move: alternate between two points a hair apart.
        for (int i = 0; i < row.moves - 1; ++i) {
            touchMove({p.x + (i % 2 == 0 ? 0.5f : 0.0f), p.y});
            EXPECT_FALSE(row.done(*phase)) << "after " << i + 1;
        }
        touchMove({p.x + ((row.moves - 1) % 2 == 0 ? 0.5f : 0.0f), p.y});
        EXPECT_TRUE(row.done(*phase));
        touchUp(p);
        advance(0.6f);
    }
}

TEST_F(TouchTest, TheFinishedInjectionEndsTheMovement) {
    start();
    phase->BTN_InjectionAction(nullptr);
    touchDown(kNowhere);
    touchMove(board().injectionSpot->getPosition());
    touchUp(board().injectionSpot->getPosition());
    ASSERT_EQ(tools().syringeDocked, 1);
    // A later block at work too (the put-back leaves it): the designer's brush follows every
    // push but the last.
    openThumbBoard(*phase);
    phase->designer->PencilThumbAction(phase->designer->bottle(0));
    Sprite* brush = phase->designer->brush();
    const Rect box = board().plungerBox->boundingBox();
    Vec2 finger{box.midX(), box.midY()};
    // Into the box from straight right of it, which pushes nothing.
    touchDown({box.maxX() + 10, finger.y});
    touchMove(finger);
    const float before = board().injectionWound->getScaleX();
    int pushes = 0;
    while (tools().injectionDone == 0 && pushes < 10) {
        finger = {finger.x - 1, finger.y + 1};
        touchMove(finger);
        ++pushes;
        if (tools().injectionDone == 0) {
            EXPECT_EQ(brush->getPosition(), finger) << pushes;
        }
    }
    EXPECT_EQ(tools().injectionDone, 1);
    EXPECT_EQ(pushes, static_cast<int>((before - 0.2f) / 0.05f) + 1);
    EXPECT_NE(brush->getPosition(), finger);
}

TEST_F(TouchTest, TouchEndedLogsThePointAndTheBoardAndLetsTheStitchesGo) {
    start();
    tools().thumbCreamed = 1;
    touchDown(board().stitches->getPosition());
    ASSERT_EQ(tools().stitchesHeld, 1);
    const Vec2 left = at(600, 600);
    touchMove(left);
    clearLog();
    touchUp(left);
    char line[64];
    std::snprintf(line, sizeof line, " X : %.3f    Y: %.3f  ", left.x, left.y);
    EXPECT_TRUE(logged(line));
    EXPECT_TRUE(logged("Status : 0"));
    EXPECT_EQ(tools().stitchesHeld, 0);
    EXPECT_EQ(board().stitches->getPosition(), left) << "the patch stays where it was let go";
    // With a board open the status says so.
    openThumbBoard(*phase);
    clearLog();
    tap(kNowhere);
    EXPECT_TRUE(logged("Status : 1"));
}

// Touch began, moment by moment: what one touch at a place does.
struct Began {
    const char* name;
    std::function<void(TouchTest&, Phase2Probe&)> before;
    std::function<Vec2(Phase2Probe&)> where;
    bool windowTapped;
    int boardOf; // the plaster whose board opened, 0: none
    bool rollHeld;
    bool stitchesHeld;
    // Seconds between the moment and the touch (the viewer's close, the tick's slide-out).
    float wait = 0;
};

void xrayUp(TouchTest&, Phase2Probe& p) {
    p.tools.beltDone = 1;
    p.tools.thumbPlasterReady = 1;
    p.board.thumbPlaster->setVisible(true);
    p.BTN_XrayAction(nullptr);
}
Vec2 windowOf(Phase2Probe& p) {
    // Below the hint, which waits beside the spot.
    return p.xray.xrayWindow()->getPosition() + Vec2{-20, -40};
}
Vec2 thumbPlasterOf(Phase2Probe& p) {
    return p.board.thumbPlaster->getPosition();
}

const Began kBegan[] = {
    {"the x-ray window", xrayUp, windowOf, true, 0, false, false},
    {"the thumb plaster while the viewer is up", xrayUp, thumbPlasterOf, false, 0, false, false},
    {"the thumb plaster while the viewer closes",
     [](TouchTest& t, Phase2Probe& p) {
         xrayUp(t, p);
         p.xray.touchBegan(windowOf(p));
     },
     thumbPlasterOf, true, 0, false, false},
    {"the thumb plaster once the viewer gave the tray back",
     [](TouchTest& t, Phase2Probe& p) {
         xrayUp(t, p);
         p.xray.touchBegan(windowOf(p));
     },
     thumbPlasterOf, true, 1, false, false, 1.05f},
    {"the leg plaster once ready",
     [](TouchTest&, Phase2Probe& p) {
         p.tools.legPlasterReady = 1;
         p.board.legPlaster->setVisible(true);
     },
     [](Phase2Probe& p) { return p.board.legPlaster->getPosition(); }, false, 2, false, false},
    {"the roll", [](TouchTest&, Phase2Probe&) {},
     [](Phase2Probe& p) { return p.board.plasterRoll->getPosition(); }, false, 0, true, false},
    {"the stitches once the thumb is creamed",
     [](TouchTest&, Phase2Probe& p) { p.tools.thumbCreamed = 1; },
     [](Phase2Probe& p) { return p.board.stitches->getPosition(); }, false, 0, false, true},
    // The baked leg plaster reopens before the roll is tried: a roll lying on it stays.
    {"a roll over the baked leg plaster",
     [](TouchTest& t, Phase2Probe& p) {
         p.tools.legPlasterReady = 1;
         p.board.legPlaster->setVisible(true);
         p.designer->firstOpenTaps(p.board.legPlaster->getPosition());
         p.designer->RightAction(nullptr);
         (void)t;
         p.board.plasterRoll->setPosition(p.designer->plaster(2)->baked->getPosition());
     },
     [](Phase2Probe& p) { return p.designer->plaster(2)->baked->getPosition(); }, false, 2, false,
     false, 1.2f},
};

TEST_F(TouchTest, TouchBeganTriesItsTestsInOrder) {
    for (const Began& row : kBegan) {
        SCOPED_TRACE(row.name);
        start();
        row.before(*this, *phase);
        if (row.wait > 0) advance(row.wait);
        const Vec2 p = row.where(*phase);
        touchDown(p);
        EXPECT_EQ(phase->xray.xrayWindowTapped(), row.windowTapped);
        EXPECT_EQ(phase->designer->designerOpen(), row.boardOf != 0);
        if (row.boardOf != 0) {
            EXPECT_EQ(phase->designer->plasterChoice(), row.boardOf);
        }
        EXPECT_EQ(tools().rollHeld, row.rollHeld ? 1 : 0);
        EXPECT_EQ(tools().stitchesHeld, row.stitchesHeld ? 1 : 0);
        touchUp(p);
        advance(1.2f);
    }
}

} // namespace
} // namespace phase2_test
