#pragma once
// The services tests' fixture: a fresh engine (EngineFixture, or GLFixture for drawing) with
// a fresh writable directory and a fresh asset directory per test, and the recording audio
// back end installed.

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"
#include "stagekit/testing/EngineFixture.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace stagekit::services_test {

template <class Base>
class ServicesFixtureOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) return;
        char pattern[] = "/tmp/stagekit-services-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "assets");
        FileUtils::setWritablePath((root_ / "data").string());
        FileUtils::setAssetDirectory((root_ / "assets").string());
        auto recorder = std::make_unique<RecordingAudioBackend>();
        audio = recorder.get();
        AudioEngine::getInstance()->setBackend(std::move(recorder));
    }
    void TearDown() override {
        Base::TearDown();
        FileUtils::reset();
        std::filesystem::remove_all(root_);
    }

    // Writes a file into the asset directory; returns its full path.
    std::string writeAsset(const std::string& name, const std::string& content) const {
        const auto path = root_ / "assets" / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    std::string dataPath(const std::string& name) const { return (root_ / "data" / name).string(); }

    RecordingAudioBackend* audio = nullptr; // owned by the audio engine

private:
    std::filesystem::path root_;
};

using ServicesFixture = ServicesFixtureOn<harness::EngineFixture>;
using ServicesGLFixture = ServicesFixtureOn<harness::GLFixture>;

} // namespace stagekit::services_test
