/*
 * Hands out 32-bit random numbers from an installed source or, failing that, from one shared
 * generator seeded from the clock on first use.
 */
#include "stagekit/core/Random.hpp"

#include "stagekit/core/Clock.hpp"

#include <utility>

namespace stagekit {

namespace {
Random::Source& source() {
    static Random::Source s;
    return s;
}

// splitmix64 seeding a xorshift64* generator: small, fast and good enough for a game.
std::uint64_t& state() {
    static std::uint64_t s = [] {
        std::uint64_t z = static_cast<std::uint64_t>(Clock::nowMicros()) + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        // The lowest bit is forced on because a xorshift state of zero would stay zero forever.
        return (z ^ (z >> 31)) | 1;
    }();
    return s;
}
} // namespace

std::uint32_t Random::next() {
    if (source()) return source()();
    std::uint64_t& x = state();
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    return static_cast<std::uint32_t>((x * 0x2545F4914F6CDD1Dull) >> 32);
}

void Random::setSource(Source s) {
    source() = std::move(s);
}

void Random::seed(std::uint64_t seed) {
    // Forcing the bit makes seeds 4 and 5 give the same sequence. An installed source takes no
    // notice of the seed.
    state() = seed | 1;
}

} // namespace stagekit
