#pragma once
// Intrusive reference counting for every engine object.
//
// An object starts with one reference owned by its creator. Factories hand that reference
// to the autorelease pool (autorelease()), which releases it when the frame ends; whoever
// wants to keep the object retains it (a parent node, a Ref<T> member, an action).

#include <cstddef>
#include <cstdint>

namespace stagekit {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Adds one owner.
    void retain();
    // Drops one owner; the last release deletes the object.
    void release();
    // Hands the creator's reference to the pool, which releases it at the end of the frame.
    Object* autorelease();
    // How many owners the object has (the pool counts as one).
    std::uint32_t retainCount() const { return refs_; }
    // Engine objects of every kind alive now: a long run whose count keeps rising leaks.
    static std::size_t liveCount();

private:
    std::uint32_t refs_ = 1;
};

// Keeps the objects handed to autorelease() alive until drain(), the end of every frame.
class AutoreleasePool {
public:
    // The process-wide pool.
    static AutoreleasePool& instance();
    // Queues one release of the object.
    void add(Object* object);
    // Releases everything queued, including objects queued by destructors while draining.
    void drain();
    // Number of queued releases.
    std::size_t size() const;

private:
    AutoreleasePool() = default;
};

// Creates T with new, runs init(args...) and auto-releases it; returns null (and deletes the
// object) when init fails. The engine's factories are written with it.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace stagekit
