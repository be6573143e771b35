#include "stagekit/core/Director.hpp"

#include "stagekit/core/ActionManager.hpp"
#include "stagekit/core/KeypadDispatcher.hpp"
#include "stagekit/core/MainThread.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/Scheduler.hpp"
#include "stagekit/core/TouchDispatcher.hpp"
#include "stagekit/core/TransitionScene.hpp"

#include <vector>

namespace stagekit {

namespace {
std::unique_ptr<Director>& instanceSlot() {
    static std::unique_ptr<Director> director;
    return director;
}
std::vector<std::function<void()>>& resetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
std::vector<std::function<void()>>& sceneSwitchHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
} // namespace

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()) {}

Director::~Director() = default;

Director* Director::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new Director());
    return slot.get();
}

void Director::shutdown() {
    next_.reset();
    if (running_) {
        Ref<Scene> scene = std::move(running_);
        if (scene->isRunning()) {
            scene->onExitTransitionDidStart();
            scene->onExit();
        }
        scene->cleanup();
    }
    touchDispatcher_->removeAllDelegates();
    keypadDispatcher_->removeAllDelegates();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    AutoreleasePool::instance().drain();
}

void Director::reset() {
    MainThread::clear(); // work of the old engine must not reach the new one
    if (auto& slot = instanceSlot()) {
        slot->shutdown();
        slot.reset();
    }
    for (auto& hook : resetHooks()) hook();
    AutoreleasePool::instance().drain();
}

void Director::addResetHook(std::function<void()> hook) {
    resetHooks().push_back(std::move(hook));
}

void Director::addSceneSwitchHook(std::function<void()> hook) {
    sceneSwitchHooks().push_back(std::move(hook));
}

void Director::setFrameSize(Size pixels) {
    frameSize_ = pixels;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    designSize_ = {width, height};
}

Vec2 Director::convertToGL(Vec2 p) const {
    // Exact fit: each axis is scaled on its own; the view's y grows downwards.
    const float kx = frameSize_.width > 0 ? designSize_.width / frameSize_.width : 1;
    const float ky = frameSize_.height > 0 ? designSize_.height / frameSize_.height : 1;
    return {p.x * kx, designSize_.height - p.y * ky};
}

Vec2 Director::convertToUI(Vec2 p) const {
    const float kx = designSize_.width > 0 ? frameSize_.width / designSize_.width : 1;
    const float ky = designSize_.height > 0 ? frameSize_.height / designSize_.height : 1;
    return {p.x * kx, (designSize_.height - p.y) * ky};
}

void Director::runWithScene(Scene* scene) {
    if (!scene || running_) return;
    next_ = scene;
    switchToNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!running_) {
        runWithScene(scene);
        return;
    }
    dropPending(scene);
    next_ = scene; // a second call before the switch replaces the pending scene
}

void Director::dropPending(Scene* coming) {
    Scene* dropped = next_.get();
    if (!dropped || dropped == coming || dropped->isRunning() || dropped == running_.get()) return;
    // A scene made and replaced before it ever ran: the actions and timers its set-up started
    // wait, paused, for it to enter, and the managers that hold them keep its nodes alive;
    // nothing would ever stop them. Stopped, the scene goes with its last owner.
    if (auto* t = dynamic_cast<TransitionScene*>(coming); t && t->getInScene() == dropped) return;
    if (auto* t = dynamic_cast<TransitionScene*>(dropped)) {
        // A transition that never ran drops the scene it would have brought in; its outgoing
        // scene is the running one, which the switch cleans up in its turn.
        Scene* in = t->getInScene();
        if (in && in != coming && !in->isRunning() && in != running_.get()) in->cleanup();
        return;
    }
    dropped->cleanup();
}

void Director::switchToNextScene() {
    // next_ stays readable while the old scene leaves: a finished transition asks whether its
    // incoming scene is the one coming (another scene may have replaced it meanwhile).
    Ref<Scene> next = next_;
    Ref<Scene> previous = running_;
    const bool nextIsTransition = dynamic_cast<TransitionScene*>(next.get()) != nullptr;
    // A transition keeps the outgoing scene on stage until it ends; it exits and cleans it
    // up itself.
    if (previous && !nextIsTransition) {
        if (previous->isRunning()) {
            previous->onExitTransitionDidStart();
            previous->onExit();
        }
        previous->cleanup();
    }
    // A scene that the old one's exit asked for waits for the next switch.
    if (next_ == next) next_.reset();
    running_ = next;
    // A scene coming out of a transition is already on stage.
    if (!running_->isRunning()) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::mainLoop(float dt) {
    // Work posted from other threads runs even while paused: it is platform work, not game
    // time (a banner squeeze arriving in the background still takes effect).
    MainThread::runPending();
    if (!paused_) {
        actionManager_->update(dt);
        scheduler_->update(dt);
    }
    const bool switching = static_cast<bool>(next_);
    if (switching) switchToNextScene();
    if (drawHook_) drawHook_(running_.get());
    ++frames_;
    AutoreleasePool::instance().drain();
    // The old scene is gone now (a transition's outgoing one with the transition).
    if (switching)
        for (auto& hook : sceneSwitchHooks()) hook();
}

} // namespace stagekit
