// A drag of each of the first scene's tools that the platform cancels, or that the app going
// to the background interrupts, ends as a lifted one does: the tool goes home, the tray comes
// back, and the next tool is picked and works (the same account, the same frames).

#include "../treatment/InterruptedDrag.hpp"
#include "Phase1Fixture.hpp"

namespace phase1_test {
namespace {

using treatment_test::DragRow;
using Row = DragRow<Phase1Probe>;
using Tool = Limbwick_Phase1::Button;

class Phase1InterruptedDrag : public treatment_test::InterruptedDrag<Phase1Fixture> {
protected:
    void freshScene() override {
        start(playRandoms());
        advance(1.1f);
    }
};

// The dim tools' gates: the needle after the ice, the spray and the germ killer, the cotton
// after the needle, the scissors after the band-aid (which then cannot be picked again).
void needleGate(Phase1Probe& p) {
    p.tools.iceDone = p.tools.sprayDone = p.tools.germKillerDone = 1;
}
void cottonGate(Phase1Probe& p) {
    needleGate(p);
    p.tools.needleDone = 1;
}
void scissorsGate(Phase1Probe& p) {
    p.tools.bandAidApplied = 1;
}

// Over the leg, clear of the thorns the plucker grips, the wounds the syringe docks in and the
// cut the needle stitches and the band-aid covers.
constexpr stagekit::Vec2 kLeg{200, 600};
constexpr stagekit::Vec2 kLegLower{150, 560};
// The needle's wide box would meet the cut on the way to kLeg: it goes up the leg's right side.
constexpr stagekit::Vec2 kLegRight{470, 330};

TEST_F(Phase1InterruptedDrag, EveryToolEndsAsALiftedOneAndTheNextToolWorks) {
    // Each tool's drag, and the next tool on the same page (the page shown is still the one
    // the first tool was on).
    const std::vector<Row> rows = {
        {"plucker", Tool::Plucker, kLeg, Tool::Shower, kLegLower},
        {"shower", Tool::Shower, kLeg, Tool::Stone, kLegLower},
        {"vacuum", Tool::Vacuum, kLeg, Tool::Shower, kLegLower},
        {"injection", Tool::Injection, kLeg, Tool::Stone, kLegLower},
        {"foot stone", Tool::Stone, kLeg, Tool::Plucker, kLegLower},
        {"ice", Tool::Ice, kLeg, Tool::Spray, kLegLower},
        {"spray", Tool::Spray, kLeg, Tool::Ice, kLegLower},
        {"germ killer", Tool::GermKiller, kLeg, Tool::Ice, kLegLower},
        {"needle", Tool::Needle, kLegRight, Tool::Ice, kLegLower, &needleGate},
        {"cotton", Tool::Cotton, kLeg, Tool::Needle, kLegLower, &cottonGate},
        {"band-aid", Tool::Bandage, kLeg, Tool::Bandage, kLegLower},
        {"scissors", Tool::Scissors, kLeg, Tool::Scissors, kLegLower, &scissorsGate},
    };
    expectEndingsAlike(rows);
}

} // namespace
} // namespace phase1_test
