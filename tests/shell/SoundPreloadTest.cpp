// The sounds the game decodes ahead: each scene's first sounds while the scene before it runs
// (the title's at the launch), every one a sound of the game and listed once, asked of the
// audio engine in the order of the list, and only when every frame is drawn.

#include "TitleFixture.hpp"
#include "shell/ScenePreload.hpp"

#include "shell/GameApp.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/render/PicturePreloader.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TextureCache.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace title_test {
namespace {

using Op = stagekit::RecordingAudioBackend::Op;

TEST(SoundPreloadRows, EveryListedSoundIsAGameSoundListedOnce) {
    std::vector<std::string> all = soundsOf("HelloWorld");
    EXPECT_FALSE(all.empty()) << "the title's own sounds";
    for (const NextScenePictures& row : nextScenePictures()) {
        const std::vector<std::string> sounds = soundsAfter(row.scene);
        EXPECT_FALSE(sounds.empty()) << row.scene;
        all.insert(all.end(), sounds.begin(), sounds.end());
    }
    std::set<std::string> seen;
    for (const std::string& sound : all) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(MENDORA_ASSET_DIR) + "/" + sound))
            << sound << " is no sound of the game (it would be skipped without a word)";
        EXPECT_TRUE(seen.insert(sound).second) << sound << " is listed twice";
    }
    EXPECT_TRUE(soundsAfter("Design").empty());
    EXPECT_EQ(soundsOf("Limbwick_Phase3"), soundsAfter("Limbwick_Phase2")) << "a row's next";
}

class SoundPreloadTest : public SceneFixture {};

TEST_F(SoundPreloadTest, TheNextScenesSoundsAreAskedForOnlyWhenEveryFrameIsDrawn) {
    stagekit::Renderer* renderer = stagekit::Renderer::getInstance();
    ASSERT_NE(renderer, nullptr);
    const std::vector<std::string> sounds = soundsAfter("Limbwick_Phase2");
    ASSERT_FALSE(sounds.empty());
    const struct {
        bool onDemand;
        std::size_t asked;
    } cases[] = {{true, 0}, {false, sounds.size()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onDemand ? "drawn on demand" : "every frame drawn");
        renderer->setDrawOnDemand(c.onDemand);
        const std::size_t before = audio->calls().size();
        preloadSounds(sounds);
        std::vector<std::string> asked;
        for (std::size_t i = before; i < audio->calls().size(); ++i) {
            ASSERT_EQ(audio->calls()[i].op, Op::Preload);
            asked.push_back(std::filesystem::path(audio->calls()[i].path).filename().string());
        }
        EXPECT_EQ(asked.size(), c.asked);
        if (c.asked) {
            EXPECT_EQ(asked, sounds) << "in the order of the list";
        }
    }
}

// The title comes in without a scene switch: its launch still asks for the choice's pictures
// while the title runs, and for the title's and the choice's sounds once the audio is up.
TEST_F(SoundPreloadTest, TheLaunchAsksForWhatFollowsTheFirstScene) {
    stagekit::FileUtils::setAssetDirectory(MENDORA_ASSET_DIR);
    stagekit::Renderer::getInstance()->setDrawOnDemand(false);
    GameApp app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    frames(30);
    // The preloader's reads finish on the decoding threads, whose pace depends on the
    // machine: the frames go on (the same fixed step) until it is through, within a bound.
    for (int i = 0; i < 100000 && !stagekit::PicturePreloader::getInstance()->done(); ++i)
        frames(1);
    EXPECT_NE(stagekit::TextureCache::getInstance()->textureForKey("level_bg.png"), nullptr)
        << "the choice's background is read while the title runs";
    EXPECT_TRUE(stagekit::PicturePreloader::getInstance()->done());
    std::vector<std::string> asked;
    for (const auto& call : audio->calls())
        if (call.op == Op::Preload)
            asked.push_back(std::filesystem::path(call.path).filename().string());
    std::vector<std::string> want = soundsOf("HelloWorld");
    const std::vector<std::string> after = soundsAfter("HelloWorld");
    want.insert(want.end(), after.begin(), after.end());
    EXPECT_EQ(asked, want);
}

} // namespace
} // namespace title_test
