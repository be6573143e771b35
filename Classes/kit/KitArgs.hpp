#pragma once
// Argument lists that end with a null, as the kit's list factories take them:
// NUVArray::setObjects(a, b, c, nullptr), NUVBeganMenu::create(item1, item2, NULL), ...
// Everything after the first null is ignored, as a C list reader would stop there.

#include <cstddef>
#include <type_traits>
#include <vector>

namespace kit {

namespace detail {
// One argument as a T*: pointers convert, nullptr and a literal NULL (an integer 0) are null.
template <class T, class A>
T* asPointer(A&& arg) {
    using D = std::decay_t<A>;
    if constexpr (std::is_null_pointer_v<D>) {
        return nullptr;
    } else if constexpr (std::is_integral_v<D>) {
        // Only a null constant is meaningful here (the terminator written as NULL).
        return nullptr;
    } else {
        static_assert(std::is_convertible_v<D, T*>, "list items must be pointers of the kind");
        return arg;
    }
}
} // namespace detail

// The pointers of args up to (not including) the first null.
template <class T, class... Args>
std::vector<T*> untilNull(Args&&... args) {
    std::vector<T*> out;
    bool ended = false;
    (
        [&] {
            if (ended) return;
            T* p = detail::asPointer<T>(static_cast<Args&&>(args));
            if (!p)
                ended = true;
            else
                out.push_back(p);
        }(),
        ...);
    (void)ended; // unused when the list is empty
    return out;
}

} // namespace kit
