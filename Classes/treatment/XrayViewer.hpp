#pragma once
// XrayViewer: the x-ray plate of the second and third treatment scenes, one component that
// each scene configures with XrayRules and reaches through XrayHost. Opening freezes the scene
// into a window-size picture (xrayTexture) with the plate's window cut out of it, so the bone
// picture under it is seen only through the window. A tap on the window swaps the bone picture
// and half a second later the viewer closes with a burst and gives the tray back. In the third
// scene the plate is first dragged from beside the tray until it locks on the x-ray spot.
//
// The scene calls addSprites() first in its board's build, wire() once the tray and the board
// exist, forwards its x-ray button to BTN_XrayAction() and its touches to touchBegan(),
// touchMoved() and touchEnded() (the put-back). See docs/xray.md.

#include "treatment/XrayRules.hpp"

#include "stagekit/core/Geometry.hpp"

namespace stagekit {
class Node;
class RenderTexture;
class Sprite;
} // namespace stagekit

class XrayHost;

class XrayViewer {
public:
    // The scene's nodes the viewer works with (none owned; all live in the scene).
    struct Parts {
        // The x-ray tray button's menu: hidden while the viewer is up; the close's waits run
        // on it.
        stagekit::Node* button = nullptr;
        // The scene's hint pointer.
        stagekit::Node* hint = nullptr;
        // The hidden x-ray spot: where the window lands (and, dragged, where the plate locks).
        stagekit::Node* spot = nullptr;
        // The leg layer: stilled while the viewer is up, swaying again after the close.
        stagekit::Node* leg = nullptr;
    };

    XrayViewer(XrayHost& host, XrayRules rules) : host_(host), rules_(rules) {}

    // The plate (z 50), the window (z 25) and the bone (z 20), parked, on the scene layer.
    void addSprites(stagekit::Node* scene);
    // The scene's nodes the viewer needs (after the board and the tray are built).
    void wire(Parts parts) { parts_ = parts; }

    // The x-ray button (a touch began on it): opens the viewer unless the gate is shut.
    void BTN_XrayAction();
    // Redraws the frozen picture into xrayTexture: black, the whole scene, the host's nodes.
    void clearTexture();
    // Cuts the window out of xrayTexture (the window drawn into its alpha only).
    void drawTexture();
    // The window tap's picture swap (it stays for later openings), and a redraw.
    void Change_Xray_Image();
    // Closes the viewer; the tray comes back 0.5 s later.
    void remove_xray_screen();
    // Hides the x-ray tray button.
    void Xray_Close_Animation();
    // The x-ray tray button back, the frame unfrozen, "palce back all tools sound.m4a".
    void Xray_Open_Animation();

    // Touch began at p (design points): the window tap. True when the tap was taken.
    bool touchBegan(stagekit::Vec2 p);
    // Touch moved to p: the dragged plate follows and locks on the spot.
    void touchMoved(stagekit::Vec2 p);
    // The finger lifted (the scene's put-back): a plate still held closes without a burst.
    void touchEnded();

    // From the button's press until the tray is given back (also while closing).
    bool isBusy() const { return busy_; }
    // The window can be tapped: up (second scene) or locked on the spot (third scene).
    bool xrayShown() const { return shown_; }
    bool xrayLocked() const { return shown_; }
    // The plate follows the finger.
    bool xrayHeld() const { return held_; }
    // The window has been tapped once; never cleared.
    bool xrayWindowTapped() const { return tapped_; }
    bool xrayDone() const { return tapped_; }

    stagekit::Sprite* xrayPlate() const { return plate_; }
    stagekit::Sprite* xrayWindow() const { return window_; }
    stagekit::Sprite* xrayBone() const { return bone_; }
    // Null until the first opening.
    stagekit::RenderTexture* xrayTexture() const { return texture_; }

    // The draw order among the scene's children.
    static constexpr int kPlateZ = 50;
    static constexpr int kWindowZ = 25;
    static constexpr int kBoneZ = 20;
    static constexpr int kBurstZ = 100;
    // The bone and the texture wait here between openings (design points).
    static constexpr stagekit::Vec2 kAway{3000, 3000};
    // The close's slide and the waits before the close and before the tray comes back.
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kWait = 0.5f;

private:
    // The plate's pop where it appears.
    void popPlate();
    // The viewer is up: the window may be tapped, the hint stands still, the picture is drawn.
    void showUp();
    // The dragged plate locks on the spot.
    void lock();
    // Stills the leg layer (no actions, scale 1, no turn).
    void stillLeg();
    // The frozen picture's texture, made at the first opening and reused after.
    void placeTexture();
    // Runs fn on the x-ray button's node after kWait seconds.
    void afterWait(void (XrayViewer::*fn)());

    XrayHost& host_;
    XrayRules rules_;
    Parts parts_;
    // Not owning: children of the scene layer.
    stagekit::Node* scene_ = nullptr;
    stagekit::Sprite* plate_ = nullptr;
    stagekit::Sprite* window_ = nullptr;
    stagekit::Sprite* bone_ = nullptr;
    stagekit::RenderTexture* texture_ = nullptr;

    bool shown_ = false;
    bool held_ = false;
    bool tapped_ = false;
    bool busy_ = false;
    // A close is scheduled and has not run: a second window tap would schedule a second close
    // and unfreeze the frame twice, so further taps are refused until it has run.
    bool closePending_ = false;
};
