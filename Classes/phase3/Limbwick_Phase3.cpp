#include "phase3/Limbwick_Phase3.hpp"

#include "common/SceneNavigation.hpp"
#include "common/demoClass.hpp"
#include "treatment/BandAidGlobalView.hpp"
#include "treatment/DoneFlags.hpp"
#include "treatment/StateCodes.hpp"

#include <array>

using namespace stagekit;

namespace {

using Row = TrayRow<Limbwick_Phase3>;
using P3 = Limbwick_Phase3;
using namespace tray_scale;
constexpr TraySlot kNone{};
constexpr TrayStart kInPlace = TrayStart::AtSlot;

// The tray, in creation (and draw) order; the enum Limbwick_Phase3::Button follows it. Page 1
// is built at its slots (the scene starts free); the tube and the belt start dim.
const Row kTray[] = {
    {"BTN_Shower.png", {1, 100, 80}, axes(0.9f), 255, &P3::BTN_ShowerAction, kNone, kInPlace},
    {"BTN_Vaccume.png", {1, 250, 80}, axes(0.9f), 255, &P3::BTN_VaccumAction, kNone, kInPlace},
    {"BTN_Injection2.png",
     {1, 400, 90},
     mean(0.9f),
     255,
     &P3::BTN_InjectionAction,
     kNone,
     kInPlace},
    {"BTN_GermKiller.png",
     {1, 550, 80},
     mean(0.9f),
     255,
     &P3::BTN_GermKillerAction,
     kNone,
     kInPlace},
    {"BTN_Knife.png", {1, 675, 80}, axes(0.9f), 255, &P3::BTN_CutterAction, kNone, kInPlace},
    {"BTN_Plucker.png", {2, 110, 80}, axes(0.9f), 255, &P3::BTN_PluckerAction},
    {"BTN_Ice.png", {2, 200, 50}, mean(0.9f), 255, &P3::BTN_IceAction},
    {"BTN_Spray.png", {2, 350, 80}, axes(0.9f), 255, &P3::BTN_SprayAction},
    {"BTN_Bandaid.png", {2, 500, 75}, mean(0.9f), 255, &P3::BTN_BandageAction},
    {"BTN_Cotton.png", {2, 650, 50}, mean(0.9f), 255, &P3::BTN_CottonAction},
    {"BTN_Xray.png", {3, 200, 70}, mean(0.9f), 255, &P3::BTN_XrayAction},
    {"BTN_Tube.png", {3, 425, 80}, axes(0.9f), 100, &P3::BTN_TubeAction},
    {"BTN_Belt.png", {3, 625, 70}, axes(0.9f), 100, &P3::BTN_BeltAction},
};

// The tools each page's gate waits for (page 2 also waits for the cut to be hidden).
using DoneFlag = Phase3Tools::Flag Phase3Tools::*;
constexpr std::array<DoneFlag, 5> kPage1Done = {
    &Phase3Tools::showerDone, &Phase3Tools::vacuumDone, &Phase3Tools::injectionDone,
    &Phase3Tools::germKillerDone, &Phase3Tools::knifeDone};
constexpr std::array<DoneFlag, 4> kPage2Done = {&Phase3Tools::pluckerDone, &Phase3Tools::iceDone,
                                                &Phase3Tools::sprayDone, &Phase3Tools::cottonDone};

// The third scene starts free: the Next button is there from the first frame; its unfreeze
// settles the pending mood before it shows the heads-up row again. Next leads to the salon.
constexpr FrameRules kRules{.arrowsDisabledWhileFrozen = true,
                            .moodBeforeShowing = true,
                            .nextShownAtStart = true,
                            .next = scene_names::kSalon};

// One band-aid on one cut: the clock's ticking is started by the first call and stopped by
// every later one; the neutral face is pending from the choice on; the girl does not look sad
// as it comes off; the cut is hidden where it is (its burst plays there). The rest is the
// flow's default.
constexpr BandAidRules kBandAidRules{.neutralMood = BandAidRules::Moment::AtChoice,
                                     .sadAtRemoval = BandAidRules::Sad::Never,
                                     .treatedShiftX = 0,
                                     .clockToggles = false,
                                     .clockRescaled = false};

} // namespace

// The x-ray plate is dragged from beside the tray onto the thumb; its bone pictures are this
// scene's. The thumb plaster's designer is made with the board; its own board waits for the
// first tap on the plaster.
Limbwick_Phase3::Limbwick_Phase3()
    : CastScene(kRules, board, kBandAidRules, Bandage,
                XrayRules::draggedPlate("Phase3_Finger1_Xray.png", "Phase3_Full_Xray.png")) {}

bool Limbwick_Phase3::Scene_Setup() {
    setTouchEnabled(true);
    moodState = MoodState::kNone;
    popupOpen = 0;
    storeWindowSize();
    toolPage = 1;
    setKeypadEnabled(true);
    addCastRoom(PatientScene::Phase3);
    Injury_Create();
    registerBridgeExit();
    demoClass::NUVPromotion_ShowHomeScreenPopup(false);
    return true;
}

void Limbwick_Phase3::addToolTray() {
    addTray<Limbwick_Phase3>(kTray);
}

bool Limbwick_Phase3::laughAllowed() const {
    return tools.injectionDone && !tools.germKillerHeld;
}

// --- the frame's hooks ------------------------------------------------------------------------

bool Limbwick_Phase3::pageGateMet(int page) const {
    if (page == 1) return allSet(tools, kPage1Done);
    if (page == 2) return allSet(tools, kPage2Done) && board.cutHidden();
    return false;
}

void Limbwick_Phase3::lightTrayButtons() {
    // The belt lights when the stitches are placed, not here.
    if (xray.xrayDone()) tray.light(Tube);
}

void Limbwick_Phase3::settleMood() {
    if (moodState != MoodState::kNeutralAndSway) {
        TreatmentScene::settleMood();
        return;
    }
    moodState = MoodState::kNone;
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
    START_LEG_MOVEMENT();
}

bool Limbwick_Phase3::toolInFinger() const {
    // The x-ray plate being dragged, a grabbed big germ (also once it popped, until its
    // release sends it to the dish) and the stitches follow the finger as the tray's tools do.
    const Phase3Tools& t = tools;
    const bool germInFinger = t.germHeld || (t.germPopped && t.germFlightDue);
    return t.showerHeld || t.vacuumHeld || t.injectionHeld || t.germKillerHeld || t.knifeHeld ||
           t.pluckerHeld || t.iceHeld || t.sprayHeld || t.bandAidHeld || t.cottonHeld ||
           xray.xrayHeld() || t.tubeHeld || t.beltHeld || germInFinger || t.stitchesHeld;
}

bool Limbwick_Phase3::toolWaiting() const {
    // A gripped or carried thorn, a docked syringe: the next touch goes on with them.
    const Phase3Tools& t = tools;
    return t.thornHeld[0] || t.thornHeld[1] || t.thornCarried || t.syringeDocked;
}

bool Limbwick_Phase3::closeUpOpen() const {
    // The band-aid's flow keeps the frame frozen from its drop on the cut to its own
    // BTN_ENABLE; the x-ray viewer gives the tray back when it has closed; a popped big germ
    // frees the frame 1 s after its release; the plaster designer gives the tray back when it
    // closes.
    const Phase3Tools& t = tools;
    return TreatmentScene::closeUpOpen() || t.bandAidPlaced || xray.isBusy() || t.germPopped ||
           designerOpen();
}
