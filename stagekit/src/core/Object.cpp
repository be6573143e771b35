#include "stagekit/core/Object.hpp"

#include <atomic>
#include <cassert>
#include <vector>

namespace stagekit {

namespace {
std::vector<Object*>& pending() {
    static std::vector<Object*> objects;
    return objects;
}
// Atomic because pictures may be decoded into images off the main thread.
std::atomic<std::size_t> liveObjects{0};
} // namespace

Object::Object() {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t Object::liveCount() {
    return liveObjects.load(std::memory_order_relaxed);
}

void Object::retain() {
    assert(refs_ > 0);
    ++refs_;
}

void Object::release() {
    assert(refs_ > 0);
    if (--refs_ == 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Object* object) {
    pending().push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors auto-release more; keep going until
    // nothing is left so one drain really ends the frame.
    while (!pending().empty()) {
        std::vector<Object*> batch;
        batch.swap(pending());
        for (Object* object : batch) object->release();
    }
}

std::size_t AutoreleasePool::size() const {
    return pending().size();
}

} // namespace stagekit
