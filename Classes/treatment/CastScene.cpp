/*
 * Answers the x-ray viewer's and the plaster designer's callbacks by passing them to the inherited
 * frame, the board and the patient rig. Both tools freeze and free the frame through the same
 * BTN_DISBLE and BTN_ENABLE, and both keep their burst in the board's one finishParticle, where
 * the later replaces the earlier.
 */
#include "treatment/CastScene.hpp"

#include "kit/NUVTimer.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

// --- the tray's pick-ups ------------------------------------------------------------------

void CastScene::BTN_TubeAction(Object*) {
    pickUpFiredBy(&CastScene::BTN_TubeAction);
}
void CastScene::BTN_BeltAction(Object*) {
    pickUpFiredBy(&CastScene::BTN_BeltAction);
}
void CastScene::BTN_XrayAction(Object*) {
    xray.BTN_XrayAction();
}

// --- the x-ray viewer
// -----------------------------------------------------------------------------

void CastScene::addCastRoom(PatientScene scene) {
    addBackground();
    addMenuButton();
    addMirror();
    addPatientLayers(2);
    addLegLayer();
    addNextButton();
    // The lambda asks laughAllowed when it is called instead of fixing the answer here; it holds
    // this, so it must not be called once the scene is gone.
    setUpPatient(PatientRigSettings::forScene(scene, [this] { return laughAllowed(); }));
}

std::vector<Node*> CastScene::xrayRoomNodes() const {
    return {background,  mirror,       patientBody(), patientFace(),   cast_->dish,
            mirrorFrame, cast_->shelf, legLayer,      cast_->toolPlate};
}

void CastScene::xrayFreeze() {
    BTN_DISBLE();
}

void CastScene::xrayTired() {
    // This takes in the band-aid exchange's poll and delayed steps too, since they run as the
    // scene's timers.
    NUVTimer::NUVUnscheduleAllSelectors(this);
    if (PatientRig* rig = patientRig()) rig->tiredExpression();
}

void CastScene::xrayFinished(ParticleSystem* burst) {
    cast_->finishParticle = burst;
}

void CastScene::xrayNeutralFace() {
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
}

void CastScene::xrayUnfreeze() {
    BTN_ENABLE();
}

// --- the plaster designer
// -------------------------------------------------------------------------

Node* CastScene::designerLayer() {
    return this;
}

Node* CastScene::bakedPlasterLayer() {
    // The designer's board goes on the scene itself, but the baked plaster goes on the leg layer,
    // which xrayRoomNodes lists.
    return legLayer;
}

Sprite* CastScene::plasterKnife() {
    return cast_->plasterKnife;
}

Sprite* CastScene::plasterKnifeBox() {
    return cast_->plasterKnifeBox;
}

void CastScene::freezeFrame() {
    BTN_DISBLE();
}

void CastScene::unfreezeFrame() {
    BTN_ENABLE();
}

void CastScene::hideHint() {
    ToolMotion::hideHint(cast_->hintIndicator);
}

void CastScene::burstPlayed(ParticleSystem* burst) {
    cast_->finishParticle = burst;
}
