#pragma once
// NailPolishMask: the hand with five nail-shaped holes. It draws its two objects (the salon
// passes the hand twice, so its soft edges come out fully opaque) into a window-size render
// texture and cuts the five nail masks out of the alpha, so that the polish painted beneath
// shows only through the nails. The kit's MaskNode with two objects and five masks; the
// owner calls mask() again whenever a part has changed.

#include "kit/MaskNode.hpp"

class NailPolishMask : public MaskNode {
public:
    // A new auto-released node for the objects and the masks, not drawn yet (initWithObject);
    // null when a part is missing.
    static NailPolishMask* createMaskForObject(stagekit::Node* object, stagekit::Node* object2,
                                               stagekit::Sprite* mask1, stagekit::Sprite* mask2,
                                               stagekit::Sprite* mask3, stagekit::Sprite* mask4,
                                               stagekit::Sprite* mask5);

protected:
    // Keeps the parts and makes the texture. Every part is required: a missing object logs the
    // assertion "Invalid sprite for object", a missing mask "Invalid sprite for mask" (each as
    // "Assert failed: ..." and then the file, "initWithObject" and the line), and the node is
    // not made, rather than one that would draw a missing part later.
    bool initWithObject(stagekit::Node* object, stagekit::Node* object2, stagekit::Sprite* mask1,
                        stagekit::Sprite* mask2, stagekit::Sprite* mask3, stagekit::Sprite* mask4,
                        stagekit::Sprite* mask5);
};
