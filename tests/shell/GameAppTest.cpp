// The application object: the fitted design space, the stored settings written at every
// launch, the first scene, and the volume rules of background and foreground.

#include "shell/GameApp.hpp"
#include "app/SceneCatalog.hpp"
#include "common/GameState.hpp"
#include "kit/Canvas.hpp"
#include "shell/HelloWorldScene.hpp"
#include "shell/Lvel_screen.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/TransitionScene.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"
#include "stagekit/services/UserDefault.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace stagekit;

namespace {

class GameAppTest : public harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        char pattern[] = "/tmp/mendora-shell-XXXXXX";
        dir_ = mkdtemp(pattern);
        FileUtils::setWritablePath(dir_.string());
        auto recorder = std::make_unique<RecordingAudioBackend>();
        audio = recorder.get();
        AudioEngine::getInstance()->setBackend(std::move(recorder));
        check = 1;
    }
    void TearDown() override {
        app.reset();
        EngineFixture::TearDown();
        FileUtils::reset();
        std::filesystem::remove_all(dir_);
        check = 1;
        Character_Selection = 1;
    }
    // The layer of type T in scene, or null.
    template <class T>
    static T* layerOf(Scene* scene) {
        if (!scene) return nullptr;
        for (const auto& child : scene->getChildren())
            if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
        return nullptr;
    }
    void launch() {
        app = makeApplication();
        ASSERT_TRUE(app->run());
    }
    std::unique_ptr<Application> app;
    RecordingAudioBackend* audio = nullptr; // owned by the audio engine

private:
    std::filesystem::path dir_;
};

TEST_F(GameAppTest, LaunchFitsTheDesignSpaceAndRunsTheFirstSceneAtOnce) {
    Director::getInstance()->setFrameSize({1080, 2400}); // a tall phone
    launch();
    Director* director = Director::getInstance();
    EXPECT_EQ(director->getWinSize(), Size(320, 480));
    EXPECT_EQ(director->getFrameSize(), Size(1080, 2400));
    // Exact fit: the window's corners map onto the frame's corners on both axes.
    EXPECT_EQ(director->convertToGL({1080, 0}), Vec2(320, 480));
    EXPECT_EQ(director->convertToGL({0, 2400}), Vec2(0, 0));
    Scene* first = director->getRunningScene();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(dynamic_cast<TransitionScene*>(first), nullptr) << "no transition";
    EXPECT_NE(layerOf<HelloWorld>(first), nullptr) << "the first scene is the title";
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60);
    // A second start of the same object does not launch again.
    EXPECT_TRUE(app->run());
    EXPECT_EQ(director->getRunningScene(), first);
}

TEST_F(GameAppTest, DeveloperStartRunsTheNamedSceneWithTheChosenGirl) {
    const SceneEntry* choice = findScene("Lvel_screen");
    ASSERT_NE(choice, nullptr);
    app = std::make_unique<GameApp>(choice->make, 2);
    ASSERT_TRUE(app->run());
    Scene* first = Director::getInstance()->getRunningScene();
    EXPECT_NE(layerOf<Lvel_screen>(first), nullptr);
    EXPECT_EQ(layerOf<HelloWorld>(first), nullptr) << "no title before it";
    EXPECT_EQ(Character_Selection, 2);
    // The launch's own work is the same: the stored settings are reset.
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("Ad_Gravity_Bottom", false));
}

TEST_F(GameAppTest, EveryLaunchResetsTheStoredSettings) {
    UserDefault* settings = UserDefault::getInstance();
    settings->setFloatForKey("Scale_Ratio", 0.85f);
    settings->setBoolForKey("Ad_Gravity_Bottom", false);
    settings->flush();
    launch();
    EXPECT_FLOAT_EQ(settings->getFloatForKey("Scale_Ratio", 0), 1.0f);
    EXPECT_TRUE(settings->getBoolForKey("Ad_Gravity_Bottom", false));
    // Both were flushed: a fresh read of the file sees them.
    Director::reset();
    EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("Scale_Ratio", 0), 1.0f);
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("Ad_Gravity_Bottom", false));
}

struct VolumeCase {
    const char* name;
    int sound;           // check
    float volumesBefore; // as the title's sound switch left them
    float inBackground;
    float afterReturn;
};

TEST_F(GameAppTest, BackgroundAndForegroundFollowTheSoundSwitch) {
    const VolumeCase cases[] = {
        {"sound on", 1, 10.0f, 0, 1},
        {"sound off", 0, 0, 0, 0},
        {"sound off leaves the volumes alone", 0, 0.5f, 0.5f, 0.5f},
    };
    launch();
    AudioEngine* audioEngine = AudioEngine::getInstance();
    Director* director = Director::getInstance();
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        check = c.sound;
        audioEngine->setEffectsVolume(c.volumesBefore);
        audioEngine->setBackgroundMusicVolume(c.volumesBefore);
        for (int round = 0; round < 2; ++round) {
            app->applicationDidEnterBackground();
            EXPECT_TRUE(director->isPaused());
            EXPECT_FLOAT_EQ(audioEngine->getEffectsVolume(), c.inBackground);
            EXPECT_FLOAT_EQ(audioEngine->getBackgroundMusicVolume(), c.inBackground);
            app->applicationWillEnterForeground();
            EXPECT_FALSE(director->isPaused());
            EXPECT_FLOAT_EQ(audioEngine->getEffectsVolume(), c.afterReturn);
            EXPECT_FLOAT_EQ(audioEngine->getBackgroundMusicVolume(), c.afterReturn);
        }
    }
}

TEST_F(GameAppTest, ProcessWideStateStartsWithSoundOnAndTheFirstGirl) {
    // Fresh values of a process that no test has touched would be 1 and 1; the fixture
    // restores check, and nothing in the shell writes Character_Selection.
    EXPECT_EQ(check, 1);
    EXPECT_EQ(Character_Selection, 1);
}

struct CanvasCase {
    Vec2 canvasPoint;
    Vec2 design;
};

TEST(CanvasTest, CanvasPointsMapPerAxisIntoTheWindow) {
    const CanvasCase cases[] = {
        {{384, 512}, {160, 240}},
        {{768, 1024}, {320, 480}},
        {{0, 0}, {0, 0}},
        {{768, 0}, {320, 0}},
    };
    for (const CanvasCase& c : cases) {
        const Vec2 p = canvas::toDesign(c.canvasPoint.x, c.canvasPoint.y);
        EXPECT_FLOAT_EQ(p.x, c.design.x);
        EXPECT_FLOAT_EQ(p.y, c.design.y);
    }
    EXPECT_NEAR(canvas::sx, 0.416667f, 1e-6);
    EXPECT_NEAR(canvas::sy, 0.46875f, 1e-6);
    EXPECT_NEAR(canvas::s, 0.442708f, 1e-6);
    // A full-canvas picture scaled by (sx, sy) covers the window exactly.
    EXPECT_FLOAT_EQ(768 * canvas::sx, 320);
    EXPECT_FLOAT_EQ(1024 * canvas::sy, 480);
}

} // namespace
