#pragma once
// Layer: a full-window node that can receive touches and the back key. Its position is its
// lower-left corner; it scales and rotates about its anchor (the centre by default).

#include "stagekit/core/KeypadDispatcher.hpp"
#include "stagekit/core/Node.hpp"
#include "stagekit/core/TouchDelegate.hpp"

namespace stagekit {

class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public KeypadDelegate {
public:
    // A new auto-released layer the size of the window.
    static Layer* create();
    bool init() override;

    // On: the layer registers its touch handler while it is on stage. Idempotent.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // On: the layer receives the back key while it is on stage.
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    // Registers the layer's touch handler: by default the multi-touch handler at priority 0.
    // Override to register a single-touch handler with its own priority and swallowing.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

protected:
    void unregisterTouch();

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool touchRegistered_ = false;
    bool keypadRegistered_ = false;
};

} // namespace stagekit
