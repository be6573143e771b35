// The first treatment scene's injury board: the leg's injuries in one of three layouts, the
// water drops, the thorns, the rocking germs, the held tools with their hit boxes, and the
// leg layer's sway, stop and pain squash.

#include "phase1/Limbwick_Phase1.hpp"

#include "common/BoardPiece.hpp"
#include "kit/CanvasUnits.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/BoardMotion.hpp"
#include "treatment/HeldToolGroups.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/Shower.hpp"
#include "treatment/SmallGerms.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Random.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include "kit/NUVActions.hpp"
#include "treatment/StateCodes.hpp"

using namespace stagekit;

namespace {

using namespace canvas_units;

// Z orders on the leg layer and the scene.
constexpr int kBoardZ = 15;
constexpr int kHeldZ = kHeldToolZ;

// What the layout decides: the finger's place, the two spray scratches in play, the three
// injection wounds, the swelling and the three thorns' skin bumps (canvas).
struct Layout {
    // Places here are canvas units, so code that calls setPosition directly must pass them through
    // design() first.
    Vec2 finger;
    // Scratch numbers count from 1, matching sprayScratch and the Tube_Injury pictures. They are
    // not offsets into a zero-based list.
    int scratchA;
    Vec2 scratchAAt;
    int scratchB;
    Vec2 scratchBAt;
    // Zero-based, whereas the board's wounds, spots and hints count from 1; the loops therefore
    // read wound[k - 1] for wound k.
    Vec2 wound[3];
    Vec2 swelling;
    // Zero-based like the board's thorn arrays, so thorn k takes skin[k] with no shift.
    Vec2 skin[3];
};
// Indexed by layoutVariant - 1, so variant 2 reads the second row: finger at (187, 804), scratches
// 2 and 4. Scratches 3 and 5 appear in no row and stay parked in every layout.
constexpr Layout kLayouts[3] = {
    {{278, 853},
     1,
     {266, 659},
     6,
     {341, 347},
     {{241, 302}, {310, 568}, {372, 595}},
     {364, 686},
     {{110, 765}, {195, 690}, {185, 335}}},
    {{187, 804},
     2,
     {390, 440},
     4,
     {256, 605},
     {{364, 686}, {366, 305}, {372, 595}},
     {241, 290},
     {{71, 681}, {195, 690}, {185, 335}}},
    {{122, 723},
     1,
     {360, 331},
     6,
     {247, 863},
     {{286, 579}, {216, 273}, {363, 660}},
     {180, 445},
     {{152, 811}, {358, 681}, {240, 625}}},
};

// Added to a wound's position to get its docking spot. Wound 1 of the first layout, at (241, 302),
// gets its spot at (341, 202).
constexpr Vec2 kInjectionSpotOffset{100, -100};
// Read twice for each germ, once for the live sprite and once for its blast, so that the two
// coincide.
constexpr Vec2 kGerms[3] = {{308, 472}, {281, 407}, {295, 444}};
constexpr Vec2 kBlood[2] = {{282, 367}, {311, 428}};
// Entry 0 belongs to thread 1. The hit boxes take their places from the thread sprites, so
// changing an entry moves both.
constexpr Vec2 kThreads[9] = {{323, 531}, {316, 509}, {316, 485}, {306, 464}, {295, 445},
                              {289, 420}, {278, 401}, {271, 380}, {265, 359}};
constexpr Vec2 kThreadBoxOffset{0, 5};
// Thorn relative to its skin bump: in the first layout the bump at (110, 765) gives a thorn at
// (107, 772).
constexpr Vec2 kThornOnSkin{-3, 7};

// The water drops' places on the leg, by index.
constexpr Vec2 kDrops[50] = {
    {331, 613}, {321, 756}, {298, 713}, {405, 643}, {372, 634}, {369, 748}, {367, 699}, {294, 583},
    {286, 547}, {271, 489}, {234, 510}, {243, 429}, {404, 489}, {366, 468}, {400, 425}, {391, 449},
    {349, 411}, {378, 379}, {383, 329}, {335, 334}, {303, 294}, {336, 272}, {361, 249}, {273, 236},
    {315, 194}, {286, 157}, {250, 167}, {228, 185}, {195, 209}, {190, 251}, {189, 308}, {181, 420},
    {146, 496}, {158, 464}, {124, 524}, {184, 555}, {156, 582}, {114, 588}, {152, 640}, {188, 666},
    {157, 671}, {258, 727}, {234, 653}, {274, 643}, {254, 576}, {225, 555}, {271, 330}, {238, 287},
    {228, 268}, {188, 500}};

// The held tools, their hit boxes, particles and the clock, in creation order: the groups the
// scenes share (HeldToolGroups) and this scene's own rows between them. Unless a row says
// otherwise a piece is on the scene at z 25, parked at canvas (1000, 10000), at (sx, sy).
using HeldRow = HeldToolRow<Phase1Board>;

using B = Phase1Board;
// This scene's syringe pictures, the stone with its foam, the ice.
const HeldRow kSyringeStoneAndIce[] = {
    {&B::heldSyringe, "Move_Injection.png"},
    {&B::syringeBarrel,
     "Injection_Part1.png",
     false,
     kHeldCanvasFar,
     kHeldZ,
     {.rotation = -45, .anchor = {0.5f, 1}}},
    {&B::syringePlunger,
     "Injection_Part2.png",
     false,
     kHeldCanvasFar,
     kHeldZ,
     {.rotation = -45, .anchor = {0.5f, 0}}},
    {&B::syringeTip,
     "Injection_Part3.png",
     false,
     kHeldCanvasFar,
     kHeldZ,
     {.rotation = -45, .anchor = {0.5f, 1}}},
    {&B::plungerBox,
     "InjectionTouch.png",
     false,
     kHeldCanvasFar,
     kHeldZ,
     {.scale = PieceLook::axes(1.5f), .rotation = -45, .anchor = {0.5f, 0}, .hidden = true}},
    {&B::stoneFoam, "spongeBubbles.plist", false, kHeldDesignFar},
    {&B::heldStone, "Move_FootStone.png", false, {}, kHeldZ, {.scale = PieceLook::mean()}},
    {&B::heldIce, "Move_Ice.png"},
};

// A list of its own because the shared cotton group is created between the needle and the scissors
// in kHeld.
const HeldRow kNeedle[] = {
    {&B::heldNeedle, "Move_Needle.png", false, {}, kHeldZ, {.anchor = {0.5f, 0.45f}}},
};

// The hidden box is stretched to three times the usual width and turned by 30 degrees; it is a
// separate sprite from the visible scissors, so changing one does not reshape the other.
const HeldRow kScissorsAndBandAid[] = {
    {&B::heldScissors, "Move_Sisscer1.png", false, {}, kHeldZ, {.anchor = {0.7f, 0.67f}}},
    {&B::scissorsBox,
     "Spray_Intersect.png",
     false,
     {},
     kHeldZ,
     {.scale = {3 * sx, sy}, .rotation = 30, .hidden = true}},
    {&B::heldBandAid, "Bandages1_Thumb.png", false, kHeldDesignFar},
};

// Unlike the parked tools, the indicator is built in place, at the same canvas point as the dirt
// mask, and waits hidden.
const HeldRow kHint[] = {
    {&B::hintIndicator,
     "Indicartor.png",
     false,
     {HeldFrame::Canvas, {257, 487}},
     kHeldZ,
     {.hidden = true}},
};

using G = HeldToolGroups<B>;
// The order of the entries is the creation order. The spans only refer to the row arrays, so a new
// group has to be an array that lives as long as this table.
const std::span<const HeldRow> kHeld[] = {
    G::kPlucker, G::kShower, G::kVacuum,          kSyringeStoneAndIce, G::kSpray, G::kGermKiller,
    kNeedle,     G::kCotton, kScissorsAndBandAid, G::kClock,           kHint,
};

} // namespace

// Builds the whole board, and the order matters. The variant is drawn first because the finger
// picture and the thorns read it; the pieces come before the thread boxes and the band-aid wiring
// that use them; placeLayout comes before the hints, which copy the wounds' final positions.
void Limbwick_Phase1::Injury_Create() {
    tools.stoneDone = 0;
    tools.needleDone = 0;
    tools.thornCarried = 0;
    tools.threadsCut = 0;
    // The remainder is 0 to 2, so the variant is 1 to 3: a draw of 7 gives 7 % 3 + 1 = 2. Both the
    // layout table and the finger pictures depend on that range.
    board.layoutVariant = static_cast<int>(stagekit::arc4random() % 3 + 1);
    toolPage = 1;

    addLegStill(kBoardZ);
    addLegPieces();
    addWaterDrops();
    Set_Water_Drop();
    forkCreate();
    LegMotion::startIdle(legLayer);
    // With no rig the breathing is skipped and the rest of the board is still built.
    if (PatientRig* rig = patientRig()) rig->fun_Character_Breathing();
    // Ticks once a second; forkRotate decides on each tick whether a thorn moves, and which.
    NUVTimer::NUVSchedule(this, &Limbwick_Phase1::forkRotate, 1.0f);
    board.legHome = legLayer->getPosition();
    placeLayout();
    addInjectionHints();

    addToolTray();
    addHeldTools();
    // Both sprites must exist by now, since their pointers are passed here; addLegPieces creates
    // the cut and, through addGermAndCutPieces, the band-aid.
    wireBandAid({board.smallCut}, {board.cutBandAid});
}

// Places everything as for the first layout, whatever variant was drawn; placeLayout later moves
// what differs. Pieces go on the scene, on legLayer or on legStill, and the parent decides which
// movements they follow.
void Limbwick_Phase1::addLegPieces() {
    Node* leg = legLayer;
    Node* scene = this;
    const Layout& first = kLayouts[0];
    B& b = board;
    b.shelf = BoardPiece::addAtCanvas(scene, "Shelf.png", {384, 150}, kBoardZ);
    b.toolPlate = BoardPiece::addAtCanvas(scene, "Tool_Plate.png", {384, 60}, kBoardZ);
    b.legPants = BoardPiece::addAtCanvas(legStill, "Smallpent.png", {536, 375}, kBoardZ,
                                         {.rotation = -4.5f});
    b.scenePants =
        BoardPiece::addAtCanvas(scene, "Smallpent.png", {536, 375}, kBoardZ, {.rotation = -4.5f});
    b.smallLeg = BoardPiece::addAtCanvas(legStill, "smallLeg.png", {275, 525}, kBoardZ);
    b.dish = BoardPiece::addAtCanvas(leg, "Plate.png", {-130, 300}, B::kDishZ);
    b.dropZone =
        BoardPiece::add(leg, "Icon.png", ToolMotion::kFarDesign, B::kDishZ, {.hidden = true});
    // What the vacuum leaves in view while it covers the tray (its own button is in the hand).
    b.toolPlateCopy =
        BoardPiece::addAtCanvas(leg, "Tool_Plate.png", {384, 60}, B::kCopyZ, {.hidden = true});
    const PieceLook copyLook{.scale = PieceLook::axes(0.9f), .hidden = true};
    b.pluckerButtonCopy =
        BoardPiece::addAtCanvas(leg, "BTN_Plucker.png", {90, 80}, B::kCopyZ, copyLook);
    b.showerButtonCopy =
        BoardPiece::addAtCanvas(leg, "BTN_Shower.png", {200, 80}, B::kCopyZ, copyLook);
    b.injectionButtonCopy =
        BoardPiece::addAtCanvas(leg, "BTN_Injection.png", {470, 85}, B::kCopyZ, copyLook);

    // asset-range: "Finger%d.png" 1-3
    NUVString* finger = NUVString::stringWithFormat("Finger%d.png", b.layoutVariant);
    // The picture already follows the drawn variant, but the place is still the first layout's
    // until placeLayout runs.
    b.fingerInjury =
        BoardPiece::addAtCanvas(legStill, finger->fetchstring().c_str(), first.finger, kBoardZ);
    b.bottomInjury =
        BoardPiece::addAtCanvas(legStill, "Leg_Bottom_Injury.png", {280, 204}, kBoardZ);

    // Scratch k, and for k up to 3 wound k with its docking spot, in one loop.
    for (int k = 1; k <= 6; ++k) {
        // asset-range: "Tube_Injury%d.png" 1-6
        NUVString* scratch = NUVString::stringWithFormat("Tube_Injury%d.png", k);
        // All six scratches are created at the parked place; the two in play are brought on after
        // the loop.
        b.sprayScratch[k] = BoardPiece::addAtCanvas(legStill, scratch->fetchstring().c_str(),
                                                    ToolMotion::kParked, kBoardZ);
        // There are only three wounds, so this also keeps first.wound[k - 1] within 0 to 2.
        if (k > 3) continue;
        // asset-range: "Injection_injury%d.png" 1-3
        NUVString* wound = NUVString::stringWithFormat("Injection_injury%d.png", k);
        b.injectionWound[k] =
            BoardPiece::addAtCanvas(legStill, wound->fetchstring().c_str(), first.wound[k - 1],
                                    kBoardZ, {.scale = PieceLook::mean()});
        b.injectionSpot[k] =
            BoardPiece::add(legStill, "Icon-Small.png",
                            offset(b.injectionWound[k]->getPosition(), kInjectionSpotOffset),
                            kBoardZ, {.scale = PieceLook::mean(), .hidden = true});
    }
    ToolMotion::park(b.sprayScratch[first.scratchA], first.scratchAAt);
    ToolMotion::park(b.sprayScratch[first.scratchB], first.scratchBAt);
    ToolMotion::park(b.sprayScratch[3]);
    // A scratch counts as unused when its position equals this point exactly, so parking must keep
    // using the same converted value. The unused ones are made transparent as well as moved away.
    const Vec2 parked = design(ToolMotion::kParked);
    for (Sprite* scratch : b.sprayScratch)
        if (scratch->getPosition() == parked) NUVImage::applyAlpha(scratch, 0);

    b.swelling = BoardPiece::addAtCanvas(legStill, "Ice_Injury.png", first.swelling, kBoardZ,
                                         {.scale = PieceLook::mean(), .flipX = true});
    // closeStitching later copies the close-up cut's horizontal scale and rotation onto this
    // sprite, so it ends as narrow and as turned as the stitched one.
    b.smallCut = BoardPiece::addAtCanvas(legStill, "Cut.png", {296, 441}, kBoardZ);
    addGermAndCutPieces();
}

// These pieces hang on legLayer, not on legStill like the cut itself. Threads and bloods start
// hidden and are shown together by closeStitching.
void Limbwick_Phase1::addGermAndCutPieces() {
    Node* leg = legLayer;
    B& b = board;
    for (int k = 1; k <= 3; ++k) {
        // asset-range: "Germ%d.png" 1-3
        NUVString* germ = NUVString::stringWithFormat("Germ%d.png", k);
        b.smallGerm[k] =
            BoardPiece::addAtCanvas(leg, germ->fetchstring().c_str(), kGerms[k - 1], kBoardZ);
        // The blast keeps its last frame, a faint remnant, over the live germ from the start.
        b.germBlast[k] = BoardPiece::addAtCanvas(leg, "gems_blast_5.png", kGerms[k - 1], kBoardZ);
    }
    for (int k = 1; k <= 3; ++k) {
        SmallGerms::rock(b.smallGerm[k], k);
        b.smallGermHome[k] = b.smallGerm[k]->getPosition();
    }

    b.dirtMask = BoardPiece::addAtCanvas(leg, "SmallLeg_Dirty_Mask.png", {257, 487}, kBoardZ);
    b.cutBlood[1] =
        BoardPiece::addAtCanvas(leg, "Blood1.png", kBlood[0], kBoardZ, {.hidden = true});
    b.cutBlood[2] =
        BoardPiece::addAtCanvas(leg, "Blood2.png", kBlood[1], kBoardZ, {.hidden = true});
    for (int i = 1; i <= 9; ++i) {
        // asset-range: "Thread%d.png" 1-9
        NUVString* thread = NUVString::stringWithFormat("Thread%d.png", i);
        b.smallThread[i] = BoardPiece::addAtCanvas(leg, thread->fetchstring().c_str(),
                                                   kThreads[i - 1], kBoardZ, {.hidden = true});
        // Placed with the drops below.
        b.threadBox[i] = BoardPiece::add(leg, "Spray_Intersect.png", {}, kBoardZ, {.hidden = true});
    }
    // Stands at the same canvas point as smallCut, so showing it is enough to cover the cut.
    // bandAidPieces hands both to the exchange as pair 0.
    b.cutBandAid =
        BoardPiece::addAtCanvas(leg, "Bandages1_Thumb.png", {296, 441}, kBoardZ,
                                {.scale = PieceLook::axes(1.25f), .rotation = 20, .hidden = true});
}

// Must follow addLegPieces, because the second half reads the threads' positions and moves the
// boxes that were created there without a place.
void Limbwick_Phase1::addWaterDrops() {
    Shower::addDrops(board, legLayer);
    // Each thread's hit box just below its thread.
    for (int k = 1; k <= 9; ++k)
        board.threadBox[k]->setPosition(
            offset(board.smallThread[k]->getPosition(), kThreadBoxOffset));
}

// Separate from creating the drops, and needs them to exist: addWaterDrops has to run first.
void Limbwick_Phase1::Set_Water_Drop() {
    Shower::placeDrops(board, kDrops);
}

// Creates each bump and thorn at a far place, then moves them to the drawn layout. It reads
// layoutVariant directly, so placeLayout has no thorns to move.
void Limbwick_Phase1::forkCreate() {
    for (int k = 0; k < 3; ++k) {
        const PieceLook look{.scale = PieceLook::mean(), .anchor = {0.6f, 0}};
        board.thornSkin[k] = BoardPiece::add(legLayer, "playarea_fork_skin.png",
                                             ToolMotion::kFarDesign, B::kThornZ, look);
        board.thorn[k] = BoardPiece::add(legLayer, "playarea_fork.png", ToolMotion::kFarDesign,
                                         B::kThornZ, look);
    }
    const Layout& layout = kLayouts[board.layoutVariant - 1];
    // The bumps move first, since each thorn's place is worked out from its bump's new position.
    for (int k = 0; k < 3; ++k) board.thornSkin[k]->setPosition(design(layout.skin[k]));
    for (int k = 0; k < 3; ++k)
        board.thorn[k]->setPosition(offset(board.thornSkin[k]->getPosition(), kThornOnSkin));
}

void Limbwick_Phase1::forkRotate(float) {
    // One in five seconds for each thorn, and two in five with no wiggle at all.
    const std::uint32_t k = stagekit::arc4random() % 5;
    // Draws 3 and 4 match no thorn and end the tick here.
    if (k > 2) return;
    const int thorn = static_cast<int>(k);
    // A thorn that is out or held stays still. The tick is spent, with no second draw, so the
    // others do not wiggle more often as thorns come out.
    if (board.thornState[thorn] == ThornState::kOut || board.thornHeld[thorn]) return;
    board.thorn[thorn]->runAction(BoardMotion::wiggle());
}

void Limbwick_Phase1::placeLayout() {
    // addLegPieces has already built the first layout, so there is nothing to move.
    if (board.layoutVariant == 1) return;
    const Layout& layout = kLayouts[board.layoutVariant - 1];
    B& b = board;
    b.fingerInjury->setPosition(design(layout.finger));
    // Undoes the first layout before applying this one: every scratch is parked and made opaque
    // again, because those unused in the first layout were left transparent. For variant 2,
    // scratch 2 thus becomes visible, while scratch 1 is hidden by the loop further down.
    for (Sprite* scratch : b.sprayScratch) {
        ToolMotion::park(scratch);
        NUVImage::applyAlpha(scratch, 255);
    }
    ToolMotion::park(b.sprayScratch[layout.scratchA], layout.scratchAAt);
    ToolMotion::park(b.sprayScratch[layout.scratchB], layout.scratchBAt);
    const Vec2 parked = design(ToolMotion::kParked);
    for (Sprite* scratch : b.sprayScratch)
        if (scratch->getPosition() == parked) NUVImage::applyAlpha(scratch, 0);
    // Each spot is worked out again from its moved wound; otherwise it would stay beside the first
    // layout's place. In variant 2, wound 1 goes to (364, 686) and its spot to (464, 586).
    for (int k = 1; k <= 3; ++k) {
        b.injectionWound[k]->setPosition(design(layout.wound[k - 1]));
        b.injectionSpot[k]->setPosition(
            offset(b.injectionWound[k]->getPosition(), kInjectionSpotOffset));
    }
    b.swelling->setPosition(design(layout.swelling));
}

void Limbwick_Phase1::addInjectionHints() {
    for (int k = 1; k <= 3; ++k) {
        board.injectionHint[k] =
            BoardPiece::addAtCanvas(legLayer, "Injection_Hint.png", {200, 200}, B::kHintZ,
                                    {.rotation = -45, .anchor = {0.5f, 1}, .hidden = true});
        // Replaces the provisional (200, 200). The position is copied as it stands from a child of
        // legStill to a child of legLayer, so the match relies on both using the same coordinates.
        board.injectionHint[k]->setPosition(board.injectionWound[k]->getPosition());
    }
}

void Limbwick_Phase1::addHeldTools() {
    // Fills the board's tool fields from the rows, with the scene and the leg layer both passed as
    // possible parents.
    buildHeldToolList<Phase1Board>(kHeld, board, this, legLayer);
}

// --- the leg layer ------------------------------------------------------------------------------

void Limbwick_Phase1::START_LEG_MOVEMENT() {
    // Stopping first keeps a repeated call from adding a second sway to one still running. It also
    // happens when a thorn is out, so the early return leaves the leg at rest.
    STOP_LEG_MOVEMENT();
    // A pulled thorn is still in the plucker: the leg keeps still until it is dropped.
    if (board.pullState == PullState::kThornOut) return;
    // Reached only when no pulled thorn is in the plucker; whatever other pull state was set is
    // dropped before the sway starts.
    board.pullState = PullState::kIdle;
    LegMotion::sway(legLayer);
}
