#pragma once
// CastScene: the frame of the treatment scenes that show the x-ray viewer and colour a plaster
// cast (the second and the third). It holds the viewer and the designer and answers, once for
// both scenes, what they ask of the frame itself: the freeze and the unfreeze, the girl's
// faces, the hint, the kept burst, the layers the designer works on and its knife. What is a
// scene's own (the viewer's gate and picture, the plasters' places and readiness, the knife's
// return, the scene's follow-ups) stays the scene's.

#include "treatment/CastBoard.hpp"
#include "treatment/PlasterDesigner.hpp"
#include "treatment/PlasterDesignerHost.hpp"
#include "treatment/TreatmentScene.hpp"
#include "treatment/XrayHost.hpp"
#include "treatment/XrayRules.hpp"
#include "treatment/XrayViewer.hpp"

#include "stagekit/Ref.hpp"

class CastScene : public TreatmentScene, public XrayHost, public PlasterDesignerHost {
public:
    // The plaster designer's board is up (from an opening tap to its tick).
    bool designerOpen() const { return designer && designer->designerOpen(); }

protected:
    // The frame of TreatmentScene, with the viewer's rules; the board is built by the scene
    // later (only kept here).
    CastScene(FrameRules rules, CastBoard& board, BandAidRules bandAidRules, int bandAidButton,
              XrayRules xrayRules)
        : TreatmentScene(rules, board, bandAidRules, bandAidButton), xray(*this, xrayRules),
          cast_(&board) {}

    // --- the x-ray viewer's questions that the frame answers ------------------------------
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

    XrayViewer xray;
    // Made by the scene's set-up; the scene owns it (it holds the scene only as its host).
    stagekit::Ref<PlasterDesigner> designer;

private:
    // Not owning: a member of the scene.
    CastBoard* cast_;
};
