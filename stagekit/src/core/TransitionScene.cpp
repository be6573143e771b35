#include "stagekit/core/TransitionScene.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/TouchDispatcher.hpp"

namespace stagekit {

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    auto* t = new TransitionScene();
    if (!t->initWithDuration(duration, incoming)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!Scene::init() || !incoming) return false;
    duration_ = duration < 0 ? 0 : duration;
    in_ = incoming;
    out_ = Director::getInstance()->getRunningScene();
    if (!out_) out_ = Scene::create(); // nothing was running: come in from an empty scene
    return in_ != out_;
}

float TransitionScene::getProgress() const {
    if (duration_ <= 0) return 1;
    const float t = elapsed_ / duration_;
    return t > 1 ? 1 : t;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    out_->onExitTransitionDidStart();
    in_->onEnter();
    onStart();
    // A per-frame update rather than a timer: timers skip the frame they are scheduled in,
    // and a transition of 0 s must switch on the very next frame.
    if (duration_ <= 0)
        finish();
    else
        scheduleUpdate();
}

void TransitionScene::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_) finish();
}

void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    elapsed_ = duration_;
    unscheduleUpdate();
    Director::getInstance()->replaceScene(in_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
    if (out_->isRunning()) out_->onExit();
    // The incoming scene goes on only when the director switches to it. Replaced before the
    // end, or after the end but before the switch (a back key in between), it leaves with
    // the transition: nothing would own it once the transition is gone, and a scene left on
    // the stage would keep its touch handlers and timers without being seen.
    handedOver_ = finished_ && Director::getInstance()->getNextScene() == in_.get();
    if (handedOver_) {
        in_->onEnterTransitionDidFinish();
    } else if (in_->isRunning()) {
        in_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    out_->cleanup();
    if (!handedOver_) in_->cleanup();
}

void TransitionScene::visit() {
    drawScenes(getProgress());
}

void TransitionScene::drawScenes(float progress) {
    if (progress < 0.5f)
        out_->visit();
    else
        in_->visit();
}

} // namespace stagekit
