#include "stagekit/core/ActionManager.hpp"

#include "stagekit/core/Action.hpp"
#include "stagekit/core/Node.hpp"

#include <algorithm>
#include <vector>

namespace stagekit {

// Actions are kept per target, targets in the order they first got an action. Removal only
// marks an action; the lists are compacted after the frame's update, so an action can stop
// its own node (or be removed by a callback it runs) without being freed under its feet.
struct ActionManager::Impl {
    struct Slot {
        Ref<Action> action;
        bool removed = false;
    };
    struct Entry {
        Ref<Node> target; // the manager keeps a target alive while it has actions
        std::vector<Slot> slots;
        bool paused = false;
    };
    std::vector<Entry> entries;
    bool updating = false;

    Entry* find(const Node* target) {
        for (Entry& e : entries)
            if (e.target.get() == target) return &e;
        return nullptr;
    }
    const Entry* find(const Node* target) const { return const_cast<Impl*>(this)->find(target); }
    static void remove(Slot& slot) {
        if (slot.removed) return;
        slot.removed = true;
        slot.action->markCancelled();
    }
    void compact() {
        if (updating) return;
        for (Entry& e : entries) std::erase_if(e.slots, [](const Slot& s) { return s.removed; });
        std::erase_if(entries, [](const Entry& e) { return e.slots.empty(); });
    }
};

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}

ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Impl::Entry* e = impl_->find(target);
    if (!e) {
        impl_->entries.push_back({Ref<Node>(target), {}, paused});
        e = &impl_->entries.back();
    }
    e->slots.push_back({Ref<Action>(action), false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (Impl::Entry& e : impl_->entries)
        for (Impl::Slot& s : e.slots)
            if (s.action.get() == action) Impl::remove(s);
    impl_->compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Impl::Entry* e = impl_->find(target)) {
        for (Impl::Slot& s : e->slots) {
            if (!s.removed && s.action->getTag() == tag) {
                Impl::remove(s);
                break;
            }
        }
    }
    impl_->compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Impl::Entry* e = impl_->find(target))
        for (Impl::Slot& s : e->slots) Impl::remove(s);
    impl_->compact();
}

void ActionManager::removeAllActions() {
    for (Impl::Entry& e : impl_->entries)
        for (Impl::Slot& s : e.slots) Impl::remove(s);
    impl_->compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Impl::Entry* e = impl_->find(target))
        for (const Impl::Slot& s : e->slots)
            if (!s.removed && s.action->getTag() == tag) return s.action.get();
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Impl::Entry* e = impl_->find(target);
    if (!e) return 0;
    return static_cast<std::size_t>(std::count_if(e->slots.begin(), e->slots.end(),
                                                  [](const Impl::Slot& s) { return !s.removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Impl::Entry* e = impl_->find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Impl::Entry* e = impl_->find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    impl_->updating = true;
    // Index loops: callbacks may add targets and actions, which join this same frame.
    for (std::size_t i = 0; i < impl_->entries.size(); ++i) {
        if (impl_->entries[i].paused) continue;
        for (std::size_t j = 0; j < impl_->entries[i].slots.size(); ++j) {
            Impl::Slot& slot = impl_->entries[i].slots[j];
            if (slot.removed) continue;
            Ref<Action> action = slot.action; // the step may remove it
            action->step(dt);
            // The step may have grown the vectors: re-read the slot through the indices.
            Impl::Slot& after = impl_->entries[i].slots[j];
            if (!after.removed && action->isDone()) {
                action->stop();
                Impl::remove(impl_->entries[i].slots[j]);
            }
            if (impl_->entries[i].paused) break;
        }
    }
    impl_->updating = false;
    impl_->compact();
}

} // namespace stagekit
