#pragma once
// PatientRigOwner: what the patient rig needs from the scene that shows her. The rig is not a
// node, so it cannot own timers; the engine keys timers by (node, member function), and only
// timers of the scene node itself are cancelled by the scene's unschedule-all. The scene
// therefore schedules the rig's one-shots on its own node, through member functions that
// forward to the rig (PatientRigHost provides them).

#include "stagekit/core/Geometry.hpp"

class PatientRigOwner {
public:
    virtual ~PatientRigOwner() = default;
    // The finger's position in the scene (design points), as the touch handlers last wrote it.
    virtual stagekit::Vec2 patientTouchPoint() const = 0;
    // Cancels a pending one-shot NormalExpression and schedules a new one after delay seconds.
    virtual void scheduleNormalExpressionOnce(float delay) = 0;
    // Cancels a pending one-shot fun_eyeResume and schedules a new one after delay seconds.
    virtual void scheduleEyeResumeOnce(float delay) = 0;
    // Runs RandomExpression every interval seconds, first one interval from now.
    virtual void scheduleRandomExpression(float interval) = 0;

protected:
    PatientRigOwner() = default;
    PatientRigOwner(const PatientRigOwner&) = default;
    PatientRigOwner& operator=(const PatientRigOwner&) = default;
};
