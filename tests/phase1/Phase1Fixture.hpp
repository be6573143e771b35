#pragma once
// The fixture of the first treatment scene's tests: the shared treatment-scene fixture with
// Limbwick_Phase1 as its probe, its frame and board members made readable (and, for the page
// gates, its done flags writable). The road through the character choice is tested with the
// real class.

#include "../treatment/TreatmentSceneFixture.hpp"
#include "phase1/Limbwick_Phase1.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/TransitionScene.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"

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
    using Limbwick_Phase1::BandagesView;
    using Limbwick_Phase1::bandAid;
    using Limbwick_Phase1::board;
    using Limbwick_Phase1::closeUp;
    using Limbwick_Phase1::toolHeld;
    using Limbwick_Phase1::tools;
    using PatientRigHost::patientRig;
    using TreatmentScene::background;
    using TreatmentScene::frameFrozen;
    using TreatmentScene::legLayer;
    using TreatmentScene::legStill;
    using TreatmentScene::menuButton;
    using TreatmentScene::moodState;
    using TreatmentScene::nextButton;
    using TreatmentScene::nextPulse;
    using TreatmentScene::popupOpen;
    using TreatmentScene::room;
    using TreatmentScene::toolPage;
    using TreatmentScene::tray;
};

using treatment_test::at;
using treatment_test::canvasOf;
using treatment_test::kMenuButton;
using treatment_test::kNextArrow;
using treatment_test::kNextButton;
using treatment_test::kPrevArrow;

// The shared treatment-scene fixture on the first scene's probe.
class Phase1Fixture : public treatment_test::TreatmentSceneFixture<Phase1Probe> {
protected:
    // Every done flag of a page set (the tools that would do it are not built yet).
    void finishPage(int page) {
        Phase1Tools& t = phase->tools;
        if (page == 1)
            t.pluckerDone = t.showerDone = t.vacuumDone = t.injectionDone = t.stoneDone = 1;
        if (page == 2) t.iceDone = t.sprayDone = t.germKillerDone = t.needleDone = t.cottonDone = 1;
    }
};

} // namespace phase1_test
