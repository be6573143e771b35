#pragma once
// Numbered<T, N, First>: N values numbered from First, so that board code can say "scratch 1"
// or "thread 9" with the numbers the scenes are described in (some lists start at 0, others
// at 1) without an off-by-one at every use.

#include <array>
#include <cassert>
#include <cstddef>

template <class T, std::size_t N, int First>
struct Numbered {
    std::array<T, N> values{};

    static constexpr int first() { return First; }
    static constexpr int last() { return First + static_cast<int>(N) - 1; }

    T& operator[](int number) {
        assert(number >= First && number <= last());
        return values[static_cast<std::size_t>(number - First)];
    }
    const T& operator[](int number) const {
        assert(number >= First && number <= last());
        return values[static_cast<std::size_t>(number - First)];
    }
    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
};
