// What the shared plaster designer asks of the third treatment scene: one plaster, the one on
// the thumb, opened the first time only after the belt went on the nail; the frame freezes
// under its board; a cut shows the finger ring again. The designer's knife is the scene's
// sprite and goes back in this scene's Reset_Flag.

#include "phase3/Limbwick_Phase3.hpp"

#include "treatment/ToolMotion.hpp"

#include "stagekit/Layer.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"

using namespace stagekit;

namespace {
// The thumb plaster's number: the only plaster this scene colours.
constexpr int kThumb = 1;
} // namespace

Sprite* Limbwick_Phase3::plasterPlace(int plaster) {
    return plaster == kThumb ? board.thumbPlaster : nullptr;
}

bool Limbwick_Phase3::plasterReady(int plaster) const {
    return plaster == kThumb && plasterTapAllowed();
}

void Limbwick_Phase3::returnKnife() {
    // Only reached by a designer whose knife leaves after a cut; this one's stays in the finger
    // until it lifts, and the touch end's Reset_Flag puts it back.
    Reset_Flag();
}

void Limbwick_Phase3::plasterFirstOpened(int) {
    // The thumb's nail keeps its picture here; only the hint beside the plaster goes.
    hideHint();
}

void Limbwick_Phase3::plasterCutAway(int) {
    board.fingerRing->setVisible(true);
}
