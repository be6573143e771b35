#include "stagekit/core/TouchDispatcher.hpp"

#include "stagekit/core/TouchDelegate.hpp"

#include <algorithm>

namespace stagekit {

struct TouchDispatcher::Handler {
    TargetedTouchDelegate* targeted = nullptr;
    StandardTouchDelegate* standard = nullptr;
    Ref<Object> owner;
    int priority = 0;
    bool swallows = false;
    // Single-touch: the touches it claimed; multi-touch: the touches it saw begin. Both
    // only while the touch is down.
    std::vector<Touch*> claimed; // touches this single-touch handler claimed, still down
};

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, Object* owner,
                                          int priority, bool swallowsTouches) {
    auto h = std::make_unique<Handler>();
    h->targeted = delegate;
    h->owner = owner;
    h->priority = priority;
    h->swallows = swallowsTouches;
    toAdd_.push_back(std::move(h));
    if (!locked_) applyPending();
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, Object* owner,
                                          int priority) {
    auto h = std::make_unique<Handler>();
    h->standard = delegate;
    h->owner = owner;
    h->priority = priority;
    toAdd_.push_back(std::move(h));
    if (!locked_) applyPending();
}

void TouchDispatcher::removeDelegate(Object* owner) {
    // A pending addition of the same owner is dropped right away: add-then-remove in one
    // dispatch leaves nothing behind.
    std::erase_if(toAdd_, [owner](const std::unique_ptr<Handler>& h) { return h->owner == owner; });
    toRemove_.push_back(owner);
    if (!locked_) applyPending();
}

void TouchDispatcher::removeAllDelegates() {
    toAdd_.clear();
    for (auto* list : {&targeted_, &standard_})
        for (auto& h : *list) toRemove_.push_back(h->owner.get());
    if (!locked_) applyPending();
}

void TouchDispatcher::applyPending() {
    for (Object* owner : toRemove_) {
        for (auto* list : {&targeted_, &standard_})
            std::erase_if(*list,
                          [owner](const std::unique_ptr<Handler>& h) { return h->owner == owner; });
    }
    toRemove_.clear();
    for (auto& h : toAdd_) {
        auto& list = h->targeted ? targeted_ : standard_;
        // Sorted by priority; among equal priorities the newest first.
        auto at = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<Handler>& o) {
            return o->priority >= h->priority;
        });
        list.insert(at, std::move(h));
    }
    toAdd_.clear();
}

void TouchDispatcher::dispatch(Phase phase, const TouchSet& changed) {
    if (!dispatchEvents_ || changed.empty()) return;
    // Nested dispatch (a handler injecting input) is not expected; keep the outer lock.
    const bool outer = !locked_;
    locked_ = true;
    TouchSet rest = changed;
    Event event;
    for (const Ref<Touch>& touch : changed) {
        for (auto& h : targeted_) {
            if (std::find(toRemove_.begin(), toRemove_.end(), h->owner.get()) != toRemove_.end())
                continue;
            bool claimed = false;
            Ref<Object> keep = h->owner;
            if (phase == Phase::Began) {
                claimed = h->targeted->touchBegan(touch, &event);
                if (claimed) h->claimed.push_back(touch.get());
            } else {
                auto it = std::find(h->claimed.begin(), h->claimed.end(), touch.get());
                claimed = it != h->claimed.end();
                if (claimed) {
                    if (phase != Phase::Moved) h->claimed.erase(it);
                    if (phase == Phase::Moved) h->targeted->touchMoved(touch, &event);
                    if (phase == Phase::Ended) h->targeted->touchEnded(touch, &event);
                    if (phase == Phase::Cancelled) h->targeted->touchCancelled(touch, &event);
                }
            }
            if (claimed && h->swallows) {
                rest.remove(touch);
                break;
            }
        }
    }
    if (!rest.empty()) {
        for (auto& h : standard_) {
            if (std::find(toRemove_.begin(), toRemove_.end(), h->owner.get()) != toRemove_.end())
                continue;
            // A multi-touch handler follows the fingers it saw go down: a finger that began
            // before it was registered (a scene switched in under the finger) stays foreign.
            TouchSet mine;
            for (const Ref<Touch>& touch : rest) {
                auto it = std::find(h->claimed.begin(), h->claimed.end(), touch.get());
                if (phase == Phase::Began) {
                    h->claimed.push_back(touch.get());
                } else if (it == h->claimed.end()) {
                    continue;
                } else if (phase != Phase::Moved) {
                    h->claimed.erase(it);
                }
                mine.add(touch);
            }
            if (mine.empty()) continue;
            Ref<Object> keep = h->owner;
            switch (phase) {
            case Phase::Began:
                h->standard->touchesBegan(mine, &event);
                break;
            case Phase::Moved:
                h->standard->touchesMoved(mine, &event);
                break;
            case Phase::Ended:
                h->standard->touchesEnded(mine, &event);
                break;
            case Phase::Cancelled:
                h->standard->touchesCancelled(mine, &event);
                break;
            }
        }
    }
    if (outer) {
        locked_ = false;
        applyPending();
    }
}

void TouchDispatcher::touchDown(int id, Vec2 viewLocation) {
    if (active_.count(id)) touchCancel(id); // a finger id reused without its end
    // A finger that lands while dispatch is off (a transition) is ignored until it lifts, so
    // no handler sees its moves without its start.
    if (!dispatchEvents_) return;
    Ref<Touch> touch = Touch::create(id, viewLocation);
    active_[id] = touch;
    TouchSet set;
    set.add(touch);
    dispatch(Phase::Began, set);
}

void TouchDispatcher::touchMove(int id, Vec2 viewLocation) {
    touchesMove({{id, viewLocation}});
}

void TouchDispatcher::touchesMove(const std::vector<std::pair<int, Vec2>>& moves) {
    bool any = false;
    for (const auto& [id, location] : moves) {
        auto it = active_.find(id);
        if (it == active_.end()) continue;
        it->second->moveTo(location);
        any = true;
    }
    if (!any) return;
    // As on the phone, a move event carries every finger that is down.
    TouchSet set;
    for (const auto& [id, touch] : active_) set.add(touch);
    dispatch(Phase::Moved, set);
}

void TouchDispatcher::touchUp(int id, Vec2 viewLocation) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    Ref<Touch> touch = it->second;
    active_.erase(it);
    touch->moveTo(viewLocation);
    TouchSet set;
    set.add(touch);
    dispatch(Phase::Ended, set);
    for (auto* list : {&targeted_, &standard_})
        for (auto& h : *list) std::erase(h->claimed, touch.get());
}

void TouchDispatcher::touchCancel(int id) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    Ref<Touch> touch = it->second;
    active_.erase(it);
    TouchSet set;
    set.add(touch);
    dispatch(Phase::Cancelled, set);
    for (auto* list : {&targeted_, &standard_})
        for (auto& h : *list) std::erase(h->claimed, touch.get());
}

void TouchDispatcher::cancelAll() {
    while (!active_.empty()) touchCancel(active_.begin()->first);
}

} // namespace stagekit
