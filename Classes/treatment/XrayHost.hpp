#pragma once
// XrayHost: what the x-ray viewer needs of the treatment scene that shows it. A scene derives
// from it, answers these few calls and forwards its x-ray button, its touches and its put-back
// to the viewer (see docs/xray.md). Everything else (the plate, the window, the bone, the
// frozen picture, the sounds, the close and the button's return) is the viewer's.

#include "stagekit/core/Geometry.hpp"

#include <vector>

namespace stagekit {
class Node;
class ParticleSystem;
} // namespace stagekit

class XrayHost {
public:
    virtual ~XrayHost() = default;

    // The button's gate: false leaves the press without any effect (no sound, no viewer).
    virtual bool xrayGateOpen() const { return true; }
    // The frame freezes for the viewer: BTN_DISBLE. (The viewer stills the leg and starts the
    // machine's sounds itself.)
    virtual void xrayFreeze() = 0;
    // Every timer of the scene cancelled, then the tired face (before the machine's sounds or
    // after them, as the rules say).
    virtual void xrayTired() = 0;
    // The nodes drawn, in order, over the whole scene into the frozen picture.
    virtual std::vector<stagekit::Node*> xrayPictureNodes() const = 0;
    // Where the bone picture stands while the viewer is up (design points).
    virtual stagekit::Vec2 xrayBoneSpot() const = 0;
    // The viewer closes after its window was tapped: the scene's own follow-up, before the
    // completion burst (the side dish and the plaster roll come in).
    virtual void xrayTappedClose() {}
    // That close's completion burst, for finishParticle.
    virtual void xrayFinished(stagekit::ParticleSystem* burst) { (void)burst; }
    // 0.5 s after the close: the neutral face, and the frame unfreezes (BTN_ENABLE), in the
    // order the rules give with the button's return and its sound.
    virtual void xrayNeutralFace() = 0;
    virtual void xrayUnfreeze() = 0;
};
