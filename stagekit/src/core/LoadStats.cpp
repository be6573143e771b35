/*
 * Sums measured microseconds and counts the measurements for each Kind, in atomics that several
 * threads can add to. A Scope measures its own lifetime: it reads the steady clock when built and
 * adds the difference when destroyed.
 */
#include "stagekit/core/LoadStats.hpp"

#include <atomic>
#include <chrono>

namespace stagekit {

namespace {
constexpr int kKinds = LoadStats::kKinds;
std::atomic<std::int64_t> totals[kKinds];
std::atomic<int> counts[kKinds];

// A steady clock for measuring: the game's time of day (Clock) is not for this.
std::int64_t steadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
int index(LoadStats::Kind kind) {
    return static_cast<int>(kind);
}
} // namespace

void LoadStats::add(Kind kind, std::int64_t micros) {
    // Relaxed order loses no addition but does not tie the two counters together: a reader may see
    // the new total with the old count.
    totals[index(kind)].fetch_add(micros, std::memory_order_relaxed);
    counts[index(kind)].fetch_add(1, std::memory_order_relaxed);
}

std::int64_t LoadStats::micros(Kind kind) {
    return totals[index(kind)].load(std::memory_order_relaxed);
}

int LoadStats::count(Kind kind) {
    return counts[index(kind)].load(std::memory_order_relaxed);
}

void LoadStats::reset() {
    for (int i = 0; i < kKinds; ++i) {
        totals[i] = 0;
        counts[i] = 0;
    }
}

LoadStats::Scope::Scope(Kind kind) : kind_(kind), start_(steadyMicros()) {}

LoadStats::Scope::~Scope() {
    add(kind_, steadyMicros() - start_);
}

} // namespace stagekit
