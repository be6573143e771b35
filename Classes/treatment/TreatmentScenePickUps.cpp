// The tray's pick-ups of the tools every treatment scene has. Each scene's tray table names the
// entry point its button fires; the pick-up finds the button by it and runs the button's row of
// the scene's tool table (TreatmentScene::pickUp, ToolCycle.hpp).

#include "treatment/TreatmentScene.hpp"

#include <algorithm>

using namespace stagekit;

void TreatmentScene::pickUpFiredBy(TrayEntry entry) {
    const auto it = std::find(trayEntries_.begin(), trayEntries_.end(), entry);
    if (it == trayEntries_.end()) return;
    pickUp(static_cast<int>(it - trayEntries_.begin()));
}

void TreatmentScene::BTN_ShowerAction(Object*) {
    pickUpFiredBy(&TreatmentScene::BTN_ShowerAction);
}
void TreatmentScene::BTN_VaccumAction(Object*) {
    pickUpFiredBy(&TreatmentScene::BTN_VaccumAction);
}
void TreatmentScene::BTN_InjectionAction(Object*) {
    pickUpFiredBy(&TreatmentScene::BTN_InjectionAction);
}
void TreatmentScene::BTN_GermKillerAction(Object*) {
    pickUpFiredBy(&TreatmentScene::BTN_GermKillerAction);
}
void TreatmentScene::BTN_PluckerAction(Object*) {
    pickUpFiredBy(&TreatmentScene::BTN_PluckerAction);
}
void TreatmentScene::BTN_IceAction(Object*) {
    pickUpFiredBy(&TreatmentScene::BTN_IceAction);
}
void TreatmentScene::BTN_SprayAction(Object*) {
    pickUpFiredBy(&TreatmentScene::BTN_SprayAction);
}
void TreatmentScene::BTN_CottonAction(Object*) {
    pickUpFiredBy(&TreatmentScene::BTN_CottonAction);
}
void TreatmentScene::BTN_BandageAction(Object*) {
    pickUpFiredBy(&TreatmentScene::BTN_BandageAction);
}
