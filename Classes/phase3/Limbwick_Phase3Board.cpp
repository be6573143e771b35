// The third treatment scene's board: for now the part of Injury_Create that the frame needs
// (the leg layer's first sway, the girl's breathing, the leg's home and the tray), in its place
// among the steps the board will fill in; and the leg layer's stop and sway, which the frame's
// unfreeze runs for a popped big germ.

#include "phase3/Limbwick_Phase3.hpp"

#include "treatment/LegMotion.hpp"

#include "stagekit/Layer.hpp"

void Limbwick_Phase3::Injury_Create() {
    // GAP: the board comes here, in this order: the x-ray viewer's plates and bone, the shelf,
    // the hand, the dirt, the tool plate and its copies, the dish, the thumb's blood and pus,
    // the small germs, the spray target, the swelling, the big germs, the nails, the bandage
    // cut (into board.bandageCut) with its band-aid, the injection pieces, the thumb plaster,
    // the ring and the water drops.
    LegMotion::startIdle(legLayer);
    if (PatientRig* rig = patientRig()) rig->fun_Character_Breathing();
    // GAP: the thorns and their wiggle timer come here, before the leg's home is read.
    board.legHome = legLayer->getPosition();
    addToolTray();
    // GAP: the held tools, with the plaster designer's knife, come here. There is no rise:
    // page 1 is built at its slots and the frame is free from the first frame.
}

void Limbwick_Phase3::STOP_LEG_MOVEMENT() {
    LegMotion::stop(legLayer, board.legHome);
}

void Limbwick_Phase3::START_LEG_MOVEMENT() {
    STOP_LEG_MOVEMENT();
    LegMotion::sway(legLayer);
}
