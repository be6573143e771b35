#pragma once
// SIGINT and SIGTERM as a request to stop. The handler only notes the signal; the frame loops
// look at it between frames, so a frame, a saved picture or the settings are never cut off
// half-written: a headless run ends at the next frame boundary, a window closes as its close
// button closes it.

namespace mendora::launcher {

// Puts in the handlers for SIGINT and SIGTERM, and tells SDL (which the window and the audio
// back end start) to leave them alone. Called first thing, before any thread starts.
void catchStopSignals();
// The stop signal received since the handlers went in (SIGINT or SIGTERM), or 0.
int stopSignal();
// Forgets a received signal (the tests' own, in-process runs).
void clearStopSignal();
// The signal's name: "SIGINT", "SIGTERM", or "signal N".
const char* stopSignalName(int signal);
// The exit status of a run stopped by signal: 128 + its number, as a shell reports it.
constexpr int stoppedStatus(int signal) {
    return 128 + signal;
}

} // namespace mendora::launcher
