// The second treatment scene's board: the leg and thumb with their injuries, the nail hairs,
// the germs, the water drops, the two plaster places, the held tools with their hit boxes and
// particles, and the leg layer's sway, stop and pain squash; and the plaster designer's
// set-up, which Scene_Setup runs right after the board.

#include "phase2/Limbwick_Phase2.hpp"

#include "common/BoardPiece.hpp"
#include "kit/CanvasUnits.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "treatment/BoardMotion.hpp"
#include "treatment/HeldToolGroups.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/Shower.hpp"
#include "treatment/SmallGerms.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {

using namespace canvas_units;
using B = Phase2Board;

// Z orders on the leg layer and the scene.
constexpr int kLegZ = 14;
constexpr int kBoardZ = 15;
constexpr int kGermZ = 15;
constexpr int kCutBandAidZ = 16;
constexpr int kHeldZ = kHeldToolZ;
constexpr int kClippingZ = 100;

// The two germs this board has (germ 2 is the third scene's), where they sit and where their
// blast frames sit (their rocking is SmallGerms', by picture).
struct Germ {
    int number;
    Vec2 at;
    Vec2 blastAt;
};
constexpr Germ kGerms[2] = {{1, {325, 880}, {334, 885}}, {3, {345, 850}, {358, 855}}};

constexpr Vec2 kCreamMarks[3] = {{372, 583}, {268, 369}, {287, 188}};
constexpr Vec2 kCuts[3] = {{298, 654}, {249, 450}, {337, 318}};
constexpr Vec2 kInjectionWound{400, 800};
constexpr Vec2 kInjectionSpotOffset{100, -100};

// The two scratches in play (the four others wait at the parking point, faded out).
struct Scratch {
    int number;
    Vec2 at;
    float rotation;
};
constexpr Scratch kScratchesInPlay[2] = {{2, {380, 519}, 0}, {4, {397, 249}, -30}};

// The nail hairs, their clippings and hit boxes share these points, scales and turns.
struct Hair {
    Vec2 at;
    float scale;
    float rotation;
};
constexpr Hair kHairs[4] = {
    {{115, 550}, 0.6f, -20}, {{151, 614}, 0.8f, -20}, {{193, 683}, 0.85f, -20}, {{255, 735}, 1, 0}};
// Each hair swings by 10 degrees and back, at its own two speeds.
constexpr float kHairSwing = 10;

// The water drops' places on the leg, by index.
constexpr Vec2 kDrops[50] = {
    {462, 594}, {469, 650}, {432, 638}, {441, 704}, {420, 742}, {402, 698}, {414, 830}, {390, 812},
    {339, 801}, {375, 762}, {332, 746}, {301, 717}, {267, 691}, {230, 836}, {230, 695}, {191, 628},
    {294, 603}, {466, 521}, {419, 556}, {386, 615}, {349, 659}, {341, 558}, {290, 508}, {372, 478},
    {423, 478}, {458, 430}, {410, 415}, {355, 409}, {335, 450}, {281, 428}, {247, 445}, {287, 379},
    {464, 361}, {386, 363}, {316, 280}, {394, 251}, {439, 254}, {339, 195}, {274, 201}, {218, 420},
    {283, 257}, {234, 374}, {145, 522}, {162, 574}, {403, 191}, {439, 159}, {230, 557}, {253, 609},
    {295, 344}, {109, 685}};

// The held tools, their hit boxes, particles, the clock, the stitches, the roll and the hint,
// in creation order: the groups the scenes share (HeldToolGroups) and this scene's own rows
// between them. Unless a row says otherwise a piece is on the scene at z 25, parked at canvas
// (1000, 10000), at (sx, sy).
using HeldRow = HeldToolRow<Phase2Board>;
constexpr Vec2 kFar = ToolMotion::kFarCanvas;
constexpr PieceLook kHidden{.hidden = true};
// The designer's knife works over the open board (z 1000 to 2000).
constexpr int kPlasterKnifeZ = 2500;

// The ice, the scissors and the designer's knife with their hit boxes.
const HeldRow kIceAndScissors[] = {
    {&B::heldIce, "Move_Ice.png"},
    {&B::heldScissors,
     "Move_Sisscer1.png",
     false,
     ToolMotion::kParked,
     kHeldZ,
     {.rotation = -30, .anchor = {0.65f, 0.6f}}},
    {&B::scissorsBox,
     "Spray_Intersect.png",
     false,
     ToolMotion::kParked,
     kHeldZ,
     {.scale = {2 * sx, sy}, .hidden = true}},
    {&B::plasterKnife,
     "Move_Sisscer1.png",
     false,
     ToolMotion::kParked,
     kPlasterKnifeZ,
     {.anchor = {0.65f, 0.6f}}},
    {&B::plasterKnifeBox,
     "Spray_Intersect.png",
     false,
     ToolMotion::kParked,
     kPlasterKnifeZ,
     {.scale = {2 * sx, sy}, .hidden = true}},
};

const HeldRow kTube[] = {
    {&B::heldTube, "Move_Tube.png"},
    {&B::tubeBox, "Icon-Small.png", false, ToolMotion::kParked, kHeldZ, kHidden},
    // Frame 0 is see-through: the squeeze's sprite stands on the first cream mark from the
    // start.
    {&B::tubeAnimation, "Tube_Ani0.png", true, kCreamMarks[0], 24},
};

// This scene's shower, vacuum and band-aid: their particles and the band-aid wait at a far
// canvas point.
const HeldRow kShowerVacuumAndBandAid[] = {
    {&B::heldShower,
     "Move_Shower.png",
     false,
     ToolMotion::kParked,
     kHeldZ,
     {.anchor = {0.55f, 0.9f}}},
    {&B::showerBox,
     "DryerIntersect.png",
     false,
     ToolMotion::kParked,
     kHeldZ,
     {.rotation = 60, .anchor = {0, 0.5f}, .hidden = true}},
    {&B::showerSpray, "IPAD_NEW.plist", false, kFar, kHeldZ, {.rotation = -32}},
    {&B::heldVacuum,
     "Move_Vaccum.png",
     true,
     ToolMotion::kParked,
     kHeldZ,
     {.anchor = {0.85f, 0.85f}}},
    {&B::vacuumNozzle, "Icon-Small.png", false, ToolMotion::kParked, kHeldZ, kHidden},
    {&B::vacuumBox,
     "DryerIntersect.png",
     false,
     ToolMotion::kParked,
     kHeldZ,
     {.anchor = {0, 0.5f}, .hidden = true}},
    {&B::vacuumParticle, "make_dry_particle.plist", false, kFar},
    {&B::heldBandAid, "Bandages1_Thumb.png", false, kFar},
};

const HeldRow kStitches[] = {
    // The stitches wait just right of the window until the thumb is creamed.
    {&B::stitches, "Move_Stiches.png", false, {1000, 844}, 24},
    {&B::stitchesOnThumb, "Move_Stiches.png", true, {337, 849}, 24, kHidden},
};

const HeldRow kXraySpotBeltRollAndHint[] = {
    {&B::xraySpot, "Icon-Small-50.png", false, {204, 433}, kHeldZ, kHidden},
    {&B::heldBelt, "Move_Belt.png"},
    // The roll waits half out of the window at the left edge until the x-ray brings it in.
    {&B::plasterRoll,
     "Plaster2.png",
     false,
     {-110, 300},
     B::kDishZ,
     {.scale = PieceLook::axes(0.5f)}},
    {&B::rollTarget, "Icon-Small-50.png", false, {316, 407}, B::kDishZ, kHidden},
    {&B::hintIndicator, "Indicartor.png", false, {257, 487}, kHeldZ, kHidden},
};

using G = HeldToolGroups<B>;
const std::span<const HeldRow> kHeld[] = {
    kIceAndScissors,  G::kSpray,      kTube,     G::kCotton, kShowerVacuumAndBandAid,  G::kClock,
    G::kThumbSyringe, G::kGermKiller, kStitches, G::kKnife,  kXraySpotBeltRollAndHint,
};

// The stitches' pulse: to 1.05 per-axis in 1 s and back, forever.
constexpr float kStitchesPulse = 1.05f;

} // namespace

void Limbwick_Phase2::Injury_Create() {
    // The viewer's plate, window and bone come first (z 50, 25 and 20).
    xray.addSprites(this);
    addLegStill(kLegZ);
    addLegPieces();
    addThumbPieces();
    addLegInjuries();
    addNailHairs();
    addWaterDrops();
    Set_Water_Drop();
    board.injectionHint =
        BoardPiece::add(legLayer, "Injection_Hint2.png", board.injectionWound->getPosition(),
                        B::kHintZ, {.rotation = -45, .anchor = {0.5f, 1}, .hidden = true});

    LegMotion::startIdle(legLayer);
    if (PatientRig* rig = patientRig()) rig->fun_Character_Breathing();
    board.legHome = legLayer->getPosition();

    addToolTray();
    board.thumbPlaster = BoardPiece::addAtCanvas(legLayer, "Thumb_Plaster1.png", {344, 855}, kHeldZ,
                                                 {.scale = PieceLook::axes(0.9f), .hidden = true});
    board.legPlaster = BoardPiece::addAtCanvas(legLayer, "Plaster2.png", {316, 407}, kHeldZ,
                                               {.scale = {0.99f * sx, sy}, .hidden = true});
    addHeldTools();
    wireBandAid({board.bandageCut[0], board.bandageCut[1], board.bandageCut[2]},
                {board.cutBandAid[0], board.cutBandAid[1], board.cutBandAid[2]});
    xray.wire({tray.at(Xray).button.menu, board.hintIndicator, board.xraySpot, legLayer});
    riseFirstPage();
}

void Limbwick_Phase2::addLegPieces() {
    Node* leg = legLayer;
    Node* scene = this;
    B& b = board;
    b.shelf = BoardPiece::addAtCanvas(scene, "Shelf.png", {384, 150}, kLegZ);
    b.legPicture = BoardPiece::addAtCanvas(legStill, "Leg2.png", {275, 460}, kLegZ);
    b.toolPlate = BoardPiece::addAtCanvas(scene, "Tool_Plate.png", {384, 60}, B::kCopyZ);
    // What the vacuum leaves in view while it covers the tray (its own button is in the hand).
    b.toolPlateCopy =
        BoardPiece::addAtCanvas(leg, "Tool_Plate.png", {384, 60}, B::kCopyZ, {.hidden = true});
    b.showerButtonCopy =
        BoardPiece::addAtCanvas(leg, "BTN_Shower.png", {100, 80}, B::kCopyZ, {.hidden = true});
    b.bandageButtonCopy = BoardPiece::addAtCanvas(leg, "BTN_Bandaid.png", {400, 80}, B::kCopyZ,
                                                  {.scale = PieceLook::mean(), .hidden = true});
    b.redFinger = BoardPiece::addAtCanvas(legStill, "Red_Finger3.png", {173, 723}, kLegZ);
    b.fourNails =
        BoardPiece::addAtCanvas(legStill, "Four_Nail.png", {154, 719}, kLegZ, {.rotation = -5});
}

void Limbwick_Phase2::addThumbPieces() {
    Node* leg = legLayer;
    B& b = board;
    b.thumbBlood =
        BoardPiece::addAtCanvas(legStill, "Thumb_Blood.png", {325, 865}, kLegZ, {.rotation = -230});
    b.pus = BoardPiece::addAtCanvas(legLayer, "Thumb_Pus.png", {359, 869}, kLegZ,
                                    {.flipX = true, .opacity = 150});
    b.pusSquirt[1] = BoardPiece::addAtCanvas(legLayer, "Thumb_Pus.png", {359, 869}, kLegZ,
                                             {.flipX = true, .opacity = 0});
    b.pusSquirt[2] = BoardPiece::addAtCanvas(legLayer, "Thumb_Pus.png", {356, 869}, kLegZ,
                                             {.flipX = true, .opacity = 0});
    for (const Germ& g : kGerms) {
        // asset-range: "Germ%d.png" 1-3
        NUVString* germ = NUVString::stringWithFormat("Germ%d.png", g.number);
        b.smallGerm[g.number] =
            BoardPiece::addAtCanvas(leg, germ->fetchstring().c_str(), g.at, kGermZ);
        // The blast keeps its last frame, a faint remnant, over the live germ from the start.
        b.germBlast[g.number] = BoardPiece::addAtCanvas(leg, "gems_blast_5.png", g.blastAt, kGermZ);
    }
    rockGerms();
    for (const Germ& g : kGerms) b.smallGermHome[g.number] = b.smallGerm[g.number]->getPosition();
    b.thumbNail = BoardPiece::addAtCanvas(leg, "Thumb_Nail1.png", {323, 862}, kGermZ);
    b.dish = BoardPiece::addAtCanvas(leg, "Plate.png", {-130, 300}, B::kDishZ);
    b.sideDish = BoardPiece::addAtCanvas(this, "Plate.png", {-130, 300}, B::kDishZ);
}

void Limbwick_Phase2::rockGerms() {
    for (const Germ& g : kGerms) SmallGerms::rock(board.smallGerm[g.number], g.number);
}

void Limbwick_Phase2::addLegInjuries() {
    Node* leg = legStill;
    B& b = board;
    for (int k = 1; k <= 6; ++k) {
        // asset-range: "Tube_Injury%d.png" 1-6
        NUVString* scratch = NUVString::stringWithFormat("Tube_Injury%d.png", k);
        b.sprayScratch[k] = BoardPiece::addAtCanvas(leg, scratch->fetchstring().c_str(),
                                                    ToolMotion::kParked, kBoardZ);
    }
    for (const Scratch& scratch : kScratchesInPlay) {
        ToolMotion::park(b.sprayScratch[scratch.number], scratch.at);
        b.sprayScratch[scratch.number]->setRotation(scratch.rotation);
    }
    // The scratches left at the parking point count as already cleaned.
    const Vec2 parked = design(ToolMotion::kParked);
    for (Sprite* scratch : b.sprayScratch)
        if (scratch->getPosition() == parked) NUVImage::applyAlpha(scratch, 0);

    b.swelling = BoardPiece::addAtCanvas(leg, "Ice_Injury.png", {433, 703}, kBoardZ,
                                         {.scale = PieceLook::mean(), .flipX = true});
    b.cottonStain = BoardPiece::addAtCanvas(leg, "Cotton_Injury.png", {355, 504}, kBoardZ);
    for (int k = 1; k <= 3; ++k) {
        // asset-range: "Spray_Injury%d.png" 1-3
        NUVString* mark = NUVString::stringWithFormat("Spray_Injury%d.png", k);
        b.creamMark[k] = BoardPiece::addAtCanvas(leg, mark->fetchstring().c_str(),
                                                 kCreamMarks[k - 1], kBoardZ, {.flipX = true});
    }
    for (int k = 0; k < 3; ++k) {
        // asset-range: "Bandage_Cut%d.png" 1-3
        NUVString* cut = NUVString::stringWithFormat("Bandage_Cut%d.png", k + 1);
        b.bandageCut[k] = BoardPiece::addAtCanvas(leg, cut->fetchstring().c_str(), kCuts[k],
                                                  kBoardZ, {.flipX = true});
    }
    for (int k = 0; k < 3; ++k)
        b.cutBandAid[k] = BoardPiece::addAtCanvas(
            legLayer, "Bandages1_Thumb.png", kCuts[k], kCutBandAidZ,
            {.scale = PieceLook::axes(0.6f), .rotation = 20, .hidden = true});
    // Never shown: its scale counts the plunger's pushes.
    b.injectionWound =
        BoardPiece::addAtCanvas(leg, "Injection_injury2.png", kInjectionWound, kBoardZ,
                                {.scale = PieceLook::mean(), .hidden = true});
    b.injectionSpot = BoardPiece::add(leg, "Thumb_Nail1.png",
                                      offset(b.injectionWound->getPosition(), kInjectionSpotOffset),
                                      kBoardZ, {.scale = PieceLook::mean(), .hidden = true});
    b.dirtMask = BoardPiece::addAtCanvas(leg, "Leg2DirtyMask.png", {278, 459}, kBoardZ);
}

void Limbwick_Phase2::addNailHairs() {
    // Three rows of the board: the four hairs, then their clippings, then their hit boxes.
    B& b = board;
    for (int k = 1; k <= 4; ++k) {
        const Hair& h = kHairs[k - 1];
        b.nailHair[k] = BoardPiece::addAtCanvas(legLayer, "Nail_Hair.png", h.at, kBoardZ,
                                                {.scale = PieceLook::axes(h.scale),
                                                 .rotation = h.rotation,
                                                 .anchor = {0.9f, 0},
                                                 .flipX = true});
        const float d1 = 1 + 0.9f * BoardMotion::unitClosed();
        const float d2 = 1 + 0.9f * BoardMotion::unitClosed();
        b.nailHair[k]->runAction(NUVRepeatForever::applyRepeatForever(
            NUVSequence::applySequence(NUVRotateBy::applyRotate(d1, kHairSwing),
                                       NUVRotateBy::applyRotate(d2, -kHairSwing), nullptr)));
    }
    for (int k = 1; k <= 4; ++k) {
        const Hair& h = kHairs[k - 1];
        // Scale 0: in place and not hidden, yet nothing shows until its hair is cut.
        b.hairClipping[k] = BoardPiece::addAtCanvas(
            this, "Nail_Hair_Cut.png", h.at, kClippingZ,
            {.scale = {0, 0}, .rotation = h.rotation, .anchor = {0.5f, 0}, .flipX = true});
    }
    for (int k = 1; k <= 4; ++k)
        b.hairBox[k] = BoardPiece::addAtCanvas(legLayer, "Spray_Intersect.png", kHairs[k - 1].at,
                                               kHeldZ, kHidden);
}

void Limbwick_Phase2::addWaterDrops() {
    Shower::addDrops(board, legLayer);
}

void Limbwick_Phase2::Set_Water_Drop() {
    Shower::placeDrops(board, kDrops);
}

void Limbwick_Phase2::addHeldTools() {
    buildHeldToolList<Phase2Board>(kHeld, board, this, legLayer);
    Sprite* stitches = board.stitches;
    stitches->runAction(NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
        NUVScaleTo::applyScale(1, kStitchesPulse * sx, kStitchesPulse * sy),
        NUVScaleTo::applyScale(1, sx, sy), nullptr)));
}

void Limbwick_Phase2::Create_Plaster_View_Init() {
    designer = PlasterDesigner::create(this, PlasterDesignerConfig::phase2());
    if (designer) designer->Create_Plaster_View_Init();
}

// --- the leg layer ------------------------------------------------------------------------------
