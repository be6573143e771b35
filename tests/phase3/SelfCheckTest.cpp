// What the third treatment scene tells the random-input run about itself at an idle
// checkpoint: the x-ray plate in the middle of its drag, a big germ in the grip and the
// stitches in the finger are stuck when no finger is down (only the end of a touch lets go of
// them), and fine while one is; a plate locked on its spot waits for its window tap and is not
// stuck.

#include "Phase3Fixture.hpp"

#include "stagekit/render/Sprite.hpp"

namespace phase3_test {
namespace {

struct StuckCase {
    const char* what;
    void (*arrange)(Limbwick_Phase3&);
    bool fingerDown;
    bool stuck;
};

void plateOut(Limbwick_Phase3& p) {
    p.BTN_XrayAction(nullptr);
}

const StuckCase kCases[] = {
    {"the plate dragged, the finger down", &plateOut, true, false},
    {"the plate out, no finger down", &plateOut, false, true},
    {"the plate locked on its spot",
     [](Limbwick_Phase3& p) {
         plateOut(p);
         auto& probe = static_cast<Phase3Probe&>(p);
         probe.xray.touchMoved(probe.board.xraySpot->getPosition());
     },
     false, false},
    {"a big germ gripped, no finger down",
     [](Limbwick_Phase3& p) {
         p.BTN_DISBLE();
         static_cast<Phase3Probe&>(p).tools.germHeld = 1;
     },
     false, true},
    {"a popped big germ not yet let go, no finger down",
     [](Limbwick_Phase3& p) {
         p.BTN_DISBLE();
         auto& t = static_cast<Phase3Probe&>(p).tools;
         t.germPopped = t.germFlightDue = 1;
     },
     false, true},
    {"a popped big germ on its way to the dish",
     [](Limbwick_Phase3& p) {
         p.BTN_DISBLE();
         static_cast<Phase3Probe&>(p).tools.germPopped = 1;
     },
     false, false},
    {"the stitches in the finger, no finger down",
     [](Limbwick_Phase3& p) { static_cast<Phase3Probe&>(p).tools.stitchesHeld = 1; }, false, true},
    {"the syringe docked, no finger down",
     [](Limbwick_Phase3& p) {
         p.BTN_DISBLE();
         static_cast<Phase3Probe&>(p).tools.syringeDocked = 1;
     },
     false, false},
};

TEST_F(Phase3Fixture, HeldThingsWithNoFingerDownAreStuck) {
    for (const StuckCase& c : kCases) {
        SCOPED_TRACE(c.what);
        start();
        advance(1.1f);
        // A finger on the girl in the mirror: the scene sees it, nothing on the board does.
        if (c.fingerDown) touchDown(at(650, 650));
        c.arrange(*scene());
        EXPECT_EQ(!phase->stuckReason().empty(), c.stuck) << phase->stuckReason();
        if (c.fingerDown) touchCancel();
    }
}

} // namespace
} // namespace phase3_test
