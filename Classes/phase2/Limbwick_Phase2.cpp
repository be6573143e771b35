#include "phase2/Limbwick_Phase2.hpp"

#include "common/SceneNavigation.hpp"
#include "common/demoClass.hpp"
#include "treatment/BandAidGlobalView.hpp"
#include "treatment/DoneFlags.hpp"

#include "kit/NUVButtonImage.hpp"

#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"

#include <array>

using namespace stagekit;

namespace {

using Row = TrayRow<Limbwick_Phase2>;
using P2 = Limbwick_Phase2;
using namespace tray_scale;
constexpr TraySlot kTubeOnPage3{3, 225, 80};

// The tray, in creation (and draw) order; the enum Limbwick_Phase2::Button follows it. Three
// buttons start below the window away from their slots; the tube serves pages 1 and 3; the belt
// and the x-ray start dim.
const Row kTray[] = {
    {"BTN_Ice.png",
     {1, 100, 50},
     mean(0.9f),
     255,
     &P2::BTN_IceAction,
     {},
     TrayStart::At,
     {130, -50}},
    {"BTN_Sisscer.png", {1, 230, 80}, mean(0.9f), 255, &P2::BTN_SisscerAction},
    {"BTN_Tube.png", {1, 360, 80}, axes(0.9f), 255, &P2::BTN_TubeAction, kTubeOnPage3},
    {"BTN_Spray.png", {1, 490, 80}, axes(0.9f), 255, &P2::BTN_SprayAction},
    {"BTN_Cotton.png", {1, 630, 50}, mean(0.9f), 255, &P2::BTN_CottonAction},
    {"BTN_Shower.png", {2, 100, 80}, axes(0.9f), 255, &P2::BTN_ShowerAction},
    {"BTN_Vaccume.png",
     {2, 250, 75},
     axes(1),
     255,
     &P2::BTN_VaccumAction,
     {},
     TrayStart::At,
     {250, -80}},
    {"BTN_Bandaid.png",
     {2, 400, 80},
     mean(1),
     255,
     &P2::BTN_BandageAction,
     {},
     TrayStart::At,
     {400, -75}},
    {"BTN_Injection2.png", {2, 525, 90}, mean(1), 255, &P2::BTN_InjectionAction},
    {"BTN_GermKiller.png", {2, 650, 80}, mean(1), 255, &P2::BTN_GermKillerAction},
    {"BTN_Knife.png", {3, 100, 80}, axes(1), 255, &P2::BTN_PluckerAction},
    {"BTN_Belt.png", {3, 400, 70}, axes(1), 100, &P2::BTN_BeltAction},
    {"BTN_Xray.png", {3, 625, 70}, mean(1), 100, &P2::BTN_XrayAction},
};

// The tube waits below the window at y -80. The tray sends it below its slot on the other page
// it serves once it has gone down with page 1 or page 3; page 1 comes back with it a little to
// the right of its slot, from where it rises. The held tube returns to x 375 while the tube was
// last on page 1, to x 225 once it has been on page 3.
constexpr float kTubeWaitY = -80;
constexpr float kTubeBackToPage1X = 375;
constexpr float kTubeHomeOnPage1 = 375;
constexpr float kTubeHomeOnPage3 = 225;

constexpr int kDim = 100;
constexpr int kLit = 255;

// The tools each page's gate waits for (page 2 also waits for the three cuts to be hidden).
using DoneFlag = Phase2Tools::Flag Phase2Tools::*;
constexpr std::array<DoneFlag, 5> kPage1Done = {&Phase2Tools::iceDone, &Phase2Tools::scissorsDone,
                                                &Phase2Tools::legMarksDone, &Phase2Tools::sprayDone,
                                                &Phase2Tools::cottonDone};
constexpr std::array<DoneFlag, 4> kPage2Done = {&Phase2Tools::showerDone, &Phase2Tools::vacuumDone,
                                                &Phase2Tools::injectionDone,
                                                &Phase2Tools::germKillerDone};

// The second scene's frame starts frozen (the tray rises in its first second) and only hides
// its arrows while frozen: they stay enabled, and a hidden menu takes no touch. Next leads to
// the third treatment scene.
constexpr FrameRules kRules{.arrowsDisabledWhileFrozen = false,
                            .moodBeforeShowing = false,
                            .nextShownAtStart = false,
                            .next = scene_names::kThirdTreatment};

// This scene treats three cuts one after the other, the flow's own way (every rule at its
// default): the clock's ticking toggles with each call, the clock's pieces take their scales
// again at each wait, the neutral face is pending from the removal on, and each treated cut is
// hidden and shifted a little (its burst plays there) before the girl looks sad.
constexpr BandAidRules kBandAidRules{};

} // namespace

Limbwick_Phase2::Limbwick_Phase2()
    : CastScene(kRules, board, kBandAidRules, Bandage, XrayRules::legViewer()) {}

bool Limbwick_Phase2::Scene_Setup() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    storeWindowSize();
    toolPage = 1;
    popupOpen = 0;
    addCastRoom(PatientScene::Phase2);
    Injury_Create();
    Create_Plaster_View_Init();
    registerBridgeExit();
    demoClass::NUVPromotion_ShowHomeScreenPopup(false);
    return true;
}

bool Limbwick_Phase2::laughAllowed() const {
    return tools.injectionDone && !tools.germKillerHeld && !tools.cottonHeld;
}

// --- the frame's hooks ------------------------------------------------------------------------

bool Limbwick_Phase2::pageGateMet(int page) const {
    if (page == 1) return allSet(tools, kPage1Done);
    if (page == 2) return allSet(tools, kPage2Done) && board.cutsHidden();
    return false;
}

void Limbwick_Phase2::lightTrayButtons() {
    // The tube is dimmed on its way to page 3 until the knife has opened the thumb.
    if (tools.knifeDone) tray.light(Tube);
    if (tools.beltDone) tray.light(Xray);
}

void Limbwick_Phase2::trayPageEntering(int page) {
    const ItemMenu& tube = tray.at(Tube).button;
    if (page == 3) {
        // On the thumb the tube waits for the knife; BTN_ENABLE lights it once the knife is done.
        NUVButtonImage::applyAlpha(tube.item, tools.thumbCreamed ? kLit : kDim);
        tube.menu->setPosition(canvas::toDesign(kTubeOnPage3.x, kTubeWaitY));
        tubeHomeX = kTubeHomeOnPage3;
    } else if (page == 1) {
        tube.menu->setPosition(canvas::toDesign(kTubeBackToPage1X, kTubeWaitY));
        tubeHomeX = kTubeHomeOnPage1;
        NUVButtonImage::applyAlpha(tube.item, kLit);
    }
}

bool Limbwick_Phase2::toolInFinger() const {
    // The stitches follow the finger too, though they do not freeze the frame.
    const Phase2Tools& t = tools;
    return t.iceHeld || t.scissorsHeld || t.tubeHeld || t.sprayHeld || t.cottonHeld ||
           t.showerHeld || t.vacuumHeld || t.bandAidHeld || t.injectionHeld || t.germKillerHeld ||
           t.knifeHeld || t.beltHeld || t.rollHeld || t.stitchesHeld;
}

bool Limbwick_Phase2::toolWaiting() const {
    // The docked syringe: the next touch pushes its plunger.
    return tools.syringeDocked;
}

bool Limbwick_Phase2::closeUpOpen() const {
    // A band-aid's flow keeps the frame frozen from its drop on a cut to its own BTN_ENABLE; the
    // plaster designer and the x-ray viewer give the tray back when they close.
    return TreatmentScene::closeUpOpen() || bandAid.running() || designerOpen() || xray.isBusy();
}

// --- the set-up's tray ------------------------------------------------------------------------

void Limbwick_Phase2::addToolTray() {
    addTray<Limbwick_Phase2>(kTray);
}

void Limbwick_Phase2::riseFirstPage() {
    tubeHomeX = kTubeHomeOnPage1;
    Button_Action_Move();
}
