#pragma once
// The fixture of the first treatment scene's tests: a fresh engine with GL (the tray's items
// need real pictures to have a size the touch dispatcher can hit), the generated pictures,
// the recording audio back end, a fresh writable directory, recorders for the Java calls and
// the message boxes (the shell tests' fixture), and the scene itself as a probe: Limbwick_Phase1
// with its frame and board members made readable (and, for the page gates, its done flags
// writable). The probe runs the scene's own set-up; the road through the character choice is tested
// with the real class.

#include "../shell/TitleFixture.hpp"
#include "phase1/Limbwick_Phase1.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/Director.hpp"
#include "stagekit/FileUtils.hpp"
#include "stagekit/Menu.hpp"
#include "stagekit/MenuItem.hpp"
#include "stagekit/RecordingAudioBackend.hpp"
#include "stagekit/Scene.hpp"
#include "stagekit/TransitionScene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace phase1_test {

class Phase1Probe : public Limbwick_Phase1 {
public:
    static Phase1Probe* create() {
        auto* layer = new Phase1Probe();
        if (!layer->init()) {
            layer->release();
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    using Limbwick_Phase1::bandAids;
    using Limbwick_Phase1::board;
    using Limbwick_Phase1::closeUp;
    using Limbwick_Phase1::tools;
    using PatientRigHost::patientRig;
    using TreatmentScene::background;
    using TreatmentScene::legLayer;
    using TreatmentScene::menuButton;
    using TreatmentScene::moodState;
    using TreatmentScene::nextButton;
    using TreatmentScene::nextPulse;
    using TreatmentScene::popupOpen;
    using TreatmentScene::toolPage;
    using TreatmentScene::tray;
};

// Canvas points of the scene's buttons, in design points for touches.
inline stagekit::Vec2 at(float x, float y) {
    return canvas::toDesign(x, y);
}
inline const stagekit::Vec2 kNextArrow = at(650, 210);
inline const stagekit::Vec2 kPrevArrow = at(110, 210);
inline const stagekit::Vec2 kMenuButton = at(130, 850);
inline const stagekit::Vec2 kNextButton = at(250, 850);

// A node's position in canvas units.
inline stagekit::Vec2 canvasOf(const stagekit::Node* node) {
    const stagekit::Vec2 p = node->getPosition();
    return {p.x / canvas::sx, p.y / canvas::sy};
}

// The shell tests' scene fixture (fresh writable directory, recording audio, Java calls and
// message boxes recorded, the process-wide state as at launch, the running scene's layer) with
// the generated pictures instead of the shell's small fixture pictures.
class Phase1Fixture : public title_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        const std::filesystem::path assets = MENDORA_ASSET_DIR;
        ASSERT_TRUE(std::filesystem::exists(assets / "Background_Ipad.png"))
            << "the generated pictures are not built (" << assets << ")";
        stagekit::FileUtils::setAssetDirectory(assets.string() + "/");
    }

    // Builds the scene (with these random numbers first, when given) and shows its first frame.
    void start(std::vector<std::uint32_t> randoms = {}) {
        if (!randoms.empty()) scriptRandom(std::move(randoms));
        stagekit::Scene* scene = stagekit::Scene::create();
        phase = Phase1Probe::create();
        ASSERT_NE(phase, nullptr);
        scene->addChild(phase);
        runScene(scene);
        step();
        started_ = elapsed();
    }
    // Seconds since the scene's first frame.
    double sceneTime() const { return elapsed() - started_; }
    // Runs frames until the scene has run t seconds.
    void until(double t) {
        if (t > sceneTime() + 1e-9) advance(static_cast<float>(t - sceneTime()));
    }

    // The index of the first recorded audio call matching, from `from` on; -1 if none.
    int audioIndex(stagekit::RecordingAudioBackend::Op op, const std::string& suffix = "",
                   int from = 0) const {
        const auto& calls = audio->calls();
        for (int i = from; i < static_cast<int>(calls.size()); ++i) {
            const auto& c = calls[static_cast<std::size_t>(i)];
            if (c.op != op) continue;
            if (!suffix.empty() && !c.path.ends_with(suffix)) continue;
            return i;
        }
        return -1;
    }

    // Every done flag of a page set (the tools that would do it are not built yet).
    void finishPage(int page) {
        Phase1Tools& t = phase->tools;
        if (page == 1)
            t.pluckerDone = t.showerDone = t.vacuumDone = t.injectionDone = t.stoneDone = 1;
        if (page == 2) t.iceDone = t.sprayDone = t.germKillerDone = t.needleDone = t.cottonDone = 1;
    }

    Phase1Probe* phase = nullptr; // held by the running scene

private:
    double started_ = 0;
};

} // namespace phase1_test
