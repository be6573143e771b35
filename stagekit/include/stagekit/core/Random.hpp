#pragma once
// The engine's random source: every random choice of the game draws from it, so tests can
// script the numbers.

#include <cstdint>
#include <functional>

namespace stagekit {

class Random {
public:
    using Source = std::function<std::uint32_t()>;
    // A uniformly distributed 32-bit number from the installed source.
    static std::uint32_t next();
    // Installs a source; an empty function restores the default generator.
    static void setSource(Source source);
    // Reseeds the default generator (it starts from a fixed seed mixed with the clock).
    static void seed(std::uint64_t seed);
};

// The game's name for a draw from the engine's random source.
inline std::uint32_t arc4random() {
    return Random::next();
}

} // namespace stagekit
