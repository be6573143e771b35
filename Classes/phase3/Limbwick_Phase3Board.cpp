// The third treatment scene's board: one fixed layout on the thumb. The x-ray plates first,
// the hand with its dirt, blood, pus and squirts, the small and big germs, the swelling, the
// five nails, the cut with its band-aid, the hidden injection wound, the thumb's plaster and
// ring, the 50 drops, the two thorns with their wiggle, the tray and the held tools; and the
// leg layer's sway, stop and pain squash.

#include "phase3/Limbwick_Phase3.hpp"

#include "common/BoardPiece.hpp"
#include "kit/CanvasUnits.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/BoardMotion.hpp"
#include "treatment/HeldToolGroups.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/PlasterDesigner.hpp"
#include "treatment/Shower.hpp"
#include "treatment/SmallGerms.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/actions/Animate.hpp"
#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Random.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {

using namespace canvas_units;
using B = Phase3Board;
using L = PieceLook;

// Z orders on the leg layer and the scene.
constexpr int kHandZ = 14;
constexpr int kCoverZ = 15;
constexpr int kPlasterZ = 17;
constexpr int kHeldZ = kHeldToolZ;
// Over the designer's board and buttons.
constexpr int kDesignerKnifeZ = 2500;

// The three small germs (germ 1 waits parked for the scene's life); germ k rocks as picture
// k + 1 (SmallGerms).
constexpr Vec2 kSmallGerms[3] = {{384, 772}, ToolMotion::kParked, {369, 799}};
constexpr Vec2 kNails[5] = {{365, 782}, {227, 715}, {148, 631}, {91, 543}, {51, 445}};
constexpr Vec2 kSkins[2] = {{331, 700}, {485, 654}};
constexpr Vec2 kThornOnSkin{-3, 7};
constexpr Vec2 kInjectionSpotOffset{100, -100};
constexpr Vec2 kSecondSquirt{3, 0};

// The water drops' places on the hand, by index.
constexpr Vec2 kDrops[50] = {
    {504, 610}, {471, 622}, {445, 657}, {397, 657}, {409, 618}, {275, 687}, {255, 653}, {195, 610},
    {150, 581}, {294, 635}, {192, 564}, {228, 664}, {135, 517}, {112, 489}, {131, 456}, {85, 408},
    {157, 400}, {62, 412},  {260, 511}, {185, 493}, {223, 460}, {268, 554}, {332, 501}, {329, 453},
    {260, 462}, {229, 375}, {195, 414}, {189, 342}, {316, 381}, {261, 414}, {482, 431}, {403, 445},
    {463, 522}, {340, 581}, {131, 332}, {536, 403}, {468, 358}, {420, 393}, {551, 294}, {521, 247},
    {455, 300}, {379, 293}, {428, 244}, {334, 314}, {264, 279}, {311, 193}, {366, 230}, {190, 260},
    {278, 151}, {447, 175}};

std::string numbered(const char* pattern, int n) {
    return NUVString::stringWithFormat(pattern, n)->fetchstring();
}

// The held tools, their hit boxes, particles and the clock, in creation order: the groups the
// scenes share (HeldToolGroups) and this scene's own rows between them. Unless a row says
// otherwise a piece is on the scene at z 25, parked at canvas (1000, 10000), at (sx, sy).
using HeldRow = HeldToolRow<Phase3Board>;

const L kHiddenBox{.hidden = true};
const HeldRow kIce[] = {
    {&B::heldIce, "Move_Ice.png"},
};

const HeldRow kBandAid[] = {
    {&B::heldBandAid, "Bandages1_Thumb.png", false, kHeldDesignFar},
};

const HeldRow kTubeStitchesKnifeAndBelt[] = {
    {&B::heldTube, "Move_Tube.png"},
    {&B::tubeBox, "Icon-Small.png", false, {}, kHeldZ, kHiddenBox},
    {&B::tubeAnimation, "Tube_Ani0.png", true, {HeldFrame::Design, {200, 300}}, 24},
    {&B::stitches, "Move_Stiches.png", false, {HeldFrame::Canvas, {1000, 844}}, 24},
    // Placed at nail 1 once the nails are there (addHeldTools).
    {&B::stitchesOnThumb, "Move_Stiches.png", true, {}, kHeldZ, {.hidden = true}},
    // The plaster designer's knife, over its board, and its hit box.
    {&B::plasterKnife, "Move_Sisscer1.png", false, {}, kDesignerKnifeZ, {.anchor = {0.65f, 0.6f}}},
    {&B::plasterKnifeBox,
     "Spray_Intersect.png",
     false,
     {},
     kHeldZ,
     {.scale = {2 * sx, sy}, .hidden = true}},
    {&B::heldBelt, "Move_Belt.png"},
};

const HeldRow kHint[] = {
    {&B::hintIndicator, "Indicartor.png", false, {HeldFrame::Canvas, {257, 487}}, 40, kHiddenBox},
};

using G = HeldToolGroups<B>;
const std::span<const HeldRow> kHeld[] = {
    G::kShower,
    G::kVacuum,
    G::kThumbSyringe,
    G::kKnife,
    G::kGermKiller,
    G::kPlucker,
    kIce,
    G::kSpray,
    kBandAid,
    G::kCotton,
    kTubeStitchesKnifeAndBelt,
    G::kClock,
    kHint,
};
constexpr Vec2 kStitchesOnNail{0, -15};

} // namespace

void Limbwick_Phase3::Injury_Create() {
    board.layoutVariant = 1;
    // The plaster designer's plaster picture takes the same number (its config's
    // "Phase3_Plaster1_Iphone.png"); its board is built at the first tap on the plaster.
    designer = PlasterDesigner::create(this, PlasterDesignerConfig::phase3());
    // The x-ray plate, its window and the finger's bone first, parked.
    xray.addSprites(this);
    addLegStill(kHandZ);
    addHandPieces();
    addNailsAndCovers();
    addWaterDrops();
    Set_Water_Drop();
    LegMotion::startIdle(legLayer);
    if (PatientRig* rig = patientRig()) rig->fun_Character_Breathing();
    forkCreate();
    NUVTimer::NUVSchedule(this, &Limbwick_Phase3::forkRotate, 1.0f);
    board.legHome = legLayer->getPosition();
    // There is no rise: page 1 is built at its slots and the frame is free from the first
    // frame.
    addToolTray();
    addHeldTools();
    wireBandAid({board.bandageCut}, {board.thumbBandAid});
    xray.wire({tray.at(Xray).button.menu, board.hintIndicator, board.xraySpot, legLayer});
}

void Limbwick_Phase3::addHandPieces() {
    Node* leg = legLayer;
    B& b = board;
    b.shelf = BoardPiece::addAtCanvas(this, "Shelf.png", {384, 150}, kHandZ);
    b.legPicture = BoardPiece::addAtCanvas(legStill, "Leg3.png", {302, 429}, kHandZ);
    b.dirtMask = BoardPiece::addAtCanvas(legStill, "Leg3DirtyMask.png", {302, 429}, kHandZ);
    b.toolPlate = BoardPiece::addAtCanvas(this, "Tool_Plate.png", {384, 60}, B::kCopyZ);
    b.dish = BoardPiece::addAtCanvas(leg, "Plate.png", {-130, 300}, B::kDishZ);
    b.dropZone = BoardPiece::add(leg, "Icon.png", ToolMotion::kFarDesign, B::kDishZ, kHiddenBox);
    // What the vacuum leaves in view while it covers the tray (its own button is in the hand).
    b.toolPlateCopy =
        BoardPiece::addAtCanvas(leg, "Tool_Plate.png", {384, 60}, B::kCopyZ, kHiddenBox);
    b.showerButtonCopy = BoardPiece::addAtCanvas(leg, "BTN_Shower.png", {110, 80}, B::kCopyZ,
                                                 {.scale = L::axes(0.9f), .hidden = true});
    b.injectionButtonCopy = BoardPiece::addAtCanvas(leg, "BTN_Injection2.png", {400, 90}, B::kCopyZ,
                                                    {.scale = L::mean(0.9f), .hidden = true});
    b.thumbBlood = BoardPiece::addAtCanvas(legStill, "Thumb_Blood2.png", {365, 783}, kHandZ);
    b.cottonBlood =
        BoardPiece::addAtCanvas(legStill, "Cotton_Injury_Blood.png", {389, 788}, kHandZ);
    b.pus = BoardPiece::addAtCanvas(leg, "Thumb_Pus2.png", {401, 788}, kHandZ, {.opacity = 150});
    for (int k = 0; k < 2; ++k)
        b.pusSquirt[k] = BoardPiece::addAtCanvas(leg, "Thumb_Pus.png", {401, 788}, kHandZ,
                                                 {.flipX = true, .opacity = 0});

    for (int k = 0; k < 3; ++k) {
        // asset-range: "Germ%d.png" 1-3
        b.smallGerm[k] = BoardPiece::addAtCanvas(leg, numbered("Germ%d.png", k + 1).c_str(),
                                                 ToolMotion::kFarCanvas, kHandZ);
        // The blast keeps its last frame, a faint remnant, over the live germ from the start.
        b.germBlast[k] =
            BoardPiece::addAtCanvas(leg, "gems_blast_5.png", ToolMotion::kFarCanvas, kCoverZ);
    }
    for (int k = 0; k < 3; ++k) ToolMotion::park(b.smallGerm[k], kSmallGerms[k]);
    for (int k = 0; k < 3; ++k) SmallGerms::rock(b.smallGerm[k], k + 1);

    // asset-range: "Tube_Injury%d.png" 5-5
    b.sprayTarget =
        BoardPiece::addAtCanvas(leg, numbered("Tube_Injury%d.png", 5).c_str(), {392, 716}, kHandZ,
                                {.scale = {0.7f * sx, 0.85f * sy}, .rotation = 250});
    b.swelling = BoardPiece::addAtCanvas(leg, "Ice_Injury.png", {472, 786}, kHandZ,
                                         {.scale = L::mean(), .flipX = true});
    const char* germs[2] = {"BigGerms_1_1.png", "BigGerms_2_1.png"};
    const Vec2 germAt[2] = {{328, 791}, {336, 801}};
    const Vec2 germAnchor[2] = {{1, 0}, {0.4f, 0}};
    for (int k = 0; k < 2; ++k) {
        b.bigGerm[k] = BoardPiece::addAtCanvas(leg, germs[k], ToolMotion::kParked, kHandZ);
        b.bigGerm[k]->setAnchorPoint(germAnchor[k]);
        ToolMotion::park(b.bigGerm[k], germAt[k]);
    }
    // Germ 1's idle first, as the board has always started them.
    bigGermIdle(1);
    bigGermIdle(0);
}

void Limbwick_Phase3::addNailsAndCovers() {
    Node* leg = legLayer;
    B& b = board;
    for (int n = 1; n <= 5; ++n) {
        // asset-range: "Leg3_Finger%dNail.png" 1-5
        b.fingerNail[n] = BoardPiece::addAtCanvas(leg, numbered("Leg3_Finger%dNail.png", n).c_str(),
                                                  ToolMotion::kParked, kHandZ);
        ToolMotion::park(b.fingerNail[n], kNails[n - 1]);
    }
    // asset-range: "Bandage_Cut%d.png" 2-2
    b.bandageCut =
        BoardPiece::addAtCanvas(leg, numbered("Bandage_Cut%d.png", 2).c_str(), {403, 547}, kCoverZ,
                                {.scale = L::axes(1.2f), .flipX = true});
    b.thumbBandAid = BoardPiece::addAtCanvas(leg, "Bandages1_Thumb.png", {403, 547}, kCoverZ,
                                             {.rotation = 30, .hidden = true});
    b.injectionWound = BoardPiece::addAtCanvas(leg, "Injection_injury2.png", {350, 550}, kCoverZ,
                                               {.scale = L::mean(), .hidden = true});
    // asset-range: "Phase3_Thumb_Plaster%d.png" 1-1
    b.thumbPlaster = BoardPiece::addAtCanvas(
        leg, numbered("Phase3_Thumb_Plaster%d.png", b.layoutVariant).c_str(), {388, 758}, kPlasterZ,
        {.hidden = true});
    b.fingerRing = BoardPiece::addAtCanvas(leg, "Finger_Ring.png", {424, 675}, kCoverZ,
                                           {.scale = {1.1f * sx, sy}, .flipX = true});
    b.xraySpot = BoardPiece::addAtCanvas(this, "Icon-Small-50.png", {407, 761}, 25, kHiddenBox);
    // The thumb's nail starts cut short.
    // asset-range: "Leg3_Finger%dNail_Cut.png" 1-1
    NUVImage::imageChange(b.fingerNail[1], numbered("Leg3_Finger%dNail_Cut.png", b.layoutVariant));

    b.injectionSpot = BoardPiece::addAtCanvas(leg, "Icon-Small.png", ToolMotion::kFarCanvas,
                                              kCoverZ, {.scale = L::mean(), .hidden = true});
    b.injectionSpot->setPosition(offset(b.injectionWound->getPosition(), kInjectionSpotOffset));
    b.thumbBandAid->setPosition(b.bandageCut->getPosition());
    for (int k = 0; k < 3; ++k) {
        b.smallGermHome[k] = b.smallGerm[k]->getPosition();
        b.germBlast[k]->setPosition(b.smallGermHome[k]);
    }
    b.pusSquirt[0]->setPosition(b.pus->getPosition());
    b.pusSquirt[1]->setPosition(offset(b.pus->getPosition(), kSecondSquirt));
    for (int k = 0; k < 2; ++k) b.bigGermHome[k] = b.bigGerm[k]->getPosition();
    b.injectionHint =
        BoardPiece::addAtCanvas(leg, "Injection_Hint2.png", {200, 200}, B::kHintZ,
                                {.rotation = -45, .anchor = {0.5f, 1}, .hidden = true});
    b.injectionHint->setPosition(b.injectionWound->getPosition());
}

void Limbwick_Phase3::addWaterDrops() {
    Shower::addDrops(board, legLayer);
}

void Limbwick_Phase3::Set_Water_Drop() {
    Shower::placeDrops(board, kDrops);
}

void Limbwick_Phase3::forkCreate() {
    const PieceLook look{.scale = L::mean(), .anchor = {0.6f, 0}};
    for (int k = 0; k < 2; ++k) {
        board.thornSkin[k] = BoardPiece::add(legLayer, "playarea_fork_skin.png",
                                             ToolMotion::kFarDesign, B::kThornZ, look);
        board.thorn[k] = BoardPiece::add(legLayer, "playarea_fork.png", ToolMotion::kFarDesign,
                                         B::kThornZ, look);
    }
    for (int k = 0; k < 2; ++k) board.thornSkin[k]->setPosition(design(kSkins[k]));
    for (int k = 0; k < 2; ++k)
        board.thorn[k]->setPosition(offset(board.thornSkin[k]->getPosition(), kThornOnSkin));
}

void Limbwick_Phase3::forkRotate(float) {
    // The lowest bit picks the thorn; a pulled or gripped one keeps still this second.
    const int thorn = static_cast<int>(stagekit::arc4random() & 1u);
    if (board.thornState[thorn] == ThornState::kOut || tools.thornHeld[thorn]) return;
    board.thorn[thorn]->runAction(BoardMotion::wiggle());
}

void Limbwick_Phase3::bigGermIdle(int germ) {
    Sprite* g = board.bigGerm[germ];
    if (!g) return;
    auto forever = [g](FiniteTimeAction* a, FiniteTimeAction* b, FiniteTimeAction* c = nullptr) {
        g->runAction(
            NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(a, b, c, nullptr)));
    };
    // asset-range: "BigGerms_%d_1.png" 1-2
    // asset-range: "BigGerms_%d_2.png" 1-2
    const std::string first = numbered("BigGerms_%d_2.png", germ + 1);
    const std::string second = numbered("BigGerms_%d_1.png", germ + 1);
    Animate* frames = NUVFrameAnimation::applyFrame(
        0.4f, NUVArray::setObjects(NUVString::create(first), NUVString::create(second), nullptr));
    if (germ == 1) {
        forever(NUVRotateTo::applyRotate(2, 30), NUVRotateTo::applyRotate(2, -30));
        forever(NUVScaleTo::applyScale(1, sx, sy), NUVScaleTo::applyScale(1, 1.1f * sx, 1.1f * sy));
        forever(frames, NUVDelayTime::applyDelayTime(1));
        return;
    }
    forever(NUVDelayTime::applyDelayTime(0), NUVRotateTo::applyRotate(2, 30),
            NUVRotateTo::applyRotate(2, -30));
    forever(NUVScaleTo::applyScale(1, 1.1f * sx, 1.1f * sy), NUVScaleTo::applyScale(1, sx, sy));
    forever(NUVDelayTime::applyDelayTime(1), frames);
}

void Limbwick_Phase3::addHeldTools() {
    buildHeldToolList<Phase3Board>(kHeld, board, this, legLayer);
    board.stitchesOnThumb->setPosition(offset(board.fingerNail[1]->getPosition(), kStitchesOnNail));
    // The stitches wait right of the window, pulsing, until the cream has gone on.
    board.stitches->runAction(NUVRepeatForever::applyRepeatForever(
        NUVSequence::applySequence(NUVScaleTo::applyScale(1, 1.05f * sx, 1.05f * sy),
                                   NUVScaleTo::applyScale(1, sx, sy), nullptr)));
}

// --- the leg layer and the pending reaction ---------------------------------------------------

void Limbwick_Phase3::restartSway() {
    // Where the leg stands: the tools that stopped it keep it in place.
    LegMotion::still(legLayer);
    LegMotion::sway(legLayer);
}

void Limbwick_Phase3::Play_Sound_Effect() {
    if (moodState == MoodState::kThornOut) {
        if (PatientRig* rig = patientRig()) rig->NormalExpression();
        STOP_LEG_MOVEMENT();
    } else if (moodState == MoodState::kInjectionFear) {
        NUVSound::playEffect("go gently.m4a");
    }
    moodState = MoodState::kNone;
}
