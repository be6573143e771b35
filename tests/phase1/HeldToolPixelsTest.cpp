// Every tool of the first treatment scene, picked from its tray button and moved by the same
// finger over the leg, shows its own picture round the finger: the frame drawn with the held
// sprite against the same moment drawn with it hidden.

#include "ToolFixture.hpp"

#include "../treatment/HeldToolFrames.hpp"

using namespace stagekit;

namespace phase1_test {
namespace {

// What a tool's pick-up needs done first (its gate), so the test can open it.
enum class Gate { None, Needle, Cotton, Scissors };

struct HeldCase {
    const char* name;
    Tool tool;
    Gate gate;
    // The sprites that follow the finger (the plucker has one on the leg and one on the scene).
    Sprite* Phase1Board::*held;
    Sprite* Phase1Board::*alsoHeld;
};

const HeldCase kHeld[] = {
    {"Plucker", Tool::Plucker, Gate::None, &Phase1Board::pluckerOnLeg,
     &Phase1Board::pluckerOnScene},
    {"Shower", Tool::Shower, Gate::None, &Phase1Board::heldShower, nullptr},
    {"Vacuum", Tool::Vacuum, Gate::None, &Phase1Board::heldVacuum, nullptr},
    {"Injection", Tool::Injection, Gate::None, &Phase1Board::heldSyringe, nullptr},
    {"Stone", Tool::Stone, Gate::None, &Phase1Board::heldStone, nullptr},
    {"Ice", Tool::Ice, Gate::None, &Phase1Board::heldIce, nullptr},
    {"Spray", Tool::Spray, Gate::None, &Phase1Board::heldSpray, nullptr},
    {"GermKiller", Tool::GermKiller, Gate::None, &Phase1Board::heldGermKiller, nullptr},
    {"Needle", Tool::Needle, Gate::Needle, &Phase1Board::heldNeedle, nullptr},
    {"Cotton", Tool::Cotton, Gate::Cotton, &Phase1Board::heldCotton, &Phase1Board::cottonRed},
    {"Bandage", Tool::Bandage, Gate::None, &Phase1Board::heldBandAid, nullptr},
    {"Scissors", Tool::Scissors, Gate::Scissors, &Phase1Board::heldScissors, nullptr},
};

// Over the shin, clear of every target a tool would act on at once (the needle would open the
// close-up over the cut, the syringe would dock at a wound): canvas (330, 680).
const Vec2 kFinger = at(330, 680);

class HeldToolPixels : public treatment_test::HeldToolCheck<ToolFixture>,
                       public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldToolPixels, TheToolIsDrawnRoundTheFinger) {
    const HeldCase& c = GetParam();
    if (c.gate == Gate::Needle) tools().sprayDone = tools().iceDone = tools().germKillerDone = 1;
    if (c.gate == Gate::Cotton) tools().needleDone = 1;
    if (c.gate == Gate::Scissors) tools().bandAidApplied = 1;
    pick(c.tool);
    // The pop ends, then the same finger moves over the leg.
    advance(0.6f);
    std::vector<Sprite*> held{board().*c.held};
    if (c.alsoHeld) held.push_back(board().*c.alsoHeld);
    EXPECT_GE(toolPixelsAt(kFinger, held, std::string("phase1_") + c.name),
              treatment_test::kMinToolPixels);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, HeldToolPixels, ::testing::ValuesIn(kHeld),
                         [](const ::testing::TestParamInfo<HeldCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace phase1_test
