#pragma once
// The back key (and the menu key) go to every registered layer, in registration order.

#include "stagekit/core/Ref.hpp"

#include <vector>

namespace stagekit {

class Object;

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    // The platform's back key.
    virtual void keyBackClicked() {}
    // The platform's menu key.
    virtual void keyMenuClicked() {}
};

class KeypadDispatcher {
public:
    // Registers a handler; owner keeps it alive while registered.
    void addDelegate(KeypadDelegate* delegate, Object* owner);
    void removeDelegate(Object* owner);
    void removeAllDelegates() { entries_.clear(); }
    // Delivers the back key. Handlers removed during the delivery are skipped.
    void dispatchBack();
    void dispatchMenu();

private:
    struct Entry {
        KeypadDelegate* delegate;
        Ref<Object> owner;
        bool removed;
    };
    void dispatch(void (KeypadDelegate::*key)());
    std::vector<Entry> entries_;
    int depth_ = 0;
};

} // namespace stagekit
