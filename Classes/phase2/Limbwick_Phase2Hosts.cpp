// The second treatment scene's side of its two shared pieces: the x-ray viewer (opened by the
// x-ray tray button once the belt is on, it freezes the scene into a picture and brings in the
// plaster roll after its window was tapped) and the plaster cast designer (the thumb's and
// the leg's plasters, opened by a tap on them).

#include "phase2/Limbwick_Phase2.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/core/Menu.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {

// Where the bone picture stands over the leg picture (canvas).
constexpr Vec2 kBoneAt{275, 460};
// After a tapped close the side dish and the roll come in for the leg's plaster.
constexpr Vec2 kSideDishIn{110, 300};
constexpr Vec2 kRollIn{150, 300};
constexpr float kComeInTime = 0.5f;

Action* moveToCanvas(Vec2 c) {
    const Vec2 p = canvas::toDesign(c.x, c.y);
    return NUVMoveTo::applyMove(kComeInTime, p.x, p.y);
}

} // namespace

// --- the x-ray viewer ---------------------------------------------------------------------------

bool Limbwick_Phase2::xrayGateOpen() const {
    return tools.beltDone != 0;
}

std::vector<Node*> Limbwick_Phase2::xrayPictureNodes() const {
    // The full-screen background drawn again over the whole scene leaves only these in the
    // picture, as they stand now; the page-3 tray shows without the hidden x-ray button.
    std::vector<Node*> nodes = xrayRoomNodes();
    nodes.insert(nodes.end(), {tray.at(Tube).button.menu, tray.at(Knife).button.menu,
                               tray.at(Belt).button.menu, board.hintIndicator});
    return nodes;
}

Vec2 Limbwick_Phase2::xrayBoneSpot() const {
    return canvas::toDesign(kBoneAt.x, kBoneAt.y);
}

void Limbwick_Phase2::xrayTappedClose() {
    board.sideDish->runAction(moveToCanvas(kSideDishIn));
    board.plasterRoll->runAction(moveToCanvas(kRollIn));
}

// --- the plaster designer -----------------------------------------------------------------------

Sprite* Limbwick_Phase2::plasterPlace(int plaster) {
    return plaster == 1 ? board.thumbPlaster : board.legPlaster;
}

bool Limbwick_Phase2::plasterReady(int plaster) const {
    return (plaster == 1 ? tools.thumbPlasterReady : tools.legPlasterReady) != 0;
}

void Limbwick_Phase2::returnKnife() {
    Dust_Plate_hide();
}

void Limbwick_Phase2::Dust_Plate_hide() {
    // The designer has its knife mode on: Reset_Flag's knife branch takes the knife back.
    Reset_Flag();
}

void Limbwick_Phase2::plasterFirstOpened(int plaster) {
    // The thumb under its plaster is healed.
    if (plaster == 1) NUVImage::imageChange(board.thumbNail, "Thumb_Nail2.png");
}

bool Limbwick_Phase2::plasterTapsAllowed() const {
    return designer && !xray.isBusy();
}
