#pragma once
// The fixture of the second treatment scene's tests: a fresh engine with GL (the tools' hit
// boxes are the generated pictures' sizes), the generated pictures, the recording audio back
// end, and the scene itself as a probe: Limbwick_Phase2 with its board, tool state and
// band-aid exchange made readable and writable, so a test can set up a moment of play and
// call a pick-up, a tool's step per finger movement or the put-back directly.

#include "../shell/TitleFixture.hpp"
#include "phase2/Limbwick_Phase2.hpp"

#include "kit/Canvas.hpp"
#include "treatment/PickerReport.hpp"

#include "stagekit/Menu.hpp"
#include "stagekit/MenuItem.hpp"
#include "stagekit/RecordingAudioBackend.hpp"
#include "stagekit/Scene.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace phase2_test {

class Phase2Probe : public Limbwick_Phase2 {
public:
    static Phase2Probe* create() {
        auto* layer = new Phase2Probe();
        if (!layer->init()) {
            layer->release();
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    using Limbwick_Phase2::BandagesView_phase2;
    using Limbwick_Phase2::bandAid;
    using Limbwick_Phase2::board;
    using Limbwick_Phase2::designer;
    using Limbwick_Phase2::toolHeld;
    using Limbwick_Phase2::tools;
    using Limbwick_Phase2::tubeHomeX;
    using Limbwick_Phase2::xray;
    using PatientRigHost::patientBody;
    using PatientRigHost::patientFace;
    using PatientRigHost::patientRig;
    using TreatmentScene::background;
    using TreatmentScene::frameFrozen;
    using TreatmentScene::legLayer;
    using TreatmentScene::mirror;
    using TreatmentScene::mirrorFrame;
    using TreatmentScene::moodState;
    using TreatmentScene::nextButton;
    using TreatmentScene::popupOpen;
    using TreatmentScene::toolPage;
    using TreatmentScene::tray;
};

// A canvas point in design points (where touches and positions are compared).
inline stagekit::Vec2 at(float x, float y) {
    return canvas::toDesign(x, y);
}
// A node's position in canvas units.
inline stagekit::Vec2 canvasOf(const stagekit::Node* node) {
    const stagekit::Vec2 p = node->getPosition();
    return {p.x / canvas::sx, p.y / canvas::sy};
}

class Phase2Fixture : public title_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        const std::filesystem::path assets = MENDORA_ASSET_DIR;
        ASSERT_TRUE(std::filesystem::exists(assets / "Leg2.png"))
            << "the generated pictures are not built (" << assets << ")";
        stagekit::FileUtils::setAssetDirectory(assets.string() + "/");
        bandaidSelectionCheck = false;
        Bandaid_Color_Tag = 1001;
    }

    // Builds the scene (with these random numbers first, when given), shows its first frame
    // and, unless told not to, lets the set-up's rise end so the frame is free.
    void start(std::vector<std::uint32_t> randoms = {}, bool settle = true) {
        if (!randoms.empty()) scriptRandom(std::move(randoms));
        stagekit::Scene* scene = stagekit::Scene::create();
        phase = Phase2Probe::create();
        ASSERT_NE(phase, nullptr);
        scene->addChild(phase);
        runScene(scene);
        step();
        if (settle) advance(1.1f);
        mark();
    }
    // Starts counting scene time and audio calls from now.
    void mark() {
        markTime();
        audioFrom_ = static_cast<int>(audio->calls().size());
    }
    // Starts counting scene time from now (the audio calls still from the last mark).
    void markTime() { started_ = elapsed(); }
    double sceneTime() const { return elapsed() - started_; }
    // Runs frames until t seconds after the last mark.
    void until(double t) {
        if (t > sceneTime() + 1e-9) advance(static_cast<float>(t - sceneTime()));
    }

    // The files played since the last mark, in order.
    std::vector<std::string> played() const {
        std::vector<std::string> names;
        const auto& calls = audio->calls();
        for (std::size_t i = static_cast<std::size_t>(audioFrom_); i < calls.size(); ++i)
            if (calls[i].op == stagekit::RecordingAudioBackend::Op::Play)
                names.push_back(std::filesystem::path(calls[i].path).filename().string());
        return names;
    }
    bool playedFile(const std::string& name) const {
        for (const std::string& n : played())
            if (n == name) return true;
        return false;
    }
    // The tray button's menu and item.
    stagekit::Menu* menu(Limbwick_Phase2::Button b) const { return phase->tray.at(b).button.menu; }
    float opacityOf(Limbwick_Phase2::Button b) const {
        return phase->tray.at(b).button.item->getOpacity();
    }
    // The probe's board and tools.
    Phase2Board& board() const { return phase->board; }
    Phase2Tools& tools() const { return phase->tools; }

    Phase2Probe* phase = nullptr; // held by the running scene

private:
    double started_ = 0;
    int audioFrom_ = 0;
};

} // namespace phase2_test
