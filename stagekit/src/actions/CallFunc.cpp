#include "stagekit/actions/CallFunc.hpp"

namespace stagekit {

CallFunc* CallFunc::create(std::function<void()> fn) {
    if (!fn) return nullptr;
    return createAutoreleased<CallFunc>(static_cast<Object*>(nullptr), std::move(fn));
}

bool CallFunc::init(Object* owner, std::function<void()> fn) {
    if (!fn) return false;
    owner_ = owner;
    fn_ = std::move(fn);
    return true;
}

void CallFunc::update(float) {
    // Held for the call: the function may drop the last other reference to this action.
    const Ref<CallFunc> self(this);
    fn_();
}

bool CallFuncN::init(Object* owner, std::function<void(Node*)> fn) {
    if (!owner || !fn) return false;
    owner_ = owner;
    fn_ = std::move(fn);
    return true;
}

void CallFuncN::update(float) {
    const Ref<CallFuncN> self(this); // see CallFunc::update
    fn_(target_);
}

bool CallFuncND::init(Object* owner, std::function<void(Node*)> fn) {
    if (!owner || !fn) return false;
    owner_ = owner;
    fn_ = std::move(fn);
    return true;
}

void CallFuncND::update(float) {
    const Ref<CallFuncND> self(this); // see CallFunc::update
    fn_(target_);
}

} // namespace stagekit
