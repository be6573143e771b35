// The second treatment scene's tools: the tray buttons' pick-ups.
//
// GAP: the tools (pick-up, put-back, the open and close animations, the completions), the
// x-ray viewer and the band-aid exchange are not built yet. Each pick-up below is reached when
// a finger goes down on its tray button and deliberately does nothing: no sound, no freeze, no
// held sprite, so the frame stays free and the tray stays usable. The shared pieces these will
// use are in treatment/ (ToolMotion, FinishBurst, LegMotion, BandAidGlobalView); the flags they
// set are Phase2Tools, read by the frame's gates and lights.

#include "phase2/Limbwick_Phase2.hpp"

using stagekit::Object;

void Limbwick_Phase2::BTN_IceAction(Object*) {}
void Limbwick_Phase2::BTN_SisscerAction(Object*) {}
void Limbwick_Phase2::BTN_TubeAction(Object*) {}
void Limbwick_Phase2::BTN_SprayAction(Object*) {}
void Limbwick_Phase2::BTN_CottonAction(Object*) {}
void Limbwick_Phase2::BTN_ShowerAction(Object*) {}
void Limbwick_Phase2::BTN_VaccumAction(Object*) {}
void Limbwick_Phase2::BTN_BandageAction(Object*) {}
void Limbwick_Phase2::BTN_InjectionAction(Object*) {}
void Limbwick_Phase2::BTN_GermKillerAction(Object*) {}
void Limbwick_Phase2::BTN_PluckerAction(Object*) {}
void Limbwick_Phase2::BTN_BeltAction(Object*) {}
void Limbwick_Phase2::BTN_XrayAction(Object*) {}
