#pragma once
// The fixture of the third treatment scene's tests: the shared treatment-scene fixture with
// Limbwick_Phase3 as its probe, its frame members readable and its done flags writable. The
// board is not built yet, so the probe stands a plain sprite in for the bandage cut that page
// 2's gate waits on.

#include "../treatment/TreatmentSceneFixture.hpp"
#include "phase3/Limbwick_Phase3.hpp"

#include "stagekit/Layer.hpp"
#include "stagekit/Sprite.hpp"

namespace phase3_test {

using namespace treatment_test;

class Phase3Probe : public Limbwick_Phase3 {
public:
    static Phase3Probe* create() { return stagekit::createAutoreleased<Phase3Probe>(); }
    bool init() override {
        if (!Limbwick_Phase3::init()) return false;
        board.bandageCut = stagekit::Sprite::create();
        legLayer->addChild(board.bandageCut);
        return true;
    }
    using Limbwick_Phase3::BandagesView_phase3;
    using Limbwick_Phase3::board;
    using Limbwick_Phase3::tools;
    using PatientRigHost::patientRig;
    using TreatmentScene::legLayer;
    using TreatmentScene::menuButton;
    using TreatmentScene::moodState;
    using TreatmentScene::nextButton;
    using TreatmentScene::popupOpen;
    using TreatmentScene::toolPage;
    using TreatmentScene::tray;
};

class Phase3Fixture : public TreatmentSceneFixture<Phase3Probe> {
protected:
    // Every condition of a page's gate met (the tools that would meet them are not built yet).
    void finishPage(int page) {
        Phase3Tools& t = phase->tools;
        if (page == 1)
            t.showerDone = t.vacuumDone = t.injectionDone = t.germKillerDone = t.knifeDone = 1;
        if (page == 2) {
            t.pluckerDone = t.iceDone = t.sprayDone = t.cottonDone = 1;
            phase->board.bandageCut->setVisible(false);
        }
    }
    const ItemMenu& button(Limbwick_Phase3::Button b) const { return phase->tray.at(b).button; }
};

} // namespace phase3_test
