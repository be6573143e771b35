#pragma once
// The band-aid picker's test bench: a fresh engine with GL up, the generated pictures, the
// recording audio back end, and a running scene whose host layer stands in for a treatment
// scene: it records the touches that reach it and opens pickers over itself at z 700.

#include "common/PickerReport.hpp"
#include "treatment/BandAidGlobalView.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <memory>

namespace picker_test {

// Stands in for the scene that opens the picker: counts the touches that get past it.
class HostLayer : public stagekit::Layer {
public:
    static HostLayer* create() {
        auto* layer = stagekit::createAutoreleased<HostLayer>();
        layer->setTouchEnabled(true);
        return layer;
    }
    void touchesBegan(const stagekit::TouchSet&, stagekit::Event*) override { ++began; }
    int began = 0;
};

class PickerFixture : public stagekit::harness::GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        stagekit::FileUtils::setAssetDirectory(MENDORA_ASSET_DIR);
        auto recorder = std::make_unique<stagekit::RecordingAudioBackend>();
        audio = recorder.get();
        stagekit::AudioEngine::getInstance()->setBackend(std::move(recorder));
        Bandaid_Color_Tag = 0;
        bandaidSelectionCheck = false;
        stagekit::Scene* scene = stagekit::Scene::create();
        host = HostLayer::create();
        scene->addChild(host);
        runScene(scene);
        step();
    }
    void TearDown() override {
        GLFixture::TearDown();
        stagekit::FileUtils::reset();
    }

    // A new picker over the host, as a treatment scene opens it; one frame runs so that its
    // actions start.
    BandAidGlobalView* open() {
        BandAidGlobalView* view = BandAidGlobalView::create();
        host->addChild(view, 700);
        step();
        return view;
    }

    HostLayer* host = nullptr;                        // held by the running scene
    stagekit::RecordingAudioBackend* audio = nullptr; // owned by the audio engine
};

} // namespace picker_test
