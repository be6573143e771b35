#pragma once
// The rig tests' fixture: a fresh engine, small fixture pictures for every name the girl
// loads, the recording audio back end, and the bare test scene in one scene's settings.

#include "RigTestScene.hpp"
#include "patient/PatientRig.hpp"

#include "stagekit/services/RecordingAudioBackend.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace rigtest {

class RigFixture : public stagekit::harness::GLFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the chosen girl in the bare test scene with which's settings and runs one frame,
    // so the set-up's actions are on stage.
    RigTestScene* show(PatientScene which, int girl = 1);

    PatientRig& rig() const { return *layer_->patientRig(); }
    RigTestScene* layer() const { return layer_; }
    stagekit::Sprite* part(PatientPart p) const { return rig().part(p); }
    // The part's offset from its home in canvas units.
    stagekit::Vec2 offsetFromHome(PatientPart p) const;
    // The picture a part shows now.
    std::string picture(PatientPart p) const;
    // The file names (without directory) of the effects played since the last call.
    std::vector<std::string> takeSounds();

    std::filesystem::path assetDir;
    stagekit::RecordingAudioBackend* audio = nullptr; // owned by the audio engine

private:
    RigTestScene* layer_ = nullptr; // owned by the running scene
    std::size_t soundsSeen_ = 0;
    int savedGirl_ = 1;
};

// A picture name of the chosen girl: girlPicture("char%d_face.png", 2) -> "char2_face.png".
std::string girlPicture(const char* pattern, int girl);
std::string girlPicture(const char* pattern, int girl, int k);

} // namespace rigtest

namespace rigtest {
// Checks a point against the expected one, naming what it is on failure.
void expectNear(stagekit::Vec2 got, stagekit::Vec2 want, float tolerance, const std::string& what);
} // namespace rigtest
