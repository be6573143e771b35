#pragma once
// NailPolishMask: the hand with five nail-shaped holes. It draws its two objects (the salon
// passes the hand twice, so its soft edges come out fully opaque) into a window-size render
// texture and cuts the five nail masks out of the alpha, so that the polish painted beneath
// shows only through the nails. The kit's MaskNode with two objects and five masks; the
// owner calls mask() again whenever a part has changed.

#include "kit/MaskNode.hpp"

class NailPolishMask : public MaskNode {
public:
    // A new auto-released node for the objects and the masks, not drawn yet. Every part is
    // required: a missing one logs "Invalid sprite for object" or "Invalid sprite for mask"
    // and gives null, like the kit's mask node.
    static NailPolishMask* createMaskForObject(stagekit::Node* object, stagekit::Node* object2,
                                               stagekit::Sprite* mask1, stagekit::Sprite* mask2,
                                               stagekit::Sprite* mask3, stagekit::Sprite* mask4,
                                               stagekit::Sprite* mask5);
};
