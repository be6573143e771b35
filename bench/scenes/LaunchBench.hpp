#pragma once
// LaunchBench: the time from process start to the first title frame, taken from launch probes
// (LaunchProbe.hpp) and split into its parts, against the bare program that only starts EGL
// and clears once (bench_egl_start), both started as fresh processes in alternating rounds so
// that load from elsewhere hits both alike. Medians count.

#include <optional>
#include <string>

namespace mendora::bench {

struct LaunchFigures {
    double total = 0;       // ms from just before the process start to the first frame drawn
    double libraries = 0;   // to main: loading the program and its shared libraries
    double gl = 0;          // EGL display, context and frame, and the renderer's start
    double pictures = 0;    // the main thread decoding pictures or waiting for them
    double decoding = 0;    // decoding pictures on the decoding threads, all together
    double sounds = 0;      // decoding sounds on the main thread
    double audio = 0;       // the audio back end's start (its own thread)
    double rest = 0;        // everything else on the main thread: set-up, uploads, the frame
    double nextSlowest = 0; // the slowest of the 59 frames after the first
    int nextSlowestFrame = 0;
    int pictureCount = 0; // decoded, on either thread
    int soundCount = 0;
};

struct LaunchResult {
    LaunchFigures launch; // medians per part
    double bare = 0;      // ms, the median of the bare program
    int rounds = 0;
};

// Runs rounds of both; nothing (and a message on standard error) when a probe fails.
std::optional<LaunchResult> measureLaunch(int rounds);
// Prints the figures and the goal.
void printLaunch(const LaunchResult& result);

} // namespace mendora::bench
