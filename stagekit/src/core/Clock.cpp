/*
 * Gives the time in microseconds since the system clock's epoch, or whatever an installed source
 * returns; setting an empty source brings the system clock back.
 */
#include "stagekit/core/Clock.hpp"

#include <chrono>
#include <utility>

namespace stagekit {

namespace {
Clock::Source& source() {
    static Clock::Source s;
    return s;
}
} // namespace

std::int64_t Clock::nowMicros() {
    if (source()) return source()();
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::setSource(Source s) {
    source() = std::move(s);
}

} // namespace stagekit
