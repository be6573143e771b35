#pragma once
// The x-ray viewer's tests: GL up, the generated pictures, the recording audio back end and
// the host scene running, configured like the second scene (the plate pops up on the spot) or
// like the third (the plate is dragged from beside the tray).

#include "XrayHostScene.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace xray_test {

// The spots: the leg's (second scene) and the finger's (third scene), canvas.
inline constexpr stagekit::Vec2 kLegSpot{204, 433};
inline constexpr stagekit::Vec2 kFingerSpot{407, 761};

inline XrayRules legRules() {
    return XrayRules::legViewer();
}
inline XrayRules plateRules() {
    return XrayRules::draggedPlate("Char_Xray.png", "Char_Xray2.png");
}

inline stagekit::Vec2 at(stagekit::Vec2 c) {
    return canvas::toDesign(c.x, c.y);
}
inline stagekit::Vec2 canvasOf(const stagekit::Node* node) {
    return {node->getPosition().x / canvas::sx, node->getPosition().y / canvas::sy};
}

class XrayFixture : public stagekit::harness::GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        stagekit::FileUtils::setAssetDirectory(std::string(MENDORA_ASSET_DIR) + "/");
        auto backend = std::make_unique<stagekit::RecordingAudioBackend>();
        audio = backend.get();
        stagekit::AudioEngine::getInstance()->setBackend(std::move(backend));
    }
    void TearDown() override {
        GLFixture::TearDown();
        stagekit::FileUtils::reset();
    }

    // Runs the host scene with the rules and shows its first frame.
    XrayHostScene* show(XrayRules rules, int hintZ = 30) {
        stagekit::Scene* scene = stagekit::Scene::create();
        host = XrayHostScene::create(rules, rules.dragged ? kFingerSpot : kLegSpot, hintZ);
        scene->addChild(host);
        runScene(scene);
        step();
        return host;
    }
    XrayViewer& viewer() { return host->viewer; }

    // The x-ray tray button, in design points.
    stagekit::Vec2 button() const { return canvas::toDesign(625, 70); }
    // Presses the x-ray button and lifts the finger (the second scene's viewer stays up).
    void pressButton() { tap(button()); }
    // Opens, taps the window and lets the close and the tray's return run.
    void openTapAndClose() {
        pressButton();
        tap(viewer().xrayWindow()->getPosition());
        advance(1.1f);
    }
    // The third scene's plate: down on the button, along to the spot, up again.
    void dragPlateTo(stagekit::Vec2 canvasPoint, int steps = 6) {
        drag(button(), at(canvasPoint), steps);
    }
    bool trayEnabled() const { return host->tray.at(0).button.menu->isEnabled(); }

    // The plays asked for, by file name, in order, from call `from` on.
    std::vector<std::string> plays(std::size_t from = 0) const {
        std::vector<std::string> out;
        const auto& calls = audio->calls();
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].op == stagekit::RecordingAudioBackend::Op::Play)
                out.push_back(calls[i].path.substr(calls[i].path.rfind('/') + 1));
        return out;
    }
    int stopAlls() const {
        int n = 0;
        for (const auto& c : audio->calls())
            n += c.op == stagekit::RecordingAudioBackend::Op::StopAll;
        return n;
    }

    stagekit::RecordingAudioBackend* audio = nullptr;
    XrayHostScene* host = nullptr; // held by the running scene
};

} // namespace xray_test
