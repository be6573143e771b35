#pragma once
// CastScene: the frame of the treatment scenes that show the x-ray viewer and colour a plaster
// cast (the second and the third). It holds the viewer and the designer and answers, once for
// both scenes, what they ask of the frame itself: the freeze and the unfreeze, the girl's
// faces, the hint, the kept burst, the layers the designer works on and its knife. What is a
// scene's own (the viewer's gate and picture, the plasters' places and readiness, the knife's
// return, the scene's follow-ups) stays the scene's.

#include "patient/PatientRigSettings.hpp"
#include "treatment/CastBoard.hpp"
#include "treatment/PlasterDesigner.hpp"
#include "treatment/PlasterDesignerHost.hpp"
#include "treatment/TreatmentScene.hpp"
#include "treatment/XrayHost.hpp"
#include "treatment/XrayRules.hpp"
#include "treatment/XrayViewer.hpp"

#include "stagekit/core/Ref.hpp"

class CastScene : public TreatmentScene, public XrayHost, public PlasterDesignerHost {
public:
    // The plaster designer's board is up (from an opening tap to its tick).
    bool designerOpen() const { return designer && designer->designerOpen(); }

    // --- the tray's pick-ups of the tools both scenes have (as TreatmentScene's) ----------
    void BTN_TubeAction(stagekit::Object* sender);
    void BTN_BeltAction(stagekit::Object* sender);
    // The x-ray button: the viewer decides (its gate, the plate or the window; xray.md).
    void BTN_XrayAction(stagekit::Object* sender);

protected:
    // The frame of TreatmentScene, with the viewer's rules; the board is built by the scene
    // later (only kept here).
    CastScene(FrameRules rules, CastBoard& board, BandAidRules bandAidRules, int bandAidButton,
              XrayRules xrayRules)
        : TreatmentScene(rules, board, bandAidRules, bandAidButton), xray(*this, xrayRules),
          cast_(&board) {}

    // The room of both scenes, in their order: the background, the menu button, the mirror,
    // the girl's two layers, the leg layer, the Next button, then the girl herself with the
    // scene's rig settings (she laughs only while laughAllowed holds).
    void addCastRoom(PatientScene scene);
    // The girl may laugh out loud now (asked by her rig before a laugh).
    virtual bool laughAllowed() const = 0;

    // --- the x-ray viewer's questions that the frame answers ------------------------------
    // The frozen picture's room, the same in both scenes: the background, the girl in the
    // mirror, the dish, the mirror's frame, the shelf, the leg layer and the tray's plate, in
    // draw order (a scene's xrayPictureNodes adds the tray buttons that stay after them).
    std::vector<stagekit::Node*> xrayRoomNodes() const;
    void xrayFreeze() override;
    // Every timer of the scene cancelled, then the tired face.
    void xrayTired() override;
    void xrayFinished(stagekit::ParticleSystem* burst) override;
    void xrayNeutralFace() override;
    void xrayUnfreeze() override;

    // --- the plaster designer's questions that the frame answers -------------------------
    stagekit::Node* designerLayer() override;
    stagekit::Node* bakedPlasterLayer() override;
    stagekit::Sprite* plasterKnife() override;
    stagekit::Sprite* plasterKnifeBox() override;
    void freezeFrame() override;
    void unfreezeFrame() override;
    void hideHint() override;
    void burstPlayed(stagekit::ParticleSystem* burst) override;

    // --- the thumb's syringe, the same in both scenes (CastSyringe.hpp) ------------------
    // The held syringe at the finger p (design points), slanted over the tray's top; at the
    // injection spot, while it is still full, it docks into the wound: the plunger waits for
    // the finger's pushes and the hint points along them.
    template <class Tools, class Board>
    void aimSyringe(Tools& tools, Board& board, stagekit::Vec2 p);
    // A move from prev to p that pushes the docked plunger; true when the wound is done.
    template <class Board>
    static bool pushPlunger(Board& board, stagekit::Vec2 p, stagekit::Vec2 prev);
    // The pushed wound is treated: the done flag and the page's arrow, the syringe shown where
    // it docked, "injection.m4a", the sparkle, the cry and the leg's shock, then the syringe
    // home through the scene's put-back as if it were in the finger, and its parts parked.
    template <class Scene, class Tools, class Board>
    void finishInjection(Scene& scene, Tools& tools, Board& board, int page);

    XrayViewer xray;
    // Made by the scene's set-up; the scene owns it (it holds the scene only as its host).
    stagekit::Ref<PlasterDesigner> designer;

private:
    // Not owning: a member of the scene.
    CastBoard* cast_;
};
