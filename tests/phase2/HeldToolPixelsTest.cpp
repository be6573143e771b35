// Every tool of the second treatment scene, and the plaster designer's knife, shows its own
// picture round the finger while it is held: the frame drawn with the held sprite against the
// same moment drawn with it hidden. Each tool is picked as its tray button would pick it (the
// designer's knife by its own button on the open board); the finger then moves over the shin.

#include "Phase2Fixture.hpp"

#include "../treatment/HeldToolFrames.hpp"

#include "treatment/PlasterDesigner.hpp"

#include <functional>

using namespace stagekit;

namespace phase2_test {
namespace {

using P2 = Limbwick_Phase2;

struct HeldCase {
    const char* name;
    // Picks the tool up (its gate met first where it has one).
    std::function<void(Phase2Probe&)> pick;
    Sprite* Phase2Board::*held;
    Sprite* Phase2Board::*alsoHeld = nullptr;
};

auto tray(void (P2::*callback)(Object*)) {
    return [callback](Phase2Probe& p) { (p.*callback)(nullptr); };
}

const HeldCase kHeld[] = {
    {"Ice", tray(&P2::BTN_IceAction), &Phase2Board::heldIce},
    {"Scissors", tray(&P2::BTN_SisscerAction), &Phase2Board::heldScissors},
    {"Tube", tray(&P2::BTN_TubeAction), &Phase2Board::heldTube},
    {"Spray", tray(&P2::BTN_SprayAction), &Phase2Board::heldSpray},
    {"Cotton", tray(&P2::BTN_CottonAction), &Phase2Board::heldCotton, &Phase2Board::cottonRed},
    {"Shower", tray(&P2::BTN_ShowerAction), &Phase2Board::heldShower},
    {"Vacuum", tray(&P2::BTN_VaccumAction), &Phase2Board::heldVacuum},
    {"Bandage", tray(&P2::BTN_BandageAction), &Phase2Board::heldBandAid},
    {"Injection", tray(&P2::BTN_InjectionAction), &Phase2Board::heldSyringe},
    {"GermKiller", tray(&P2::BTN_GermKillerAction), &Phase2Board::heldGermKiller},
    {"Knife", tray(&P2::BTN_PluckerAction), &Phase2Board::heldKnife},
    {"Belt",
     [](Phase2Probe& p) {
         p.tools.thumbCreamed = p.tools.stitchesPlaced = 1;
         p.BTN_BeltAction(nullptr);
     },
     &Phase2Board::heldBelt},
};

// Over the shin, where no tool's box reaches a target at once (the tube would squeeze onto a
// cream mark and leave the finger): canvas (200, 300).
const Vec2 kFinger = at(200, 300);

class HeldToolPixels : public HeldToolCheck<Phase2Fixture>,
                       public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldToolPixels, TheToolIsDrawnRoundTheFinger) {
    const HeldCase& c = GetParam();
    start();
    c.pick(*phase);
    advance(0.6f);
    std::vector<Sprite*> held{board().*c.held};
    if (c.alsoHeld) held.push_back(board().*c.alsoHeld);
    EXPECT_GE(toolPixelsAt(kFinger, held, std::string("phase2_") + c.name, false), kMinToolPixels);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, HeldToolPixels, ::testing::ValuesIn(kHeld),
                         [](const ::testing::TestParamInfo<HeldCase>& info) {
                             return std::string(info.param.name);
                         });

using HeldKnife = HeldToolCheck<Phase2Fixture>;

// The designer's knife, from its button on the thumb plaster's board (the button fires as
// the touch begins and the same finger drags the knife).
TEST_F(HeldKnife, TheDesignersKnifeIsDrawnRoundTheFinger) {
    start();
    tools().thumbPlasterReady = 1;
    board().thumbPlaster->setVisible(true);
    tap(board().thumbPlaster->getPosition());
    advance(1.6f);
    touchDown(phase->designer->knifeMenu()->getPosition());
    step();
    ASSERT_TRUE(phase->designer->knifeMode());
    advance(0.6f);
    EXPECT_GE(toolPixelsAt(at(300, 800), {board().plasterKnife}, "phase2_DesignersKnife"),
              kMinToolPixels);
}

} // namespace
} // namespace phase2_test
