// The first treatment scene's tools: the tray buttons' pick-ups.
//
// GAP: the tool life cycle (pick-up, put-back, the open and close animations, the completion
// step) is not built yet. Each pick-up below is reached when a finger goes down on its tray
// button and deliberately does nothing: no sound, no freeze, no held sprite, so the frame stays
// free and the tray stays usable. The shared pieces these will use are in treatment/
// (ToolMotion, FinishBurst, LegMotion) and the board's sprites in Phase1Board.

#include "phase1/Limbwick_Phase1.hpp"

using stagekit::Object;

void Limbwick_Phase1::BTN_PluckerAction(Object*) {}
void Limbwick_Phase1::BTN_ShowerAction(Object*) {}
void Limbwick_Phase1::BTN_VaccumAction(Object*) {}
void Limbwick_Phase1::BTN_InjectionAction(Object*) {}
void Limbwick_Phase1::BTN_StoneAction(Object*) {}
void Limbwick_Phase1::BTN_IceAction(Object*) {}
void Limbwick_Phase1::BTN_SprayAction(Object*) {}
void Limbwick_Phase1::BTN_GermKillerAction(Object*) {}
void Limbwick_Phase1::BTN_NeedleAction(Object*) {}
void Limbwick_Phase1::BTN_CottonAction(Object*) {}
void Limbwick_Phase1::BTN_BandageAction(Object*) {}
void Limbwick_Phase1::BTN_SisscerAction(Object*) {}
