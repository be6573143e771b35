// Sound effects through the kit: once or looping, stopped by id or all at once.

#include "kit/NUVSound.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

using namespace stagekit;

namespace {

// Runs the sound kit against a backend that records its calls, so the test can read back what
// reached the audio engine. SetUp writes two stub files into a fresh temporary directory and makes
// it the asset directory before any effect is played; TearDown undoes this.
class SoundKitTest : public harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        char pattern[] = "/tmp/mendora-kit-sounds-XXXXXX";
        dir_ = mkdtemp(pattern);
        FileUtils::setAssetDirectory(dir_.string());
        for (const char* name : {"Button.m4a", "Ice.m4a"}) std::ofstream(dir_ / name) << "x";
        auto recorder = std::make_unique<RecordingAudioBackend>();
        // The raw pointer is taken before the move, because the local unique_ptr is empty once the
        // engine owns the recorder.
        audio = recorder.get();
        AudioEngine::getInstance()->setBackend(std::move(recorder));
    }
    void TearDown() override {
        // The engine fixture goes down first, while the asset directory still exists; the
        // directory is deleted last.
        EngineFixture::TearDown();
        FileUtils::reset();
        std::filesystem::remove_all(dir_);
    }
    RecordingAudioBackend* audio = nullptr; // owned by the audio engine

private:
    std::filesystem::path dir_;
};

TEST_F(SoundKitTest, EffectsPlayOnceOrLoopAndStop) {
    const unsigned once = NUVSound::playEffect("Button.m4a");
    const unsigned loop = NUVSound::playEffect("Ice.m4a", true);
    const unsigned again = NUVSound::playEffect("Ice.m4a", false);
    EXPECT_NE(once, 0u);
    EXPECT_NE(loop, once);
    std::vector<bool> loops;
    for (const RecordingAudioBackend::Call& call : audio->calls())
        if (call.op == RecordingAudioBackend::Op::Play) loops.push_back(call.loop);
    EXPECT_EQ(loops, (std::vector<bool>{false, true, false}));
    NUVSound::stopEffect(loop);
    // Ice.m4a plays twice at this point, looping and once. Stopping by id must end the looping one
    // and leave the other.
    EXPECT_EQ(audio->playing(), (std::set<unsigned>{once, again}));
    NUVSound::stopAllEffects();
    EXPECT_TRUE(audio->playing().empty());
}

} // namespace
