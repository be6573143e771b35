// A drag of each of the second scene's tools (and of the stitches and the plaster roll, which
// the finger picks on the board) that the platform cancels, or that the app going to the
// background interrupts, ends as a lifted one does: the tool goes home, the tray comes back,
// and the next tool is picked and works (the same account, the same frames).

#include "../treatment/InterruptedDrag.hpp"
#include "Phase2Fixture.hpp"

#include "stagekit/render/Sprite.hpp"

namespace phase2_test {
namespace {

using treatment_test::DragRow;
using treatment_test::kOnBoard;
using Row = DragRow<Phase2Probe>;
using Tool = Limbwick_Phase2::Button;

class Phase2InterruptedDrag : public treatment_test::InterruptedDrag<Phase2Fixture> {
protected:
    void freshScene() override { start(playRandoms()); }
};

// The belt goes on once the thumb is creamed and the stitches are on it.
void beltGate(Phase2Probe& p) {
    p.tools.thumbCreamed = p.tools.stitchesPlaced = 1;
}
// The stitches come in beside the mirror once the thumb is creamed.
void stitchesIn(Phase2Probe& p) {
    p.tools.thumbCreamed = 1;
    p.board.stitches->setPosition(canvas::toDesign(600, 849));
}
stagekit::Vec2 stitchesAt(Phase2Probe& p) {
    return p.board.stitches->getPosition();
}
// After the x-ray the roll waits on the side dish.
void rollIn(Phase2Probe& p) {
    p.board.plasterRoll->setPosition(canvas::toDesign(150, 300));
}
stagekit::Vec2 rollAt(Phase2Probe& p) {
    return p.board.plasterRoll->getPosition();
}

// Over the leg, clear of the cuts the band-aid sticks to, the wound the syringe docks in and
// the places the stitches and the roll go.
constexpr stagekit::Vec2 kLeg{380, 420};
constexpr stagekit::Vec2 kLegLower{250, 250};
// The band-aid from its slot to kLeg would cross the lowest cut: it goes up the leg's right edge.
constexpr stagekit::Vec2 kLegRight{440, 450};

TEST_F(Phase2InterruptedDrag, EveryToolEndsAsALiftedOneAndTheNextToolWorks) {
    const std::vector<Row> rows = {
        {"ice", Tool::Ice, kLeg, Tool::Scissors, kLegLower},
        {"scissors", Tool::Scissors, kLeg, Tool::Ice, kLegLower},
        {"tube", Tool::Tube, kLeg, Tool::Spray, kLegLower},
        {"spray", Tool::Spray, kLeg, Tool::Cotton, kLegLower},
        {"cotton", Tool::Cotton, kLeg, Tool::Tube, kLegLower},
        {"shower", Tool::Shower, kLeg, Tool::Vacuum, kLegLower},
        {"vacuum", Tool::Vacuum, kLeg, Tool::Shower, kLegLower},
        {"band-aid", Tool::Bandage, kLegRight, Tool::Injection, kLegLower},
        {"injection", Tool::Injection, kLeg, Tool::GermKiller, kLegLower},
        {"germ killer", Tool::GermKiller, kLeg, Tool::Bandage, kLegLower},
        {"knife", Tool::Knife, kLeg, Tool::Knife, kLegLower},
        {"belt", Tool::Belt, kLeg, Tool::Knife, kLegLower, &beltGate},
        {"stitches", kOnBoard, kLeg, Tool::Ice, kLegLower, &stitchesIn, &stitchesAt},
        {"plaster roll", kOnBoard, kLeg, Tool::Ice, kLegLower, &rollIn, &rollAt},
    };
    expectEndingsAlike(rows);
}

} // namespace
} // namespace phase2_test
