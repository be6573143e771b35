#include "shell/GameApp.hpp"

#include "common/GameState.hpp"
#include "common/demoClass.hpp"
#include "kit/Canvas.hpp"
#include "shell/HelloWorldScene.hpp"
#include "shell/ScenePreload.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/MainThread.hpp"
#include "stagekit/core/TouchDispatcher.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/UserDefault.hpp"

using namespace stagekit;

namespace {
// The volume the sound switch uses for "on"; the audio engine treats it as full volume.
constexpr float kVolumeOn = 10.0f;
} // namespace

GameApp::GameApp() = default;
GameApp::GameApp(SceneFactory start, int girl) : start_(start), girl_(girl) {}
GameApp::~GameApp() = default;

Scene* GameApp::firstScene() {
    return HelloWorld::scene();
}

bool GameApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // Stretched over the whole screen on both axes: every scene sees a 320 x 480 window.
    director->setDesignResolutionSize(canvas::kDesignWidth, canvas::kDesignHeight,
                                      ResolutionPolicy::ExactFit);
    // Every launch forgets a banner squeeze stored by an earlier run.
    UserDefault* settings = UserDefault::getInstance();
    settings->setFloatForKey("Scale_Ratio", 1.0f);
    settings->flush();
    settings->setBoolForKey("Ad_Gravity_Bottom", true);
    settings->flush();
    if (girl_ == 1 || girl_ == 2) Character_Selection = girl_;
    // The next scene's pictures load while each scene runs.
    installScenePreload();
    director->runWithScene(start_ ? start_() : firstScene());
    // The first scene came in without a switch, so no switch hook asked for what follows it.
    const std::string first = sceneClassName(director->getRunningScene());
    preloadPicturesAfter(first);
    // The sound system starts in the background once the first frame is drawn (a job posted
    // by a job runs a frame later), so the first sound (the title's, four seconds in) does
    // not wait for it and the launch does not share the dynamic loader with it.
    // The first scene's sounds, and those of the scene after it, are decoded on the back
    // end's thread once it has started.
    MainThread::post([first] {
        MainThread::post([first] {
            AudioEngine::getInstance()->backend();
            preloadSounds(soundsOf(first));
            preloadSounds(soundsAfter(first));
        });
    });
    return true;
}

void GameApp::applicationDidEnterBackground() {
    Director* director = Director::getInstance();
    // The fingers on the screen are taken away with the app: each ends as a cancelled touch,
    // which the scenes end like a release (a tool in the finger goes back). The launcher's
    // loops cancel them too before calling this; cancelling twice finds nothing the second
    // time.
    director->getTouchDispatcher()->cancelAll();
    director->pause();
    if (check == 1) {
        AudioEngine::getInstance()->setEffectsVolume(0);
        AudioEngine::getInstance()->setBackgroundMusicVolume(0);
    }
}

void GameApp::applicationWillEnterForeground() {
    Director::getInstance()->resume();
    // With sound off the volumes stay where the sound switch put them (0).
    if (check == 1) {
        AudioEngine::getInstance()->setEffectsVolume(kVolumeOn);
        AudioEngine::getInstance()->setBackgroundMusicVolume(kVolumeOn);
    }
}

std::unique_ptr<Application> makeApplication() {
    return std::make_unique<GameApp>();
}

void bannerNative(const std::string& percent) {
    demoClass::ScaleMyView(percent);
}

void loadBeforeGraphics(const std::string& scene) {
    // Only the title's: a scene started by name is a developer's start.
    if (scene.empty() || scene == "HelloWorld") decodeTitlePictures();
}
