#pragma once
// The two clocks the frame benchmarks read: the main thread's CPU time and the wall.

#include <ctime>

namespace mendora::bench {

// CPU time of the calling thread, ms.
inline double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
// Monotonic wall time, ms.
inline double wallMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace mendora::bench
