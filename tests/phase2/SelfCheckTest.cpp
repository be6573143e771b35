// What the second treatment scene tells the random-input run about itself at an idle
// checkpoint: the stitches or the plaster roll in the finger with no finger down are stuck
// (only the end of a touch lets go of them); the docked syringe waits for the next touch.

#include "Phase2Fixture.hpp"

namespace phase2_test {
namespace {

struct StuckCase {
    const char* what;
    void (*arrange)(Phase2Tools&);
    bool frozen; // the pick-up froze the frame (the stitches do not)
    bool stuck;
};

const StuckCase kCases[] = {
    {"the stitches in the finger", [](Phase2Tools& t) { t.stitchesHeld = 1; }, false, true},
    {"the plaster roll in the finger", [](Phase2Tools& t) { t.rollHeld = 1; }, true, true},
    {"the syringe docked", [](Phase2Tools& t) { t.syringeDocked = 1; }, true, false},
};

TEST_F(Phase2Fixture, HeldThingsWithNoFingerDownAreStuck) {
    start();
    for (const StuckCase& c : kCases) {
        SCOPED_TRACE(c.what);
        if (c.frozen) phase->BTN_DISBLE();
        c.arrange(tools());
        EXPECT_EQ(!phase->stuckReason().empty(), c.stuck) << phase->stuckReason();
        tools() = {};
        phase->BTN_ENABLE();
    }
}

} // namespace
} // namespace phase2_test
