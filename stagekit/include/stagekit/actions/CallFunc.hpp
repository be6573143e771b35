#pragma once
// CallFunc, CallFuncN, CallFuncND: instant actions that call a member function of an object
// (with no argument, with the node running the action, or with the node and a data pointer).
// The object is retained by the action for as long as the action exists, so a callback never
// reaches an object that is gone.

#include "stagekit/core/Action.hpp"
#include "stagekit/core/Object.hpp"
#include "stagekit/core/Ref.hpp"

#include <functional>
#include <type_traits>

namespace stagekit {

class CallFunc : public ActionInstant {
public:
    // Calls (target->*fn)(); null for a null target or function.
    template <class T, class U>
    static CallFunc* create(T* target, void (U::*fn)()) {
        static_assert(std::is_base_of_v<Object, T>, "the target is an engine object");
        static_assert(std::is_base_of_v<U, T>, "fn is a member function of the target");
        if (!target || !fn) return nullptr;
        // The raw pointer does not own: owner_ keeps the target alive.
        return createAutoreleased<CallFunc>(
            static_cast<Object*>(target), std::function<void()>([target, fn] { (target->*fn)(); }));
    }
    // Calls fn (for engine code); null for an empty function.
    static CallFunc* create(std::function<void()> fn);
    bool init(Object* owner, std::function<void()> fn);
    void update(float t) override;
    // The retained object the function is called on (null for the plain-function form).
    Object* getCallTarget() const { return owner_.get(); }

private:
    Ref<Object> owner_;
    std::function<void()> fn_;
};

class CallFuncN : public ActionInstant {
public:
    // Calls (target->*fn)(node), node being the node that runs the action; null for a null
    // target or function.
    template <class T, class U>
    static CallFuncN* create(T* target, void (U::*fn)(Node*)) {
        static_assert(std::is_base_of_v<Object, T>, "the target is an engine object");
        static_assert(std::is_base_of_v<U, T>, "fn is a member function of the target");
        if (!target || !fn) return nullptr;
        return createAutoreleased<CallFuncN>(
            static_cast<Object*>(target),
            std::function<void(Node*)>([target, fn](Node* node) { (target->*fn)(node); }));
    }
    bool init(Object* owner, std::function<void(Node*)> fn);
    void update(float t) override;
    // The retained object the function is called on.
    Object* getCallTarget() const { return owner_.get(); }

private:
    Ref<Object> owner_;
    std::function<void(Node*)> fn_;
};

class CallFuncND : public ActionInstant {
public:
    // Calls (target->*fn)(node, data); data is passed through untouched and not owned. Null
    // for a null target or function.
    template <class T, class U>
    static CallFuncND* create(T* target, void (U::*fn)(Node*, void*), void* data) {
        static_assert(std::is_base_of_v<Object, T>, "the target is an engine object");
        static_assert(std::is_base_of_v<U, T>, "fn is a member function of the target");
        if (!target || !fn) return nullptr;
        return createAutoreleased<CallFuncND>(
            static_cast<Object*>(target),
            std::function<void(Node*)>(
                [target, fn, data](Node* node) { (target->*fn)(node, data); }));
    }
    bool init(Object* owner, std::function<void(Node*)> fn);
    void update(float t) override;
    // The retained object the function is called on.
    Object* getCallTarget() const { return owner_.get(); }

private:
    Ref<Object> owner_;
    std::function<void(Node*)> fn_; // the data pointer is bound in
};

} // namespace stagekit
