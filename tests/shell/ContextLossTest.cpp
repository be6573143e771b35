// The return from the background on a phone brings a brand-new GL context in which every GL
// object of the old one is gone. The renderer-start native's second start makes them all
// again: the title's next frame after the loss is, pixel for pixel, the frame a run without
// the loss draws at the same moment.

#include "common/GameState.hpp"
#include "shell/RendererStart.hpp"

#include "stagekit/core/Clock.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Random.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace stagekit;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 480;
constexpr float kFrame = 1.0f / 60;
// The loss comes at 9.5 s, when the whole intro is on screen: the shower and germ sprays run
// again (particle textures from their files' embedded pictures), the injection has begun its
// loop, the play button pulses.
constexpr int kFramesBeforeLoss = 570;
constexpr int kFramesAfterLoss = 30;

struct Frames {
    std::vector<std::uint8_t> afterLoss; // the first frame drawn after the loss
    std::vector<std::uint8_t> last;      // kFramesAfterLoss frames later
};

// Distinct colours of a frame: a frame of the title shows thousands, a broken one one or two.
std::size_t colours(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint32_t> all;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        all.push_back(std::uint32_t(rgba[i]) << 16 | std::uint32_t(rgba[i + 1]) << 8 | rgba[i + 2]);
    std::sort(all.begin(), all.end());
    return static_cast<std::size_t>(std::unique(all.begin(), all.end()) - all.begin());
}

// Pixels where two frames differ.
std::size_t differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size()) / 4;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); i += 4)
        if (!std::equal(a.begin() + i, a.begin() + i + 4, b.begin() + i)) ++n;
    return n;
}

class ContextLossTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/mendora-context-XXXXXX";
        data_ = mkdtemp(pattern);
        AudioEngine::setDefaultBackendFactory(
            [] { return std::make_unique<RecordingAudioBackend>(); });
        Log::setSink([](std::string_view) {});
    }
    void TearDown() override {
        AudioEngine::setDefaultBackendFactory({});
        Log::setSink({});
        FileUtils::reset();
        std::filesystem::remove_all(data_);
    }

    // The game from its launch, started by the renderer-start native on a headless surface,
    // with the same clock and random numbers every run; with lose, the context is destroyed
    // after kFramesBeforeLoss frames and the native starts again on a new one.
    Frames run(bool lose) {
        Director::reset();
        FileUtils::setAssetDirectory(MENDORA_ASSET_DIR);
        FileUtils::setWritablePath(data_.string());
        check = 1;
        Character_Selection = 1;
        std::int64_t now = 1767225600LL * 1000000;
        std::uint32_t draws = 0;
        Clock::setSource([&now] { return now; });
        Random::setSource([&draws] { return draws++ * 2654435761u; });
        Frames frames;
        std::string error;
        auto surface = HeadlessContext::create(kWidth, kHeight, &error);
        EXPECT_NE(surface, nullptr) << error;
        if (!surface) return frames;
        {
            RendererStart start;
            start.surfaceCreated(kWidth, kHeight);
            EXPECT_NE(Renderer::getInstance(), nullptr) << "the first start creates the renderer";
            for (int i = 1; i <= kFramesBeforeLoss + kFramesAfterLoss; ++i) {
                if (lose && i == kFramesBeforeLoss + 1) {
                    EXPECT_TRUE(surface->replaceContext(&error)) << error;
                    start.surfaceCreated(kWidth, kHeight);
                }
                now += 16667;
                Director::getInstance()->mainLoop(kFrame);
                if (i == kFramesBeforeLoss + 1) frames.afterLoss = surface->readFrame();
            }
            frames.last = surface->readFrame();
            // The scenes and textures go while the context is still there to free them in.
            Director::reset();
            Renderer::destroy();
        }
        Clock::setSource({});
        Random::setSource({});
        return frames;
    }

private:
    std::filesystem::path data_;
};

TEST_F(ContextLossTest, TitleDrawsOnANewContextExactlyAsWithoutTheLoss) {
    const Frames kept = run(false);
    const Frames lost = run(true);
    ASSERT_GT(colours(kept.afterLoss), 1000u) << "the title is drawn, not a blank frame";
    EXPECT_EQ(differing(lost.afterLoss, kept.afterLoss), 0u)
        << "the first frame on the new context";
    EXPECT_EQ(differing(lost.last, kept.last), 0u) << "half a second later";
    EXPECT_GT(colours(lost.afterLoss), 1000u);
}

} // namespace
