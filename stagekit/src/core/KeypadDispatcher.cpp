/*
 * Delivers back and menu presses to delegates in the order they were added. An entry is found by
 * its owner and holds a reference to it. Removal during a delivery only marks the entry, so the
 * indices stay valid until the outermost dispatch erases it.
 */
#include "stagekit/core/KeypadDispatcher.hpp"

#include "stagekit/core/Object.hpp"

#include <algorithm>

namespace stagekit {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate, Object* owner) {
    // Marked entries do not count, so an owner removed during a delivery can register again at
    // once.
    for (const Entry& e : entries_)
        if (e.owner == owner && !e.removed) return;
    entries_.push_back({delegate, Ref<Object>(owner), false});
}

void KeypadDispatcher::removeDelegate(Object* owner) {
    for (Entry& e : entries_)
        if (e.owner == owner) e.removed = true;
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void KeypadDispatcher::dispatchBack() {
    dispatch(&KeypadDelegate::keyBackClicked);
}

void KeypadDispatcher::dispatchMenu() {
    dispatch(&KeypadDelegate::keyMenuClicked);
}

void KeypadDispatcher::dispatch(void (KeypadDelegate::*key)()) {
    ++depth_;
    // Handlers registered during the delivery wait for the next key press.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed) continue;
        // The handler may drop the owner's other references; this one lasts until the call
        // returns.
        Ref<Object> keep = entries_[i].owner;
        (entries_[i].delegate->*key)();
    }
    if (--depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

} // namespace stagekit
