#pragma once
// StormRandom: the random-input program's own numbers (splitmix64), apart from the game's
// stagekit::Random, so the storm is the same for a seed whatever the game draws.

#include <cstdint>
#include <initializer_list>

namespace mendora::monkey {

class StormRandom {
public:
    explicit StormRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [0, n) (0 for n <= 0).
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<unsigned>(n)); }
    // A whole number in [lo, hi].
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // A number in [lo, hi).
    float uniform(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(next() >> 40) / static_cast<float>(1 << 24);
    }
    // True with probability p.
    bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1p-53 < p; }
    // An index drawn with the given weights.
    int pick(std::initializer_list<int> weights) {
        int total = 0;
        for (int w : weights) total += w;
        int r = below(total);
        int i = 0;
        for (int w : weights) {
            if (r < w) return i;
            r -= w;
            ++i;
        }
        return 0;
    }

private:
    std::uint64_t state_;
};

} // namespace mendora::monkey
