#pragma once
// The fixtures of the title and character-choice tests: a fresh engine per test (frames of a
// fixed dt, fake clock, captured log lines), a fresh writable directory, the recording audio
// back end, and recorders for the Java calls the game makes and the message boxes it shows.
// The process-wide game state starts as at launch. SceneFixture adds the headless GL context
// and the fixture pictures, for tests that run the scenes.

#include "TitleAssets.hpp"
#include "common/GameState.hpp"
#include "common/demoClass.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/TransitionScene.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/JavaCaller.hpp"
#include "stagekit/services/Platform.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"
#include "stagekit/testing/EngineFixture.hpp"
#include "stagekit/testing/GLFixture.hpp"
#include "stagekit/testing/RecordingJavaSide.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace title_test {

template <class Base>
class GameFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        char pattern[] = "/tmp/mendora-title-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directories(root_ / "data");
        stagekit::FileUtils::setWritablePath((root_ / "data").string());
        auto recorder = std::make_unique<stagekit::RecordingAudioBackend>();
        audio = recorder.get();
        stagekit::AudioEngine::getInstance()->setBackend(std::move(recorder));
        stagekit::JavaCaller::setJavaSide(
            std::make_unique<stagekit::harness::RecordingJavaSide>(&javaCalls));
        stagekit::Platform::setMessageBoxPresenter(
            [this](const std::string& title, const std::string& text) {
                messageBoxes.emplace_back(title, text);
            });
        check = 1;
        Character_Selection = 1;
        ScalePixels = 100.0f;
    }
    void TearDown() override {
        Base::TearDown();
        stagekit::JavaCaller::setJavaSide(nullptr);
        stagekit::Platform::setMessageBoxPresenter({});
        stagekit::FileUtils::reset();
        std::filesystem::remove_all(root_);
    }

    // How many times the game made the Java call ("Mendora2.showMore", ...).
    int javaCallCount(const std::string& call) const {
        return static_cast<int>(std::count(javaCalls.begin(), javaCalls.end(), call));
    }
    const std::filesystem::path& root() const { return root_; }
    std::string dataPath(const std::string& name) const { return (root_ / "data" / name).string(); }

    stagekit::RecordingAudioBackend* audio = nullptr; // owned by the audio engine
    // The Java calls the game made, as "Mendora2.showMore", in order.
    std::vector<std::string> javaCalls;
    std::vector<std::pair<std::string, std::string>> messageBoxes;

private:
    std::filesystem::path root_;
};

using TitleFixture = GameFixture<stagekit::harness::EngineFixture>;

class SceneFixture : public GameFixture<stagekit::harness::GLFixture> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        stagekit::FileUtils::setAssetDirectory(fixtureAssetDirectory());
    }

    // Runs T's scene as the first scene and its first frame; its layer, or null.
    template <class T>
    T* start() {
        runScene(T::scene());
        step();
        return runningLayer<T>();
    }
    // Runs frames until the scene has run for t seconds.
    void until(double t) {
        if (t > elapsed()) advance(static_cast<float>(t - elapsed()));
    }

    // The layer of type T in the running scene, or null (also while a transition runs).
    template <class T>
    T* runningLayer() const {
        stagekit::Scene* scene = runningScene();
        if (!scene || dynamic_cast<stagekit::TransitionScene*>(scene)) return nullptr;
        for (const auto& child : scene->getChildren())
            if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
        return nullptr;
    }
};

} // namespace title_test
