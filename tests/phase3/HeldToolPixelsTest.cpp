// Every tool of the third treatment scene, and the plaster designer's knife, shows its own
// picture round the finger while it is held: the frame drawn with the held sprites against
// the same moment drawn with them hidden. Each tool is picked as its tray button would pick
// it (the designer's knife by its button on the open board); the finger then moves over the
// back of the hand.

#include "ThumbPlasterBoard.hpp"

#include "../treatment/HeldToolFrames.hpp"

#include <functional>

using namespace stagekit;

namespace phase3_test {
namespace {

using P3 = Limbwick_Phase3;

struct HeldCase {
    const char* name;
    // Picks the tool up (its gate met first where it has one).
    std::function<void(Phase3Fixture&, Phase3Probe&)> pick;
    // The sprites that follow the finger.
    std::function<std::vector<Sprite*>(Phase3Probe&)> held;
};

auto tray(void (P3::*callback)(Object*)) {
    return [callback](Phase3Fixture&, Phase3Probe& p) { (p.*callback)(nullptr); };
}
auto sprites(std::vector<Sprite * Phase3Board::*> members) {
    return [members](Phase3Probe& p) {
        std::vector<Sprite*> out;
        for (auto m : members) out.push_back(p.board.*m);
        return out;
    };
}

class HeldToolPixels : public HeldToolCheck<Phase3Fixture>,
                       public ::testing::WithParamInterface<HeldCase> {
public:
    // The tube's gate: the x-ray taken the child's way.
    void xrayDone() { finishXray(); }
};

const HeldCase kHeld[] = {
    {"Shower", tray(&P3::BTN_ShowerAction), sprites({&Phase3Board::heldShower})},
    {"Vacuum", tray(&P3::BTN_VaccumAction), sprites({&Phase3Board::heldVacuum})},
    {"Injection", tray(&P3::BTN_InjectionAction), sprites({&Phase3Board::heldSyringe})},
    {"GermKiller", tray(&P3::BTN_GermKillerAction), sprites({&Phase3Board::heldGermKiller})},
    {"Knife", tray(&P3::BTN_CutterAction), sprites({&Phase3Board::heldKnife})},
    {"Plucker", tray(&P3::BTN_PluckerAction),
     sprites({&Phase3Board::pluckerOnLeg, &Phase3Board::pluckerOnScene})},
    {"Ice", tray(&P3::BTN_IceAction), sprites({&Phase3Board::heldIce})},
    {"Spray", tray(&P3::BTN_SprayAction), sprites({&Phase3Board::heldSpray})},
    {"Bandage", tray(&P3::BTN_BandageAction), sprites({&Phase3Board::heldBandAid})},
    {"Cotton", tray(&P3::BTN_CottonAction),
     sprites({&Phase3Board::heldCotton, &Phase3Board::cottonRed})},
    {"Xray", tray(&P3::BTN_XrayAction),
     [](Phase3Probe& p) {
         return std::vector<Sprite*>{p.xray.xrayPlate(), p.xray.xrayWindow()};
     }},
    {"Tube",
     [](Phase3Fixture& f, Phase3Probe& p) {
         static_cast<HeldToolPixels&>(f).xrayDone();
         p.BTN_TubeAction(nullptr);
     },
     sprites({&Phase3Board::heldTube})},
    {"Belt",
     [](Phase3Fixture&, Phase3Probe& p) {
         p.tools.tubeDone = p.tools.stitchesPlaced = 1;
         p.BTN_BeltAction(nullptr);
     },
     sprites({&Phase3Board::heldBelt})},
};

// On the back of the hand, where no tool's box reaches a target at once and no touch picks a
// big germ: canvas (200, 350).
const Vec2 kFinger = at(200, 350);

TEST_P(HeldToolPixels, TheToolIsDrawnRoundTheFinger) {
    const HeldCase& c = GetParam();
    start();
    advance(1.1f);
    c.pick(*this, *phase);
    advance(0.6f);
    EXPECT_GE(toolPixelsAt(kFinger, c.held(*phase), std::string("phase3_") + c.name, false),
              kMinToolPixels);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, HeldToolPixels, ::testing::ValuesIn(kHeld),
                         [](const ::testing::TestParamInfo<HeldCase>& info) {
                             return std::string(info.param.name);
                         });

using HeldKnife = ThumbPlasterBoard<HeldToolCheck<Phase3Fixture>>;

// The designer's knife, from its button on the thumb plaster's board (the button fires as
// the touch begins and the same finger drags the knife).
TEST_F(HeldKnife, TheDesignersKnifeIsDrawnRoundTheFinger) {
    openThumbBoard();
    touchDown(phase->designer->knifeMenu()->getPosition());
    step();
    ASSERT_TRUE(phase->designer->knifeMode());
    advance(0.6f);
    EXPECT_GE(toolPixelsAt(at(300, 800), {phase->board.plasterKnife}, "phase3_DesignersKnife"),
              kMinToolPixels);
}

} // namespace
} // namespace phase3_test
