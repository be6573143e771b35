#pragma once
// Actions: changes of a node over time, run by the action manager once per frame.
//
// Action            -- the base: started on a target, stepped with dt until done.
// FiniteTimeAction  -- an action with a duration (instant actions have 0).
// ActionInterval    -- interpolates over its duration; update(t) gets t in [0, 1].
// ActionInstant     -- does its work at once, on its first step.

#include "stagekit/core/Object.hpp"

namespace stagekit {

class Node;

class Action : public Object {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to its target and resets its clock.
    virtual void startWithTarget(Node* target);
    // Called when the action reaches its end. An action taken off its node early is only
    // marked cancelled: it is not asked to stop, so it leaves the node as it is.
    virtual void stop();
    // True once the action has nothing more to do.
    virtual bool isDone() const;
    // Advances by dt seconds (the action manager calls it once a frame).
    virtual void step(float dt);
    // Applies progress t in [0, 1].
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Set by the action manager when the action is taken off its node while it may still be
    // inside its own step (a callback stopping its node's actions); composite actions check it
    // so they do not run their remaining parts.
    void markCancelled() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

protected:
    Action() = default;
    // Not owning: the action manager keeps the target alive while the action runs.
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
    bool cancelled_ = false;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

protected:
    float duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    // The first step after start counts from zero; later steps add dt.
    void step(float dt) override;
    // Seconds since the start.
    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    bool initWithDuration(float d);

private:
    // Kept in double: summing float frame steps (1/60, 0.1) drifts enough to end an action
    // one frame late.
    double elapsed_ = 0;
    bool firstTick_ = true;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float dt) override;
};

} // namespace stagekit
