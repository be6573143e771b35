#include "stagekit/core/Scheduler.hpp"

#include <algorithm>
#include <vector>

namespace stagekit {

// Timers live in one list in the order they were first scheduled (that is the order they fire
// in); updates live in one list sorted by (priority, registration). Cancelling only marks an
// entry, and marked entries are swept after the frame, so callbacks may schedule and
// unschedule anything, themselves included.
struct Scheduler::Impl {
    struct Timer {
        Ref<Node> target; // kept alive while it has timers
        TimerFn fn = nullptr;
        float interval = 0;
        unsigned repeat = Node::kRepeatForever;
        float delay = 0;
        double elapsed = -1; // -1: scheduled this frame, the first update adds no time
        bool useDelay = false;
        unsigned timesExecuted = 0;
        bool cancelled = false;
    };
    struct Update {
        Ref<Node> target;
        int priority = 0;
        bool cancelled = false;
    };
    std::vector<Timer> timers;
    std::vector<Update> updates;
    std::vector<Update> newUpdates; // scheduled during update(): they join after the frame
    // Paused targets that own a timer or an update. Kept to those: every node that leaves the
    // stage is paused, and remembering them all would grow the list (and the per-timer check)
    // with every scene ever shown. A target without entries needs no flag, since its next
    // schedule call says whether it is paused.
    std::vector<const Node*> paused;
    int depth = 0; // > 0 while update() runs

    bool isPaused(const Node* n) const {
        return std::find(paused.begin(), paused.end(), n) != paused.end();
    }
    Timer* findTimer(TimerFn fn, const Node* target) {
        for (Timer& t : timers)
            if (!t.cancelled && t.fn == fn && t.target.get() == target) return &t;
        return nullptr;
    }
    bool ownsEntries(const Node* n) const {
        for (const Timer& t : timers)
            if (!t.cancelled && t.target.get() == n) return true;
        for (const auto* list : {&updates, &newUpdates})
            for (const Update& u : *list)
                if (!u.cancelled && u.target.get() == n) return true;
        return false;
    }
    void sweep() {
        if (depth > 0) return;
        std::erase_if(timers, [](const Timer& t) { return t.cancelled; });
        std::erase_if(updates, [](const Update& u) { return u.cancelled; });
        std::erase_if(paused, [this](const Node* n) { return !ownsEntries(n); });
        for (Update& u : newUpdates) {
            if (u.cancelled) continue;
            auto at = std::upper_bound(
                updates.begin(), updates.end(), u,
                [](const Update& a, const Update& b) { return a.priority < b.priority; });
            updates.insert(at, std::move(u));
        }
        newUpdates.clear();
    }
    void fire(std::size_t i, float dt) {
        // Copy what is needed: the callback may grow the vector.
        Ref<Node> target = timers[i].target;
        TimerFn fn = timers[i].fn;
        ((*target).*fn)(dt);
    }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (!target) return;
    for (const auto* list : {&impl_->updates, &impl_->newUpdates})
        for (const Impl::Update& u : *list)
            if (!u.cancelled && u.target.get() == target) return; // already scheduled
    impl_->newUpdates.push_back({Ref<Node>(target), priority, false});
    impl_->sweep();
    if (paused) pauseTarget(target);
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (auto* list : {&impl_->updates, &impl_->newUpdates})
        for (Impl::Update& u : *list)
            if (u.target.get() == target) u.cancelled = true;
    impl_->sweep();
}

void Scheduler::schedule(TimerFn fn, Node* target, float interval, unsigned repeat, float delay,
                         bool paused) {
    if (!fn || !target) return;
    if (Impl::Timer* existing = impl_->findTimer(fn, target)) {
        existing->interval = interval; // keeps its elapsed time and its place in the order
        return;
    }
    Impl::Timer t;
    t.target = target;
    t.fn = fn;
    t.interval = interval;
    t.repeat = repeat;
    t.delay = delay;
    t.useDelay = delay > 0;
    impl_->timers.push_back(std::move(t));
    if (paused) pauseTarget(target);
}

void Scheduler::unschedule(TimerFn fn, Node* target) {
    if (Impl::Timer* t = impl_->findTimer(fn, target)) t->cancelled = true;
    impl_->sweep();
}

bool Scheduler::isScheduled(TimerFn fn, const Node* target) const {
    return impl_->findTimer(fn, target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    for (Impl::Timer& t : impl_->timers)
        if (t.target.get() == target) t.cancelled = true;
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
    for (Impl::Timer& t : impl_->timers) t.cancelled = true;
    for (auto* list : {&impl_->updates, &impl_->newUpdates})
        for (Impl::Update& u : *list) u.cancelled = true;
    impl_->sweep();
    impl_->paused.clear();
}

void Scheduler::pauseTarget(Node* target) {
    if (!impl_->isPaused(target) && impl_->ownsEntries(target)) impl_->paused.push_back(target);
}

void Scheduler::resumeTarget(Node* target) {
    std::erase(impl_->paused, target);
}

bool Scheduler::isTargetPaused(const Node* target) const {
    return impl_->isPaused(target);
}

void Scheduler::update(float dt) {
    ++impl_->depth;
    // Per-frame updates, by priority; the list does not change shape during the loop.
    for (std::size_t i = 0; i < impl_->updates.size(); ++i) {
        const Impl::Update& u = impl_->updates[i];
        if (u.cancelled || impl_->isPaused(u.target.get())) continue;
        Ref<Node> target = u.target;
        target->update(dt);
    }

    // Timers, in first-scheduled order; timers added during this loop wait for the next frame.
    const std::size_t count = impl_->timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Impl::Timer& t = impl_->timers[i];
        if (t.cancelled || impl_->isPaused(t.target.get())) continue;
        if (t.elapsed < 0) {
            t.elapsed = 0; // the frame that scheduled it adds no time
            continue;
        }
        t.elapsed += dt;
        bool fired = false;
        double firedWith = 0;
        if (t.useDelay) {
            if (t.elapsed >= t.delay) {
                firedWith = t.elapsed;
                t.elapsed -= t.delay;
                t.useDelay = false;
                fired = true;
            }
        } else if (t.elapsed >= t.interval) {
            firedWith = t.elapsed;
            t.elapsed = 0;
            fired = true;
        }
        if (!fired) continue;
        const bool forever = t.repeat == Node::kRepeatForever;
        ++t.timesExecuted;
        // Decide the end before the call: the callback may schedule the same function anew,
        // which must not be cancelled by this timer running out.
        if (!forever && t.timesExecuted > t.repeat) t.cancelled = true;
        impl_->fire(i, static_cast<float>(firedWith));
    }
    --impl_->depth;
    impl_->sweep();
}

} // namespace stagekit
