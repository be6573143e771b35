#include "patient/PatientRigSettings.hpp"

#include <array>

namespace {

struct ScenePreset {
    PatientScene scene;
    PatientLayout layout;
    bool sadSound;
    std::vector<std::string> laughSounds;
    stagekit::Vec2 confusedRightFirstWaypoint;
    std::optional<float> breathingBaseScale;
    bool eyeFollow;
    bool faceFollow;
    bool randomCycle;
};

// One row per scene. The mirror scenes breathe about the layers' shrunk scale; the salon's
// girl neither breathes nor follows the finger but changes expression on her own.
const std::array<ScenePreset, 4>& presets() {
    static const std::array<ScenePreset, 4> table{{
        {PatientScene::Phase1,
         PatientLayout::FullSize,
         true,
         {"ooohhh wow.m4a", "Laugh.m4a"},
         {-11, -18},
         1.0f,
         true,
         true,
         false},
        {PatientScene::Phase2,
         PatientLayout::Mirror,
         true,
         {"Laugh.m4a"},
         {-13, -15},
         0.45f,
         true,
         false,
         false},
        {PatientScene::Phase3,
         PatientLayout::Mirror,
         true,
         {"Laugh.m4a"},
         {-13, -15},
         0.45f,
         true,
         false,
         false},
        {PatientScene::NailSalon,
         PatientLayout::Mirror,
         false,
         {},
         {-11, -18},
         std::nullopt,
         false,
         false,
         true},
    }};
    return table;
}

} // namespace

PatientRigSettings PatientRigSettings::forScene(PatientScene scene, LaughRule laughRule) {
    PatientRigSettings s;
    for (const ScenePreset& p : presets()) {
        if (p.scene != scene) continue;
        s.layout = p.layout;
        s.sadSound = p.sadSound;
        s.laughSounds = p.laughSounds;
        s.confusedRightFirstWaypoint = p.confusedRightFirstWaypoint;
        s.breathingBaseScale = p.breathingBaseScale;
        s.eyeFollow = p.eyeFollow;
        s.faceFollow = p.faceFollow;
        s.randomCycle = p.randomCycle;
    }
    // The salon never laughs aloud, so a rule handed to it has nothing to start.
    s.laughRule = std::move(laughRule);
    return s;
}
