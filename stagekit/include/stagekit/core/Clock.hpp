#pragma once
// The one place the engine reads the time of day. Tests replace the source.

#include <cstdint>
#include <functional>

namespace stagekit {

class Clock {
public:
    using Source = std::function<std::int64_t()>;
    // Microseconds since the epoch, from the installed source (the system clock by default).
    static std::int64_t nowMicros();
    // Milliseconds since the epoch, 64-bit so it never wraps.
    static std::int64_t nowMillis() { return nowMicros() / 1000; }
    // Installs a source; an empty function restores the system clock.
    static void setSource(Source source);
};

} // namespace stagekit
