#pragma once
// The process-wide instance of an engine service that tests can start afresh: made on first
// use, destroyed by Director::reset() so the next use makes a new one.

#include "stagekit/core/Director.hpp"

#include <memory>

namespace stagekit {

template <class T>
class ResettableInstance {
public:
    // The instance, made by make() (returning std::unique_ptr<T>) on first use.
    template <class Make>
    static T* get(Make make) {
        std::unique_ptr<T>& s = slot();
        if (!s) {
            static const bool hooked = (Director::addResetHook([] { slot().reset(); }), true);
            (void)hooked;
            s = make();
        }
        return s.get();
    }
    // The instance if there is one, else null (never makes one).
    static T* existing() { return slot().get(); }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

} // namespace stagekit
