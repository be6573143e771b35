// What the first treatment scene tells the random-input run about itself: a frame frozen with
// nothing to unfreeze it is stuck, and so is a tool held with no finger on the screen (only
// the end of a touch puts it back); the set-up's rise, a paging, a tool in a finger that is
// down, a tool waiting on the board for the next touch and an open picker or band-aid flow
// are not.

#include "Phase1Fixture.hpp"

namespace phase1_test {
namespace {

struct StuckCase {
    const char* what;
    void (*arrange)(Phase1Probe&);
    bool stuck;
    bool fingerDown = false;
};

const StuckCase kCases[] = {
    {"free", [](Phase1Probe&) {}, false},
    {"frozen with nothing held", [](Phase1Probe& p) { p.BTN_DISBLE(); }, true},
    {"a tool in the finger",
     [](Phase1Probe& p) {
         p.BTN_DISBLE();
         p.tools.iceHeld = 1;
     },
     false, true},
    {"a tool held, no finger down",
     [](Phase1Probe& p) {
         p.BTN_DISBLE();
         p.tools.iceHeld = 1;
     },
     true},
    {"a tool held on a free frame, no finger down", [](Phase1Probe& p) { p.tools.sprayHeld = 1; },
     true},
    {"a thorn gripped, the finger lifted",
     [](Phase1Probe& p) {
         p.BTN_DISBLE();
         p.board.thornHeld[1] = 1;
     },
     false},
    {"the syringe docked",
     [](Phase1Probe& p) {
         p.BTN_DISBLE();
         p.tools.syringeDocked = 1;
     },
     false},
    {"the picker open",
     [](Phase1Probe& p) {
         p.BTN_DISBLE();
         p.popupOpen = 1;
     },
     false},
    {"the band-aid's flow running",
     [](Phase1Probe& p) {
         p.BTN_DISBLE();
         p.tools.bandAidPlaced = 1;
     },
     false},
};

TEST_F(Phase1Fixture, StuckOnlyWhenFrozenWithNothingToUnfreezeIt) {
    start();
    EXPECT_EQ(phase->stuckReason(), "") << "the set-up's rise is on its way to the unfreeze";
    until(1.1);
    for (const StuckCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // A finger on the girl's face: the scene sees it, no button does.
        if (c.fingerDown) touchDown(at(600, 600));
        c.arrange(*phase);
        EXPECT_EQ(!phase->stuckReason().empty(), c.stuck) << phase->stuckReason();
        phase->tools = {};
        if (c.fingerDown) touchUp(at(600, 600));
        phase->board.thornHeld = {};
        phase->popupOpen = 0;
        phase->BTN_ENABLE();
    }
}

TEST_F(Phase1Fixture, APagingIsNotStuck) {
    start();
    until(1.1);
    finishPage(1);
    tap(kNextArrow);
    advance(0.5f);
    EXPECT_EQ(phase->stuckReason(), "");
    advance(0.6f);
    EXPECT_EQ(phase->stuckReason(), "");
}

} // namespace
} // namespace phase1_test
