// What the shared x-ray viewer asks of the third treatment scene: how the frame freezes and
// unfreezes around it, what goes into the frozen picture, where the finger's bone stands.
// The plate is dragged from beside the tray until it locks on the x-ray spot (XrayRules::
// draggedPlate); nothing is brought in after a tapped close.

#include "phase3/Limbwick_Phase3.hpp"

#include "kit/NUVTimer.hpp"

#include "stagekit/Layer.hpp"
#include "stagekit/Menu.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"

using namespace stagekit;

std::vector<Node*> Limbwick_Phase3::xrayPictureNodes() const {
    // Over the whole scene: the room, the girl in the mirror, the hand and the tray plate, and
    // the two page-3 buttons that stay (the hint is not in the picture: it stays above it).
    return {background,         mirror,           patientBodyLayer(),
            patientFaceLayer(), board.dish,       mirrorFrame,
            board.shelf,        legLayer,         board.toolPlate,
            button(Tube).menu,  button(Belt).menu};
}

Vec2 Limbwick_Phase3::xrayBoneSpot() const {
    return board.legPicture->getPosition();
}
