#pragma once
// LaunchBench: the time from process start to the first title frame, taken from launch probes
// (LaunchProbe.hpp) and split into its parts, against the bare program that only starts EGL
// and clears once (bench_egl_start), both started as fresh processes in alternating rounds so
// that load from elsewhere hits both alike. Medians count.

#include <optional>
#include <string>

namespace mendora::bench {

struct LaunchFigures {
    double total = 0;     // ms from just before the process start to the first frame drawn
    double libraries = 0; // to main: loading the program and its shared libraries
    double gl = 0;        // EGL display, context and frame, and the renderer's start
    double pictures = 0;  // decoding pictures (within the game's launch and first frame)
    double sounds = 0;    // decoding sounds
    double audio = 0;     // starting the audio device
    double rest = 0;      // everything else: the scene's set-up, uploads, the first frame
    int pictureCount = 0;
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
