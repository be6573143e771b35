#pragma once
// Per-frame updates and timers of nodes. See docs/engine.md for the ordering rules.

#include "stagekit/core/Node.hpp"

#include <memory>

namespace stagekit {

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    // Calls target->update(dt) every frame; negative priorities first, then 0, then
    // positive, each group in registration order.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    // Schedules a timer keyed by (target, fn); an existing one only gets the new interval.
    void schedule(TimerFn fn, Node* target, float interval, unsigned repeat, float delay,
                  bool paused);
    // Cancels a timer; also from inside the timer itself. Unknown timers are ignored.
    void unschedule(TimerFn fn, Node* target);
    bool isScheduled(TimerFn fn, const Node* target) const;
    // Cancels every timer and the update of target.
    void unscheduleAllForTarget(Node* target);
    void unscheduleAll();
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // One frame: per-frame updates in priority order, then timers in the order they were
    // first scheduled.
    void update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace stagekit
