/*
 * Builds a layer around the patient rig and passes the finger on to it. Each touch handler stores
 * the touch point where it has one to store, then calls the eye and face functions in turn: init
 * on touch, start on move, stop on release.
 */
#include "RigTestScene.hpp"

#include "stagekit/core/Scene.hpp"
#include "stagekit/core/Touch.hpp"

namespace {
// The treatment scenes add the girl's layers at z 2, the salon at z 13 (above its backdrop).
int layerZ(PatientScene which) {
    return which == PatientScene::NailSalon ? 13 : 2;
}
} // namespace

RigTestScene* RigTestScene::create(PatientScene which) {
    auto* layer = new RigTestScene();
    if (!layer->initWith(which)) {
        // Gives up the reference that new made, since a failed layer never reaches autorelease.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

stagekit::Scene* RigTestScene::scene(PatientScene which) {
    stagekit::Scene* scene = stagekit::Scene::create();
    if (RigTestScene* layer = create(which)) scene->addChild(layer);
    return scene;
}

bool RigTestScene::initWith(PatientScene which) {
    if (!stagekit::Layer::init()) return false;
    // The laugh rule captures this and reads the flag when asked, so setLaughAllowed still counts
    // after creation, but the rule must not be called once the layer is gone.
    PatientRig* rig = createPatient(
        PatientRigSettings::forScene(which, [this] { return laughAllowed_; }), layerZ(which));
    rig->fun_Character_Breathing();
    rig->startRandomExpressionCycle();
    setTouchEnabled(true);
    return true;
}

void RigTestScene::touchesBegan(const stagekit::TouchSet& touches, stagekit::Event*) {
    if (touches.empty()) return;
    touchPoint = touches.any()->getLocation();
    patientRig()->fun_eyeRotateInit();
    patientRig()->fun_faceRotateInit();
}

void RigTestScene::touchesMoved(const stagekit::TouchSet& touches, stagekit::Event*) {
    if (touches.empty()) return;
    touchPoint = touches.any()->getLocation();
    patientRig()->fun_eyeRotateStart();
    patientRig()->fun_faceRotateStart();
}

void RigTestScene::touchesEnded(const stagekit::TouchSet& touches, stagekit::Event*) {
    if (touches.empty()) return;
    patientRig()->fun_eyeRotateStop();
    patientRig()->fun_faceRotateStop();
}
