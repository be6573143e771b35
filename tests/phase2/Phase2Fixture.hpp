#pragma once
// The fixture of the second treatment scene's tests: the shared treatment-scene fixture with
// Limbwick_Phase2 as its probe, its frame members readable and its done flags writable. The
// board is not built yet, so the probe stands three plain sprites in for the bandage cuts
// that page 2's gate waits on.

#include "../treatment/TreatmentSceneFixture.hpp"
#include "phase2/Limbwick_Phase2.hpp"

#include "stagekit/Layer.hpp"
#include "stagekit/Sprite.hpp"

namespace phase2_test {

using namespace treatment_test;

class Phase2Probe : public Limbwick_Phase2 {
public:
    static Phase2Probe* create() { return stagekit::createAutoreleased<Phase2Probe>(); }
    bool init() override {
        if (!Limbwick_Phase2::init()) return false;
        for (int k = 0; k < 3; ++k) {
            board.bandageCut[k] = stagekit::Sprite::create();
            legLayer->addChild(board.bandageCut[k]);
        }
        return true;
    }
    using Limbwick_Phase2::BandagesView_phase2;
    using Limbwick_Phase2::board;
    using Limbwick_Phase2::tools;
    using Limbwick_Phase2::tubeHomeX;
    using TreatmentScene::menuButton;
    using TreatmentScene::mirror;
    using TreatmentScene::mirrorFrame;
    using TreatmentScene::moodState;
    using TreatmentScene::nextButton;
    using TreatmentScene::popupOpen;
    using TreatmentScene::toolPage;
    using TreatmentScene::tray;
};

class Phase2Fixture : public TreatmentSceneFixture<Phase2Probe> {
protected:
    // Every condition of a page's gate met (the tools that would meet them are not built yet).
    void finishPage(int page) {
        Phase2Tools& t = phase->tools;
        if (page == 1) t.iceDone = t.scissorsDone = t.legMarksDone = t.sprayDone = t.cottonDone = 1;
        if (page == 2) {
            t.showerDone = t.vacuumDone = t.injectionDone = t.germKillerDone = 1;
            for (int k = 0; k < 3; ++k) phase->board.bandageCut[k]->setVisible(false);
        }
    }
    const ItemMenu& button(Limbwick_Phase2::Button b) const { return phase->tray.at(b).button; }
};

} // namespace phase2_test
