#include "StopSignals.hpp"

#include <SDL2/SDL.h>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace mendora::launcher {

namespace {
// Set by the handler, read by the loops: lock-free, so the handler may touch it.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

void note(int signal) {
    received.store(signal);
}
} // namespace

void catchStopSignals() {
    // SDL's own handlers would turn the signals into quit events, which a headless run never
    // reads; with ours in place it would leave them anyway, the hint makes sure of it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action = {};
    action.sa_handler = &note;
    sigemptyset(&action.sa_mask);
    // Restarted: a write or a wait that the signal interrupts carries on to its end.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int stopSignal() {
    return received.load();
}

void clearStopSignal() {
    received.store(0);
}

const char* stopSignalName(int signal) {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    default: {
        static char other[24];
        std::snprintf(other, sizeof other, "signal %d", signal);
        return other;
    }
    }
}

} // namespace mendora::launcher
