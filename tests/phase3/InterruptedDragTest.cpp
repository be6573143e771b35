// A drag of each of the third scene's tools (and of the x-ray plate, the stitches and a big
// germ) that the platform cancels, or that the app going to the background interrupts, ends as
// a lifted one does: the tool goes home, the plate closes, the germ springs back, the tray
// comes back, and the next tool is picked and works (the same account, the same frames).

#include "../treatment/InterruptedDrag.hpp"
#include "Phase3Fixture.hpp"

#include "stagekit/render/Sprite.hpp"

namespace phase3_test {
namespace {

using treatment_test::DragRow;
using treatment_test::kOnBoard;
using Row = DragRow<Phase3Probe>;
using Tool = Limbwick_Phase3::Button;

class Phase3InterruptedDrag : public treatment_test::InterruptedDrag<Phase3Fixture> {
protected:
    void freshScene() override {
        start(playRandoms());
        advance(1.1f);
    }
};

// The tube waits for the x-ray: the plate out, on the spot, its window tapped (the viewer
// closes during the settle that follows).
void xrayDone(Phase3Probe& p) {
    p.BTN_XrayAction(nullptr);
    const stagekit::Vec2 spot = p.board.xraySpot->getPosition();
    p.xray.touchMoved(spot);
    p.xray.touchBegan(spot);
}
// The belt goes on between the stitches and the tube being done.
void beltGate(Phase3Probe& p) {
    p.tools.tubeDone = p.tools.stitchesPlaced = 1;
}
// The stitches come in beside the mirror once the tube is done.
void stitchesIn(Phase3Probe& p) {
    p.board.stitches->setPosition(canvas::toDesign(600, 849));
}
stagekit::Vec2 stitchesAt(Phase3Probe& p) {
    return p.board.stitches->getPosition();
}
// The second big germ, grabbed beside the first one's box and the Next button.
stagekit::Vec2 germAt(Phase3Probe& p) {
    EXPECT_TRUE(p.board.bigGerm[1]->boundingBox().containsPoint(canvas::toDesign(400, 830)));
    return canvas::toDesign(400, 830);
}

// Over the hand, clear of the thorns the plucker grips, the spot the syringe docks on, the
// cut the band-aid covers and the spot the x-ray plate locks on.
constexpr stagekit::Vec2 kHand{250, 350};
constexpr stagekit::Vec2 kHandLower{180, 250};
// A stretch of a big germ short of popping it (about 28 design points down).
constexpr stagekit::Vec2 kGermPulled{400, 770};

TEST_F(Phase3InterruptedDrag, EveryToolEndsAsALiftedOneAndTheNextToolWorks) {
    const std::vector<Row> rows = {
        {"shower", Tool::Shower, kHand, Tool::Vacuum, kHandLower},
        {"vacuum", Tool::Vacuum, kHand, Tool::Shower, kHandLower},
        {"injection", Tool::Injection, kHand, Tool::Knife, kHandLower},
        {"germ killer", Tool::GermKiller, kHand, Tool::Shower, kHandLower},
        {"knife", Tool::Knife, kHand, Tool::GermKiller, kHandLower},
        {"plucker", Tool::Plucker, kHand, Tool::Ice, kHandLower},
        {"ice", Tool::Ice, kHand, Tool::Spray, kHandLower},
        {"spray", Tool::Spray, kHand, Tool::Bandage, kHandLower},
        {"band-aid", Tool::Bandage, kHand, Tool::Cotton, kHandLower},
        {"cotton", Tool::Cotton, kHand, Tool::Ice, kHandLower},
        {"x-ray plate", Tool::Xray, kHand, Tool::Xray, kHandLower},
        {"tube", Tool::Tube, kHand, Tool::Tube, kHandLower, &xrayDone},
        {"belt", Tool::Belt, kHand, Tool::Xray, kHandLower, &beltGate},
        {"stitches", kOnBoard, kHand, Tool::Shower, kHandLower, &stitchesIn, &stitchesAt},
        {"big germ", kOnBoard, kGermPulled, Tool::Shower, kHandLower, nullptr, &germAt},
    };
    expectEndingsAlike(rows);
}

} // namespace
} // namespace phase3_test
