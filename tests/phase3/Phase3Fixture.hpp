#pragma once
// The fixture of the third treatment scene's tests: the shared treatment-scene fixture with
// Limbwick_Phase3 as its probe, its frame, board, tool and x-ray members made readable and
// writable. Touches go through the engine's real dispatcher (touchDown, touchMove, touchUp);
// a test may also call a tool's pick-up, its completion and its put-back directly.

#include "../treatment/TreatmentSceneFixture.hpp"
#include "phase3/Limbwick_Phase3.hpp"

#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"

#include <string>

namespace phase3_test {

using namespace treatment_test;

class Phase3Probe : public Limbwick_Phase3 {
public:
    static Phase3Probe* create() { return stagekit::createAutoreleased<Phase3Probe>(); }
    using Limbwick_Phase3::BandagesView_phase3;
    using Limbwick_Phase3::bandAid;
    using Limbwick_Phase3::board;
    using Limbwick_Phase3::designer;
    using Limbwick_Phase3::toolHeld;
    using Limbwick_Phase3::tools;
    using Limbwick_Phase3::xray;
    using PatientRigHost::patientRig;
    using TreatmentScene::frameFrozen;
    using TreatmentScene::legLayer;
    using TreatmentScene::legStill;
    using TreatmentScene::menuButton;
    using TreatmentScene::moodState;
    using TreatmentScene::nextButton;
    using TreatmentScene::popupOpen;
    using TreatmentScene::toolPage;
    using TreatmentScene::tray;
};

class Phase3Fixture : public TreatmentSceneFixture<Phase3Probe> {
protected:
    // Every condition of a page's gate met without the tools that would meet them.
    void finishPage(int page) {
        Phase3Tools& t = phase->tools;
        if (page == 1)
            t.showerDone = t.vacuumDone = t.injectionDone = t.germKillerDone = t.knifeDone = 1;
        if (page == 2) {
            t.pluckerDone = t.iceDone = t.sprayDone = t.cottonDone = 1;
            phase->board.bandageCut->setVisible(false);
        }
    }
    // The running scene as the class the tests' member-function tables belong to: applied
    // straight to the probe, such a pointer is mis-adjusted by GCC's undefined-behaviour
    // checker (a garbage object address in the sanitizer build).
    Limbwick_Phase3* scene() const { return phase; }
    // The x-ray done the child's way: the plate out, dragged onto the spot, its window tapped,
    // and the viewer closed and the tray back.
    void finishXray() {
        phase->BTN_XrayAction(nullptr);
        const stagekit::Vec2 spot = phase->board.xraySpot->getPosition();
        phase->xray.touchMoved(spot);
        phase->xray.touchBegan(spot);
        advance(1.1f);
        ASSERT_TRUE(phase->xray.xrayDone());
        ASSERT_FALSE(phase->xray.isBusy());
    }
    const ItemMenu& button(Limbwick_Phase3::Button b) const { return phase->tray.at(b).button; }
    bool trayEnabled(Limbwick_Phase3::Button b) const { return button(b).menu->isEnabled(); }
    bool buttonShown(Limbwick_Phase3::Button b) const { return button(b).menu->isVisible(); }
    // How often an effect ending with name was played (once or looping) so far.
    int played(const std::string& name) const {
        int n = 0;
        for (const auto& c : audio->calls())
            if (c.op == stagekit::RecordingAudioBackend::Op::Play && c.path.ends_with(name)) ++n;
        return n;
    }
};

} // namespace phase3_test
