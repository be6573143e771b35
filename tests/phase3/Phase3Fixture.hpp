#pragma once
// The fixture of the third treatment scene's tests: the first scene's fixture set-up (a fresh
// engine with GL, the generated pictures, the recording audio back end) with the third scene as
// a probe: Limbwick_Phase3 with its frame, board and tool members made readable and writable.
// The touch dispatcher is not part of the scene yet, so tests call a tool's pick-up, its
// completion and its put-back directly.

#include "../phase1/Phase1Fixture.hpp"
#include "phase3/Limbwick_Phase3.hpp"

#include "stagekit/Menu.hpp"
#include "stagekit/MenuItem.hpp"

namespace phase3_test {

using phase1_test::at;
using phase1_test::canvasOf;

class Phase3Probe : public Limbwick_Phase3 {
public:
    static Phase3Probe* create() {
        auto* layer = new Phase3Probe();
        if (!layer->init()) {
            layer->release();
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    using Limbwick_Phase3::BandagesView_phase3;
    using Limbwick_Phase3::board;
    using Limbwick_Phase3::button;
    using Limbwick_Phase3::tools;
    using PatientRigHost::patientRig;
    using TreatmentScene::legLayer;
    using TreatmentScene::moodState;
    using TreatmentScene::popupOpen;
    using TreatmentScene::toolPage;
    using TreatmentScene::tray;
};

class Phase3Fixture : public phase1_test::Phase1Fixture {
protected:
    // Builds the scene (with these random numbers first, when given) and shows its first frame.
    void start3(std::vector<std::uint32_t> randoms = {}) {
        if (!randoms.empty()) scriptRandom(std::move(randoms));
        stagekit::Scene* scene = stagekit::Scene::create();
        p3 = Phase3Probe::create();
        ASSERT_NE(p3, nullptr);
        scene->addChild(p3);
        runScene(scene);
        step();
    }
    // How often an effect ending with name was played (once or looping) so far.
    int played(const std::string& name) const {
        int n = 0;
        for (const auto& c : audio->calls())
            if (c.op == stagekit::RecordingAudioBackend::Op::Play && c.path.ends_with(name)) ++n;
        return n;
    }
    bool trayEnabled(Limbwick_Phase3::Button b) const { return p3->button(b).menu->isEnabled(); }
    bool buttonShown(Limbwick_Phase3::Button b) const { return p3->button(b).menu->isVisible(); }

    Phase3Probe* p3 = nullptr; // held by the running scene
};

} // namespace phase3_test
