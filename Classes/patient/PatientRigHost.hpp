#pragma once
// PatientRigHost<Base>: the part of a scene that shows the patient girl. A scene derives from
// PatientRigHost<its layer base> (the gesture layer, a plain layer), makes the girl in its
// set-up with createPatient() and forwards its touches by writing touchPoint before calling
// the rig's eye-follow operations. The rig's one-shots and the random cycle are timers of the
// scene node itself, so the scene's NUVUnscheduleAllSelectors cancels them like any of its own.

#include "kit/NUVTimer.hpp"
#include "patient/PatientRig.hpp"
#include "patient/PatientRigOwner.hpp"

#include "stagekit/core/Layer.hpp"

#include <memory>
#include <utility>

template <class Base>
class PatientRigHost : public Base, public PatientRigOwner {
public:
    // The girl, or null before createPatient.
    PatientRig* patientRig() const { return rig_.get(); }

    stagekit::Vec2 patientTouchPoint() const override { return touchPoint; }
    void scheduleNormalExpressionOnce(float delay) override {
        NUVTimer::NUVUnschedule(this, &PatientRigHost::NormalExpression);
        NUVTimer::NUVScheduleOnce(this, &PatientRigHost::NormalExpression, delay);
    }
    void scheduleEyeResumeOnce(float delay) override {
        NUVTimer::NUVUnschedule(this, &PatientRigHost::fun_eyeResume);
        NUVTimer::NUVScheduleOnce(this, &PatientRigHost::fun_eyeResume, delay);
    }
    void scheduleRandomExpression(float interval) override {
        NUVTimer::NUVSchedule(this, &PatientRigHost::RandomExpression, interval);
    }

protected:
    // Makes the body layer and then the face layer (full window, anchored at the middle of the
    // bottom edge, both at z so the face layer draws above), then the girl: her parts, her
    // placement and the idle blink.
    PatientRig* createPatient(PatientRigSettings settings, int z) {
        addPatientLayers(z);
        return setUpPatient(std::move(settings));
    }
    // The two layers alone, body first, for a scene whose set-up creates other nodes between
    // the layers and the girl (the treatment scenes add their leg layer and Next button first).
    void addPatientLayers(int z) {
        body_ = stagekit::Layer::create();
        body_->setAnchorPoint({0.5f, 0});
        this->addChild(body_, z);
        face_ = stagekit::Layer::create();
        face_->setAnchorPoint({0.5f, 0});
        this->addChild(face_, z);
    }
    // The girl in the layers addPatientLayers made: her parts, her placement and the idle
    // blink.
    PatientRig* setUpPatient(PatientRigSettings settings) {
        rig_ = std::make_unique<PatientRig>(*this, body_, face_, std::move(settings));
        rig_->fun_setCharacter();
        rig_->fun_setCharacterPosition();
        return rig_.get();
    }

    // The girl's two layers (null before addPatientLayers). Not owning.
    stagekit::Layer* patientBodyLayer() const { return body_; }
    stagekit::Layer* patientFaceLayer() const { return face_; }

    // Timer bodies: the one-shot return to neutral, the one-shot blink restart and the random
    // cycle's tick, each forwarded to the girl.
    void NormalExpression(float) {
        if (rig_) rig_->NormalExpression();
    }
    void fun_eyeResume(float) {
        if (rig_) rig_->fun_eyeResume();
    }
    void RandomExpression(float) {
        if (rig_) rig_->RandomExpression();
    }
    // One-shot faces the scenes' tools schedule (a pain face half a second after a cry, ...),
    // on the scene node like the neutral face, so that the scene's unschedule-all drops them.
    void sadExpression(float) {
        if (rig_) rig_->sadExpression();
    }
    void ConfusedExpression(float) {
        if (rig_) rig_->ConfusedExpression();
    }
    void WeiredExpression(float) {
        if (rig_) rig_->WeiredExpression();
    }
    // Schedules one of the one-shot faces above after delay seconds. A pending one of the same
    // face is cancelled first: scheduling it again would only change its interval and keep the
    // old elapsed time, so the new delay would not count from now.
    void scheduleExpressionOnce(void (PatientRigHost::*face)(float), float delay) {
        NUVTimer::NUVUnschedule(this, face);
        NUVTimer::NUVScheduleOnce(this, face, delay);
    }

    // The two layers of addPatientLayers (null before it), for a scene that draws them again.
    stagekit::Layer* patientBody() const { return body_; }
    stagekit::Layer* patientFace() const { return face_; }

    // The finger's position in the scene, design points; the touch handlers write it before
    // they call the eye-follow and face-follow operations.
    stagekit::Vec2 touchPoint;

private:
    // The rig holds plain pointers into the layers this scene owns, so it must not outlive the
    // scene: the scene node owns it.
    std::unique_ptr<PatientRig> rig_;
    // Not owning: children of this scene, which outlive the rig that draws into them.
    stagekit::Layer* body_ = nullptr;
    stagekit::Layer* face_ = nullptr;
};
