// The third treatment scene's side of its shared pieces: the x-ray viewer (its plate dragged
// from beside the tray until it locks on the x-ray spot; nothing is brought in after a tapped
// close), the plaster cast designer (one plaster, the one on the thumb, opened the first time
// only after the belt went on the nail; a cut shows the finger ring again; the designer's
// knife is the scene's sprite and goes back in this scene's Reset_Flag) and the band-aid's
// flow on the one cut.

#include "phase3/Limbwick_Phase3.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {
// The thumb plaster's number: the only plaster this scene colours.
constexpr int kThumb = 1;
} // namespace

// --- the x-ray viewer ---------------------------------------------------------------------------

std::vector<Node*> Limbwick_Phase3::xrayPictureNodes() const {
    // Over the whole scene: the room, the girl in the mirror, the hand and the tray plate, and
    // the two page-3 buttons that stay (the hint is not in the picture: it stays above it).
    std::vector<Node*> nodes = xrayRoomNodes();
    nodes.insert(nodes.end(), {tray.at(Tube).button.menu, tray.at(Belt).button.menu});
    return nodes;
}

Vec2 Limbwick_Phase3::xrayBoneSpot() const {
    return board.legPicture->getPosition();
}

void Limbwick_Phase3::remove_xray_screen() {
    xray.remove_xray_screen();
}

// --- the plaster designer -----------------------------------------------------------------------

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

bool Limbwick_Phase3::plasterTapAllowed() const {
    // The designer opens only over a free thumb: the x-ray viewer up or closing would be
    // left under its board.
    return tools.plasterTapAllowed && !designerOpen() && !xray.isBusy();
}

void Limbwick_Phase3::plasterFirstOpened(int) {
    // The thumb's nail keeps its picture here; only the hint beside the plaster goes.
    hideHint();
}

void Limbwick_Phase3::plasterCutAway(int) {
    board.fingerRing->setVisible(true);
}

// --- the band-aid's flow -------------------------------------------------------------------------

void Limbwick_Phase3::bandAidChoiceTaken(int) {
    tools.bandAidPlaced = 0;
}
