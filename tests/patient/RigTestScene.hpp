#pragma once
// RigTestScene: a bare scene that shows only the patient girl, in the layout and with the
// settings of one of the four scenes that show her, for the rig's tests. Like the treatment
// scenes it forwards the finger to the eye-follow (and, in the close-up, the face-follow) and
// starts the breathing; in the salon's settings it runs the random expression cycle.

#include "patient/PatientRigHost.hpp"

#include "stagekit/core/Layer.hpp"

namespace stagekit {
class Scene;
}

class RigTestScene : public PatientRigHost<stagekit::Layer> {
public:
    // A new auto-released test layer showing the chosen girl (Character_Selection) with the
    // settings of which.
    static RigTestScene* create(PatientScene which);
    // The same layer wrapped in a new scene.
    static stagekit::Scene* scene(PatientScene which);

    // The answer of the happy face's laugh rule (the treatment scenes read their tool flags).
    void setLaughAllowed(bool allowed) { laughAllowed_ = allowed; }

    void touchesBegan(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void touchesMoved(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void touchesEnded(const stagekit::TouchSet& touches, stagekit::Event* event) override;

private:
    bool initWith(PatientScene which);
    bool laughAllowed_ = false;
};
