// The second treatment scene's tools: the tool table, the tray buttons' pick-ups (each one row of
// the table, run by TreatmentScene::pickUpTool), each tool's own pick-up steps and hints, and the
// close and open animations that hide and show the buttons around a use.

#include "phase2/Limbwick_Phase2.hpp"

#include "kit/NUVButtonImage.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/Shower.hpp"
#include "treatment/SprayPuff.hpp"
#include "treatment/ToolCycle.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/Vacuum.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {

// The tube's slot height (its x follows its button from page to page: tubeHomeX).
constexpr float kTubeHomeY = 50;
// Where the spray's mist waits while the spray pops up.
constexpr Vec2 kSprayParticleAt{597, 188};

// The hint's offsets from its targets (canvas).
constexpr Vec2 kFingerHint{75, 0};
constexpr Vec2 kSwellingHint{80, 0};
constexpr Vec2 kHairHint{100, 20};
constexpr Vec2 kCreamHint{100, 0};
constexpr Vec2 kStainHint{150, 0};
constexpr Vec2 kDirtHint{220, 200};
constexpr Vec2 kCutHint{70, 0};
constexpr Vec2 kGermHint{50, -5};
constexpr Vec2 kPusHint{60, -20};
constexpr Vec2 kPlasterHint{130, 0};
// The shower and the vacuum sweep the hint down the leg and back; the knife's bobs up and
// down over the pus.
constexpr HintBob kSweep = HintBob::sweep(500);
constexpr HintBob kPusBob{{0, 40}, 0.5f, {0, -40}, 0.5f};

// The tube glides home turned on its side.
constexpr float kTubeHomeTurn = -100;

} // namespace

// The tray's tools and the roll in Reset_Flag's order (the designer's knife goes back between
// the scissors and the tube). Slots are where each held tool comes in and goes back to (canvas).
namespace {
using P2 = Limbwick_Phase2;
using T = Phase2Tools;
using B = Phase2Board;
// The pop of the tools held by their middle (the rest pop by the two axes).
constexpr PopScale kPopMean = PopScale::Mean;
} // namespace

const Limbwick_Phase2::Tool Limbwick_Phase2::kTools[] = {
    {.button = Ice,
     .held = &T::iceHeld,
     .done = &T::iceDone,
     .sprite = &B::heldIce,
     .slot = {100, 50},
     .pop = kPopMean,
     .first = &P2::Ice_PickUp,
     .close = &P2::Ice_Close_Animation,
     .open = &P2::Ice_Open_Animation,
     .putBack = &P2::Ice_PutBack},
    {.button = Scissors,
     .held = &T::scissorsHeld,
     .done = &T::scissorsDone,
     .sprite = &B::heldScissors,
     .slot = {250, 80},
     .pop = kPopMean,
     .first = &P2::Sisscer_PickUp,
     .beforePress = &P2::Sisscer_Hint_Action,
     .close = &P2::Sisscer_Close_Animation,
     .open = &P2::Sisscer_Open_Animation,
     .putBack = &P2::Sisscer_PutBack},
    // The designer's knife has no button here: the put-back asks the designer at this place.
    {.putBack = &P2::PlasterKnife_PutBack},
    // The tube plays its press first and leaves its button's actions alone.
    {.button = Tube,
     .held = &T::tubeHeld,
     .sprite = &B::heldTube,
     .slot = {0, kTubeHomeY},
     .slotX = &P2::tubeHomeX,
     .pop = kPopMean,
     .gate = &P2::Tube_Ready,
     .first = &P2::Tube_PickUp,
     .close = &P2::Tube_Close_Animation,
     .open = &P2::Tube_Open_Animation,
     .putBack = &P2::Tube_PutBack,
     .press = ToolPress::First,
     .stopsButton = false,
     .homeTurn = kTubeHomeTurn},
    // The spray's timer runs its delays on its button: the button is stopped (cancelling a
    // puff still pending from an earlier hold) before the first puff.
    {.button = Spray,
     .held = &T::sprayHeld,
     .done = &T::sprayDone,
     .sprite = &B::heldSpray,
     .slot = {525, 80},
     .voice = "sprayVocal.m4a",
     .first = &P2::Spray_PickUp,
     .beforePress = &P2::Spray_FirstPuff,
     .last = &P2::Spray_Lifted,
     .close = &P2::Spray_Close_Animation,
     .open = &P2::Spray_Open_Animation,
     .putBack = &P2::Spray_PutBack},
    {.button = Cotton,
     .held = &T::cottonHeld,
     .done = &T::cottonDone,
     .sprite = &B::heldCotton,
     .slot = {675, 50},
     .pop = kPopMean,
     .first = &P2::Cotton_PickUp,
     .last = &P2::Cotton_Lifted,
     .close = &P2::Cotton_Close_Animation,
     .open = &P2::Cotton_Open_Animation,
     .putBack = &P2::Cotton_PutBack,
     .returnsItself = true},
    {.button = Shower,
     .held = &T::showerHeld,
     .done = &T::showerDone,
     .sprite = &B::heldShower,
     .slot = {100, 80},
     .hint = {&B::dirtMask, kDirtHint, kSweep},
     .first = &P2::Shower_PickUp,
     .beforePress = &P2::Shower_DryDrops,
     .last = &P2::Shower_Lifted,
     .close = &P2::Shower_Close_Animation,
     .open = &P2::Shower_Open_Animation,
     .putBack = &P2::Shower_PutBack},
    // The vacuum's open animation follows its nozzle home, not the vacuum itself.
    {.button = Vacuum,
     .held = &T::vacuumHeld,
     .done = &T::vacuumDone,
     .sprite = &B::heldVacuum,
     .slot = {250, 80},
     .hint = {&B::dirtMask, kDirtHint, kSweep},
     .first = &P2::Vaccum_PickUp,
     .last = &P2::Vaccum_Lifted,
     .close = &P2::Vaccum_Close_Animation,
     .open = &P2::Vaccum_Open_Animation,
     .putBack = &P2::Vaccum_PutBack,
     .returnsItself = true},
    {.button = Bandage,
     .held = &T::bandAidHeld,
     .sprite = &B::heldBandAid,
     .slot = {400, 75},
     .pop = kPopMean,
     .voice = "bandageVocal.m4a",
     .first = &P2::Bandages_PickUp,
     .close = &P2::Bandages_Close_Animation,
     .open = &P2::Bandages_Open_Animation},
    // The syringe's own hint is its injection pointer; the board's hint stays as it is.
    {.button = Injection,
     .held = &T::injectionHeld,
     .done = &T::injectionDone,
     .sprite = &B::heldSyringe,
     .slot = {525, 80},
     .first = &P2::Injection_PickUp,
     .close = &P2::Injection_Close_Animation,
     .open = &P2::Injection_Open_Animation,
     .putBack = &P2::Injection_PutBack,
     .keepsHint = true},
    {.button = GermKiller,
     .held = &T::germKillerHeld,
     .done = &T::germKillerDone,
     .sprite = &B::heldGermKiller,
     .slot = {650, 80},
     .first = &P2::GermKiller_PickUp,
     .beforePress = &P2::GermKiller_Hint,
     .close = &P2::GermKiller_Close_Animation,
     .open = &P2::GermKiller_Open_Animation,
     .putBack = &P2::GermKiller_PutBack},
    // The tray's plucker button holds the knife.
    {.button = Knife,
     .held = &T::knifeHeld,
     .done = &T::knifeDone,
     .sprite = &B::heldKnife,
     .slot = {100, 50},
     .hint = {&B::pus, kPusHint, kPusBob},
     .first = &P2::Plucker_PickUp,
     .close = &P2::Plucker_Close_Animation,
     .open = &P2::Plucker_Open_Animation,
     .putBack = &P2::Plucker_PutBack},
    // The belt's hint shows at every pick-up: its gate lets it be picked only while undone.
    {.button = Belt,
     .held = &T::beltHeld,
     .sprite = &B::heldBelt,
     .slot = {400, 50},
     .pop = kPopMean,
     .hint = {&B::thumbPlaster, kPlasterHint},
     .gate = &P2::Belt_Ready,
     .first = &P2::Belt_PickUp,
     .close = &P2::Belt_Close_Animation,
     .open = &P2::Belt_Open_Animation},
    // The roll is picked from the board (Roll_Began) and goes back by itself.
    {.held = &T::rollHeld,
     .sprite = &B::plasterRoll,
     .putBack = &P2::Roll_PutBack,
     .returnsItself = true},
};

std::span<const Limbwick_Phase2::Tool> Limbwick_Phase2::toolTable() {
    return kTools;
}

void Limbwick_Phase2::pickUp(int button) {
    pickUpTool(toolTable(), button, tools, board);
}

void Limbwick_Phase2::face(void (PatientRig::*expression)()) {
    if (PatientRig* rig = patientRig()) (rig->*expression)();
}

bool Limbwick_Phase2::Tube_Ready() const {
    // On the thumb the tube waits until the knife has opened it.
    return toolPage != 3 || tools.knifeDone;
}

bool Limbwick_Phase2::Belt_Ready() const {
    return !tools.beltDone && tools.thumbCreamed && tools.stitchesPlaced;
}

// --- the pick-ups -----------------------------------------------------------------------------

void Limbwick_Phase2::BTN_SisscerAction(Object*) {
    pickUp(Scissors);
}

// --- each tool's own pick-up steps ------------------------------------------------------------

void Limbwick_Phase2::Ice_PickUp() {
    face(&PatientRig::HappyExpression);
    // The flags only: a loop still sounding from the last hold was stopped at its put-back.
    tools.fingerLoopsOn = 0;
    tools.iceLoopsOn = 0;
    if (tools.iceDone) return;
    if (NUVImage::fetchAlpha(board.redFinger) > 0)
        ToolMotion::showHint(board.hintIndicator, board.redFinger->getPosition(), kFingerHint);
    else if (NUVImage::fetchAlpha(board.swelling) > 0)
        ToolMotion::showHint(board.hintIndicator, board.swelling->getPosition(), kSwellingHint);
}

void Limbwick_Phase2::Sisscer_PickUp() {
    LegMotion::still(legLayer);
}

void Limbwick_Phase2::Tube_PickUp() {
    tubeHint();
    LegMotion::still(legLayer);
    board.heldTube->setRotation(0);
}

void Limbwick_Phase2::tubeHint() {
    if (!tools.legMarksDone) {
        for (int k = 3; k >= 1; --k) {
            if (tools.creamMarkDone[k]) continue;
            ToolMotion::showHint(board.hintIndicator, board.creamMark[k]->getPosition(),
                                 kCreamHint);
            return;
        }
        return;
    }
    if (toolPage == 3 && !tools.thumbCreamed && tools.knifeDone)
        ToolMotion::showHint(board.hintIndicator, board.stitchesOnThumb->getPosition(), kCreamHint);
}

void Limbwick_Phase2::Spray_PickUp() {
    tools.sprayPuffDue = 1;
}

void Limbwick_Phase2::Spray_FirstPuff() {
    Spray_Effect();
    face(&PatientRig::HappyExpression);
    Spray_Hint();
}

void Limbwick_Phase2::Spray_Lifted() {
    ToolMotion::park(board.sprayParticle, kSprayParticleAt);
}

void Limbwick_Phase2::Cotton_PickUp() {
    face(&PatientRig::HappyExpression);
    tools.cottonLoopOn = 0;
    tools.cottonGiggled = 0;
    if (tools.cottonDone) return;
    board.hintIndicator->setVisible(true);
    if (NUVImage::fetchAlpha(board.cottonStain) > 0)
        ToolMotion::showHint(board.hintIndicator, board.cottonStain->getPosition(), kStainHint);
}

void Limbwick_Phase2::Cotton_Lifted() {
    // The red overlay comes in clean with the cotton.
    NUVImage::applyAlpha(board.cottonRed, 0);
    ToolMotion::pickUp(board.cottonRed, tool_cycle::rowOf(toolTable(), Cotton).slot,
                       {canvas::s, canvas::s});
}

void Limbwick_Phase2::Shower_PickUp() {
    face(&PatientRig::NormalExpression);
    face(&PatientRig::HappyExpression);
    NUVSound::playEffect("ooohhh wow.m4a");
    NUVSound::playEffect("Shower.m4a", true);
}

void Limbwick_Phase2::Shower_DryDrops() {
    Set_Water_Drop();
    Shower::dryHiddenDrops(board);
}

void Limbwick_Phase2::Shower_Lifted() {
    board.showerSpray->setVisible(true);
    ToolMotion::park(board.showerSpray, Shower::kSprayRest);
}

void Limbwick_Phase2::Vaccum_PickUp() {
    NUVSound::playEffect("Vaccume.m4a", true);
    LegMotion::still(legLayer);
    NUVSound::playEffect("oohhh man.m4a");
    face(&PatientRig::ConfusedExpression);
    tools.vacuumCount = Vacuum::countShown(board);
}

void Limbwick_Phase2::Vaccum_Lifted() {
    board.vacuumNozzle->setVisible(false);
    ToolMotion::park(board.vacuumNozzle, Vacuum::kNozzleRest);
}

void Limbwick_Phase2::Bandages_PickUp() {
    // The cut nearest the top first; none left: no hint.
    for (int k = 2; k >= 0; --k) {
        if (!board.bandageCut[k]->isVisible()) continue;
        ToolMotion::showHint(board.hintIndicator, board.bandageCut[k]->getPosition(), kCutHint);
        break;
    }
}

void Limbwick_Phase2::Injection_PickUp() {
    LegMotion::still(legLayer);
    tools.syringeDocked = 0;
    if (tools.syringeUsed) return;
    board.injectionHint->setVisible(true);
    NUVSound::playEffect("go gently.m4a");
}

void Limbwick_Phase2::GermKiller_PickUp() {
    face(&PatientRig::sadExpression);
    tools.germRemoverId = NUVSound::playEffect("germ remover.m4a", true);
}

void Limbwick_Phase2::GermKiller_Hint() {
    if (tools.germKillerDone) return;
    NUVSound::playEffect("think germs inside.m4a");
    board.hintIndicator->setVisible(true);
    const int alive = !tools.germKilled[1] ? 1 : (!tools.germKilled[3] ? 3 : 0);
    if (alive)
        ToolMotion::showHint(board.hintIndicator, board.smallGerm[alive]->getPosition(), kGermHint);
}

void Limbwick_Phase2::Plucker_PickUp() {
    board.knifeSoundGate = 0;
    NUVTimer::NUVUnscheduleAllSelectors(this);
    face(&PatientRig::NormalExpression);
}

void Limbwick_Phase2::Belt_PickUp() {
    NUVSound::playEffect("bandageVocal.m4a");
    NUVTimer::NUVUnscheduleAllSelectors(this);
    face(&PatientRig::NormalExpression);
}

void Limbwick_Phase2::Sisscer_Hint_Action() {
    if (tools.scissorsDone) return;
    for (int k = 4; k >= 1; --k) {
        if (!board.nailHair[k]->isVisible()) continue;
        ToolMotion::showHint(board.hintIndicator, board.nailHair[k]->getPosition(), kHairHint);
        return;
    }
}

void Limbwick_Phase2::Spray_Hint() {
    SprayPuff::hint(board.hintIndicator, board.sprayScratch.values);
}

// --- the tray buttons' hide and show ----------------------------------------------------------

void Limbwick_Phase2::Ice_Close_Animation() {
    hideToolButton(Ice);
}
void Limbwick_Phase2::Sisscer_Close_Animation() {
    hideToolButton(Scissors);
}
void Limbwick_Phase2::Tube_Close_Animation() {
    hideToolButton(Tube);
}
void Limbwick_Phase2::Spray_Close_Animation() {
    hideToolButton(Spray);
}
void Limbwick_Phase2::Cotton_Close_Animation() {
    hideToolButton(Cotton);
}
void Limbwick_Phase2::Shower_Close_Animation() {
    hideToolButton(Shower);
}
void Limbwick_Phase2::Vaccum_Close_Animation() {
    // The vacuum's reach covers its neighbours: the plate and their buttons show as pictures.
    coverTray({Vacuum, Shower, Bandage}, {board.bandageButtonCopy});
}
void Limbwick_Phase2::Bandages_Close_Animation() {
    hideToolButton(Bandage);
}
void Limbwick_Phase2::Injection_Close_Animation() {
    hideToolButton(Injection);
}
void Limbwick_Phase2::GermKiller_Close_Animation() {
    hideToolButton(GermKiller);
}
void Limbwick_Phase2::Plucker_Close_Animation() {
    hideToolButton(Knife);
}
void Limbwick_Phase2::Belt_Close_Animation() {
    hideToolButton(Belt);
}

void Limbwick_Phase2::Ice_Open_Animation() {
    returnToolButton(Ice);
}
void Limbwick_Phase2::Sisscer_Open_Animation() {
    returnToolButton(Scissors);
}
void Limbwick_Phase2::Tube_Open_Animation() {
    returnToolButton(Tube);
}
void Limbwick_Phase2::Spray_Open_Animation() {
    returnToolButton(Spray);
}
void Limbwick_Phase2::Cotton_Open_Animation() {
    // The cotton comes back without the chime.
    showToolButton(Cotton);
    BTN_ENABLE();
}
void Limbwick_Phase2::Shower_Open_Animation() {
    returnToolButton(Shower);
    face(&PatientRig::NormalExpression);
}
void Limbwick_Phase2::Vaccum_Open_Animation() {
    uncoverTray({Vacuum, Bandage, Shower}, {board.bandageButtonCopy});
    BTN_ENABLE();
    face(&PatientRig::NormalExpression);
    LegMotion::still(legLayer);
    LegMotion::sway(legLayer);
    NUVSound::playEffect("palce back all tools sound.m4a");
}
void Limbwick_Phase2::Bandages_Open_Animation() {
    showToolButton(Bandage);
    // While a cut waits for the picker's choice the exchange keeps the frame frozen.
    if (!bandAid.anyPending()) BTN_ENABLE();
    NUVSound::playEffect("palce back all tools sound.m4a");
}
void Limbwick_Phase2::Injection_Open_Animation() {
    if (tools.injectionDone) {
        const ItemMenu& button = tray.at(Injection).button;
        NUVButtonImage::changeNormalImage(button.item, "BTN_Injection.png");
        NUVButtonImage::changeSelectedImage(button.item, "BTN_Injection.png");
        face(&PatientRig::NormalExpression);
    }
    returnToolButton(Injection);
}
void Limbwick_Phase2::GermKiller_Open_Animation() {
    returnToolButton(GermKiller);
}
void Limbwick_Phase2::Plucker_Open_Animation() {
    returnToolButton(Knife);
}
void Limbwick_Phase2::Belt_Open_Animation() {
    showToolButton(Belt);
    if (!designerOpen()) BTN_ENABLE();
    face(&PatientRig::NormalExpression);
    NUVSound::playEffect("palce back all tools sound.m4a");
}
