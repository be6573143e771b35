/*
 * Makes a node of the window's size and ties its touch and key delivery to being on stage. The
 * enabled flags hold what was asked for, the registered flags what the dispatchers were told. A
 * setter called off stage therefore only stores the wish, and onEnter acts on it.
 */
#include "stagekit/core/Layer.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/TouchDispatcher.hpp"

namespace stagekit {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addStandardDelegate(this, this, 0);
}

void Layer::unregisterTouch() {
    // On stage, setTouchEnabled(false) may already have unregistered the layer, so the call from
    // onExit must be able to do nothing.
    if (!touchRegistered_) return;
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    touchRegistered_ = false;
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
        touchRegistered_ = true;
    } else {
        unregisterTouch();
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == keypadEnabled_) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    KeypadDispatcher* keys = Director::getInstance()->getKeypadDispatcher();
    if (enabled) {
        keys->addDelegate(this, this);
        keypadRegistered_ = true;
    } else if (keypadRegistered_) {
        keys->removeDelegate(this);
        keypadRegistered_ = false;
    }
}

void Layer::onEnter() {
    if (touchEnabled_ && !touchRegistered_) {
        registerWithTouchDispatcher();
        touchRegistered_ = true;
    }
    if (keypadEnabled_ && !keypadRegistered_) {
        Director::getInstance()->getKeypadDispatcher()->addDelegate(this, this);
        keypadRegistered_ = true;
    }
    Node::onEnter();
}

void Layer::onExit() {
    unregisterTouch();
    // The keypad dispatcher holds a reference to its owner, so a layer left registered would stay
    // alive and keep getting keys. keypadEnabled_ is not touched, so the next onEnter registers
    // again.
    if (keypadRegistered_) {
        Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
        keypadRegistered_ = false;
    }
    Node::onExit();
}

} // namespace stagekit
