#pragma once
// Routes platform touches to handlers. Single-touch handlers come first, by priority (lower
// first; among equal priorities the most recently added first); a swallowing handler that
// claims a touch takes it out of the set. Multi-touch handlers then get, by priority, the
// touches nobody swallowed, each only the touches it saw begin. Handlers added or removed
// during a dispatch take effect after it.

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/core/Touch.hpp"

#include <map>
#include <memory>
#include <vector>

namespace stagekit {

class Object;
class StandardTouchDelegate;
class TargetedTouchDelegate;

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();

    // Registers a single-touch handler. owner keeps it alive while registered (the layer
    // that implements it).
    void addTargetedDelegate(TargetedTouchDelegate* delegate, Object* owner, int priority,
                             bool swallowsTouches);
    // Registers a multi-touch handler.
    void addStandardDelegate(StandardTouchDelegate* delegate, Object* owner, int priority);
    // Unregisters every handler of owner.
    void removeDelegate(Object* owner);
    void removeAllDelegates();
    // Off: incoming touches are dropped (during transitions).
    void setDispatchEvents(bool on) { dispatchEvents_ = on; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    // Platform input, in view coordinates (pixels, y down).
    void touchDown(int id, Vec2 viewLocation);
    void touchMove(int id, Vec2 viewLocation);
    // Several fingers moving in one event.
    void touchesMove(const std::vector<std::pair<int, Vec2>>& moves);
    void touchUp(int id, Vec2 viewLocation);
    void touchCancel(int id);
    // Cancels every finger that is down (the application leaving the screen).
    void cancelAll();
    // The fingers currently down, by id.
    const std::map<int, Ref<Touch>>& activeTouches() const { return active_; }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler;
    void dispatch(Phase phase, const TouchSet& changed);
    void applyPending();

    std::vector<std::unique_ptr<Handler>> targeted_;
    std::vector<std::unique_ptr<Handler>> standard_;
    std::vector<std::unique_ptr<Handler>> toAdd_;
    std::vector<Object*> toRemove_;
    std::map<int, Ref<Touch>> active_;
    bool dispatchEvents_ = true;
    bool locked_ = false;
};

} // namespace stagekit
