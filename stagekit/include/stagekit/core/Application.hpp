#pragma once
// The application object: the launcher (desktop window, headless run or the phone's renderer
// start) creates one and calls these hooks.

namespace stagekit {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application of the process, or null before it is created.
    static Application* getInstance();

    // The engine has finished launching: set up and run the first scene. False aborts.
    virtual bool applicationDidFinishLaunching() = 0;
    // The application leaves the screen.
    virtual void applicationDidEnterBackground() = 0;
    // The application comes back.
    virtual void applicationWillEnterForeground() = 0;

    // Starts the application: calls applicationDidFinishLaunching once. The launcher then
    // drives frames.
    bool run();
    bool isLaunched() const { return launched_; }

private:
    bool launched_ = false;
};

} // namespace stagekit
