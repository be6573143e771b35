#pragma once
// GameApp: the application object. At launch it fits the 320 x 480 design space over the
// whole screen, resets the two stored settings and runs the first scene; going to the
// background pauses the game and, with sound on, silences it; coming back undoes both.

#include "stagekit/core/Application.hpp"

#include <memory>
#include <string>

namespace stagekit {
class Scene;
}

class GameApp : public stagekit::Application {
public:
    // A scene's static scene(): a new scene holding a new layer.
    using SceneFactory = stagekit::Scene* (*)();

    GameApp();
    // A developer start (the launcher's --scene and --girl): the launch runs start's scene
    // instead of the title (the title when null) and, with girl 1 or 2, sets
    // Character_Selection first.
    GameApp(SceneFactory start, int girl);
    ~GameApp() override;

    // Sets up the design space and the stored settings and runs the first scene; true.
    bool applicationDidFinishLaunching() override;
    // Pauses the director; with sound on (check == 1) both volumes go to 0.
    void applicationDidEnterBackground() override;
    // Resumes the director; with sound on both volumes go to 10.0 (full volume).
    void applicationWillEnterForeground() override;

    // The scene the launch runs first.
    static stagekit::Scene* firstScene();

private:
    SceneFactory start_ = nullptr;
    int girl_ = 0;
};

// The launcher's factory: a new application object (not launched yet).
std::unique_ptr<stagekit::Application> makeApplication();
// The launcher's banner native: what the Java side's banner report does
// (demoClass::ScaleMyView).
void bannerNative(const std::string& percent);
// The launcher's start before the GL context: the title's pictures read and decoding.
void loadBeforeGraphics(const std::string& scene);
