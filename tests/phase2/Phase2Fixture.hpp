#pragma once
// The fixture of the second treatment scene's tests: the shared treatment-scene fixture with
// Limbwick_Phase2 as its probe, its frame, board, tool state and band-aid exchange made
// readable and writable, so a test can set up a moment of play and call a pick-up, a tool's
// step per finger movement or the put-back directly. Scene time and audio calls count from
// the last mark (the start marks once the set-up's rise has ended, unless told not to wait).

#include "../treatment/TreatmentSceneFixture.hpp"
#include "phase2/Limbwick_Phase2.hpp"

#include "common/PickerReport.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace phase2_test {

using namespace treatment_test;

class Phase2Probe : public Limbwick_Phase2 {
public:
    static Phase2Probe* create() { return stagekit::createAutoreleased<Phase2Probe>(); }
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
    using TreatmentScene::legStill;
    using TreatmentScene::menuButton;
    using TreatmentScene::mirror;
    using TreatmentScene::mirrorFrame;
    using TreatmentScene::moodState;
    using TreatmentScene::nextButton;
    using TreatmentScene::popupOpen;
    using TreatmentScene::room;
    using TreatmentScene::toolPage;
    using TreatmentScene::tray;
};

class Phase2Fixture : public TreatmentSceneFixture<Phase2Probe> {
protected:
    // The running scene as the class the tests' member-function tables belong to: applied
    // straight to the probe, such a pointer is mis-adjusted by GCC's undefined-behaviour
    // checker (a garbage object address in the sanitizer build).
    Limbwick_Phase2* scene() const { return phase; }
    void SetUp() override {
        TreatmentSceneFixture::SetUp();
        const std::filesystem::path assets = MENDORA_ASSET_DIR;
        ASSERT_TRUE(std::filesystem::exists(assets / "Leg2.png"))
            << "the generated pictures are not built (" << assets << ")";
        bandaidSelectionCheck = false;
        Bandaid_Color_Tag = 1001;
    }

    // Builds the scene (with these random numbers first, when given), shows its first frame
    // and, unless told not to, lets the set-up's rise end so the frame is free; then marks.
    void start(std::vector<std::uint32_t> randoms = {}, bool settle = true) {
        TreatmentSceneFixture::start(std::move(randoms));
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

    // Every condition of a page's gate met.
    void finishPage(int page) {
        Phase2Tools& t = phase->tools;
        if (page == 1) t.iceDone = t.scissorsDone = t.legMarksDone = t.sprayDone = t.cottonDone = 1;
        if (page == 2) {
            t.showerDone = t.vacuumDone = t.injectionDone = t.germKillerDone = 1;
            for (int k = 0; k < 3; ++k) phase->board.bandageCut[k]->setVisible(false);
        }
    }
    const ItemMenu& button(Limbwick_Phase2::Button b) const { return phase->tray.at(b).button; }
    // The tray button's menu and item.
    stagekit::Menu* menu(Limbwick_Phase2::Button b) const { return phase->tray.at(b).button.menu; }
    float opacityOf(Limbwick_Phase2::Button b) const {
        return phase->tray.at(b).button.item->getOpacity();
    }
    // The probe's board and tools.
    Phase2Board& board() const { return phase->board; }
    Phase2Tools& tools() const { return phase->tools; }

private:
    double started_ = 0;
    int audioFrom_ = 0;
};

} // namespace phase2_test
