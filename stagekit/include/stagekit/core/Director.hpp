#pragma once
// The director owns the frame loop, the running scene and the process-wide services that
// scenes reach through it (scheduler, action manager, touch and key dispatch).

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Ref.hpp"

#include <functional>
#include <memory>

namespace stagekit {

class ActionManager;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;

// How the design space is fitted over the frame.
enum class ResolutionPolicy {
    ExactFit, // stretched over the whole frame per axis; the aspect is not kept
};

class Director {
public:
    // The process-wide director.
    static Director* getInstance();
    // Tears the running scene and every service down and starts afresh (tests, shutdown).
    static void reset();

    // The design size: what scenes see as the window (320 x 480 in the game).
    Size getWinSize() const { return designSize_; }
    // The frame (window or surface) size in pixels.
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size pixels);
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // A view location (pixels, y down) in design space (y up).
    Vec2 convertToGL(Vec2 viewPoint) const;
    // A design-space point as a view location (pixels, y down).
    Vec2 convertToUI(Vec2 glPoint) const;

    // Starts the first scene.
    void runWithScene(Scene* scene);
    // Replaces the running scene at the next scene switch of the frame loop; calling it again
    // before that replaces the pending scene, which is cleaned up then (it never runs). A
    // transition scene is a scene too.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    // The scene waiting to be switched to, if any.
    Scene* getNextScene() const { return next_.get(); }
    // Paused: no timers or actions run; drawing continues.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // The frame interval the loop aims at (1/60 s by default).
    float getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }

    // One frame: work posted to the main thread, timers and actions by dt, the scene switch,
    // drawing, the pool drain.
    void mainLoop(float dt);
    // Frames drawn since start.
    std::uint64_t getTotalFrames() const { return frames_; }

    // The drawing of one frame; the renderer installs it (without one, frames draw nothing).
    using DrawHook = std::function<void(Scene* running)>;
    void setDrawHook(DrawHook hook) { drawHook_ = std::move(hook); }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_.get(); }

    // Called by reset(); services of other engine areas (texture cache, audio, ...) add
    // their own reset here so tests start from a clean engine.
    static void addResetHook(std::function<void()> hook);
    // Run at the end of a frame that switched scenes, once the pool has let the old scene go
    // (the texture cache drops there what no node uses any more).
    static void addSceneSwitchHook(std::function<void()> hook);

    ~Director();

private:
    Director();
    void switchToNextScene();
    // The pending scene, replaced by coming before it ran: its actions and timers stopped.
    void dropPending(Scene* coming);
    void shutdown();

    Size designSize_{320, 480};
    Size frameSize_{320, 480};
    Ref<Scene> running_;
    Ref<Scene> next_;
    bool paused_ = false;
    float animationInterval_ = 1.0f / 60;
    std::uint64_t frames_ = 0;
    DrawHook drawHook_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
};

} // namespace stagekit
