#include "phase1/Limbwick_Phase1.hpp"

#include "common/SceneNavigation.hpp"
#include "common/demoClass.hpp"
#include "treatment/DoneFlags.hpp"
#include "treatment/StateCodes.hpp"

#include "stagekit/core/Scene.hpp"

#include <array>

using namespace stagekit;

namespace {

using Row = TrayRow<Limbwick_Phase1>;
using P1 = Limbwick_Phase1;
using namespace tray_scale;

// The tray, in creation (and draw) order; the enum Limbwick_Phase1::Button follows it.
// Needle, cotton and scissors start dim: BTN_ENABLE lights them once their tasks may begin.
const Row kTray[] = {
    {"BTN_Plucker.png", {1, 90, 80}, axes(1), 255, &P1::BTN_PluckerAction},
    {"BTN_Shower.png", {1, 210, 80}, axes(1), 255, &P1::BTN_ShowerAction},
    {"BTN_Vaccume.png", {1, 330, 80}, axes(0.9f), 255, &P1::BTN_VaccumAction},
    {"BTN_Injection.png", {1, 490, 85}, mean(0.9f), 255, &P1::BTN_InjectionAction},
    {"BTN_FootStone.png", {1, 600, 60}, mean(0.9f), 255, &P1::BTN_StoneAction},
    {"BTN_Ice.png", {2, 115, 50}, mean(0.9f), 255, &P1::BTN_IceAction},
    {"BTN_Spray.png", {2, 220, 80}, mean(0.9f), 255, &P1::BTN_SprayAction},
    {"BTN_GermKiller.png", {2, 360, 80}, mean(0.9f), 255, &P1::BTN_GermKillerAction},
    {"BTN_Needle.png", {2, 510, 65}, mean(0.9f), 100, &P1::BTN_NeedleAction},
    {"BTN_Cotton.png", {2, 650, 50}, mean(0.9f), 100, &P1::BTN_CottonAction},
    {"BTN_Bandaid.png", {3, 200, 75}, mean(1), 255, &P1::BTN_BandageAction},
    {"BTN_Sisscer.png", {3, 525, 80}, mean(1), 100, &P1::BTN_SisscerAction},
};

// The tools each page's gate waits for.
using DoneFlag = Phase1Tools::Flag Phase1Tools::*;
constexpr std::array<DoneFlag, 5> kPage1Done = {
    &Phase1Tools::pluckerDone, &Phase1Tools::showerDone, &Phase1Tools::vacuumDone,
    &Phase1Tools::injectionDone, &Phase1Tools::stoneDone};
constexpr std::array<DoneFlag, 5> kPage2Done = {&Phase1Tools::iceDone, &Phase1Tools::sprayDone,
                                                &Phase1Tools::germKillerDone,
                                                &Phase1Tools::needleDone, &Phase1Tools::cottonDone};

// The first scene's frame starts frozen (the tray rises in its first second) and keeps the
// arrows disabled while frozen; Next leads to the second treatment scene.
constexpr FrameRules kRules{.arrowsDisabledWhileFrozen = true,
                            .moodBeforeShowing = false,
                            .nextShownAtStart = false,
                            .next = scene_names::kSecondTreatment};

// One band-aid on one cut: the clock's ticking is started by the first call and stopped by
// every later one; the band-aid comes off leaving the cut clean (its own picture, a little to
// the right, where the sparkle plays); the girl looks sad first of all as it comes off and
// the neutral face waits for the free frame; she says she likes it once the clock is under
// way; the clock shows as it is (it waits only once).
constexpr BandAidRules kBandAidRules{.neutralMood = BandAidRules::Moment::AtRemoval,
                                     .likeIt = BandAidRules::LikeIt::AfterClock,
                                     .sadAtRemoval = BandAidRules::Sad::First,
                                     .treatedPicture = "Clean.png",
                                     .hideTreated = false,
                                     .treatedShiftX = 10,
                                     .clockToggles = false,
                                     .clockRescaled = false};

} // namespace

Limbwick_Phase1::Limbwick_Phase1() : TreatmentScene(kRules, board, kBandAidRules, Bandage) {}

bool Limbwick_Phase1::Scene_Setup() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    moodState = MoodState::kNone;
    popupOpen = 0;
    storeWindowSize();
    addBackground();
    addMenuButton();
    // The girl's body and face layers come before the leg layer and the Next button; she is
    // filled in only after the Next button's pulse has drawn its two pauses.
    addPatientLayers(2);
    addLegLayer();
    addNextButton();
    setUpPatient(
        PatientRigSettings::forScene(PatientScene::Phase1, [this] { return laughAllowed(); }));
    Injury_Create();
    registerBridgeExit();
    demoClass::NUVPromotion_ShowHomeScreenPopup(false);
    return true;
}

void Limbwick_Phase1::addToolTray() {
    addTray<Limbwick_Phase1>(kTray);
    Button_Action_Move();
}

bool Limbwick_Phase1::laughAllowed() const {
    return tools.injectionDone && !tools.germKillerHeld && !tools.iceHeld && !tools.cottonHeld &&
           !tools.sprayHeld;
}

// --- the frame's hooks ------------------------------------------------------------------------

bool Limbwick_Phase1::pageGateMet(int page) const {
    if (page == 1) return allSet(tools, kPage1Done);
    if (page == 2) return allSet(tools, kPage2Done);
    return false;
}

void Limbwick_Phase1::lightTrayButtons() {
    if (tools.iceDone && tools.sprayDone && tools.germKillerDone) tray.light(Needle);
    if (tools.needleDone) tray.light(Cotton);
    if (tools.bandAidApplied) tray.light(Scissors);
}

bool Limbwick_Phase1::toolInFinger() const {
    const Phase1Tools& t = tools;
    return t.pluckerHeld || t.showerHeld || t.vacuumHeld || t.injectionHeld || t.stoneHeld ||
           t.iceHeld || t.sprayHeld || t.germKillerHeld || t.needleHeld || t.cottonHeld ||
           t.bandAidHeld || t.scissorsHeld;
}

bool Limbwick_Phase1::toolWaiting() const {
    // A carried or gripped thorn, a docked syringe: the next touch goes on with them.
    const Phase1Tools& t = tools;
    if (t.thornCarried || t.syringeDocked) return true;
    for (unsigned char held : board.thornHeld)
        if (held) return true;
    return false;
}

bool Limbwick_Phase1::closeUpOpen() const {
    // The band-aid's flow keeps the frame frozen from the drop on the cut to its own
    // BTN_ENABLE, picker or not.
    return TreatmentScene::closeUpOpen() || tools.bandAidPlaced || closeUp.stitchingOpen ||
           bandAid.running();
}
