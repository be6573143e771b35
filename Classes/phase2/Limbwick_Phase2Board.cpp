// The second treatment scene's board: for now the part of Injury_Create that the frame needs
// (the leg layer's first sway, the girl's breathing, the leg's home, the tray and the set-up's
// rise), in its place among the steps the board will fill in; and the plaster designer's
// set-up, which Scene_Setup runs right after the board.

#include "phase2/Limbwick_Phase2.hpp"

#include "treatment/LegMotion.hpp"

#include "stagekit/Layer.hpp"

void Limbwick_Phase2::Injury_Create() {
    // GAP: the board comes here, in this order: the x-ray viewer's sprites, the shelf, the leg,
    // the tool plate and its copies, the thumb with its pus, germs and nail, the dishes, the
    // scratches, the swelling, the stain, the cream marks, the three bandage cuts (into
    // board.bandageCut) with their band-aids, the injection pieces, the dirt, the nail hairs,
    // the water drops and the injection hint.
    LegMotion::startIdle(legLayer);
    if (PatientRig* rig = patientRig()) rig->fun_Character_Breathing();
    board.legHome = legLayer->getPosition();
    addToolTray();
    // GAP: the two plaster places and the held tools come here, before the rise.
    riseFirstPage();
}

void Limbwick_Phase2::Create_Plaster_View_Init() {
    // GAP: the plaster cast designer's nodes (its brush stamp and the rest) are built here, once,
    // right after the board. Until the designer exists nothing opens it.
}
