#pragma once
// Ref<T>: the owning handle that C++ members use for engine objects. Holding a Ref retains
// the object; resetting or destroying the Ref releases it. Raw pointers never own.

#include <cstddef>
#include <utility>

namespace stagekit {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Retains p (which may be null).
    Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    ~Ref() { reset(); }

    Ref& operator=(const Ref& o) {
        Ref(o).swap(*this);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        Ref(std::move(o)).swap(*this);
        return *this;
    }
    Ref& operator=(T* p) {
        Ref(p).swap(*this);
        return *this;
    }

    // Releases the object and holds nothing.
    void reset() {
        if (T* p = std::exchange(p_, nullptr)) p->release();
    }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }

private:
    T* p_ = nullptr;
};

} // namespace stagekit
