#pragma once
// The launch probe: bench_scenes started again as `bench_scenes --launch-probe` goes from
// process start to the first title frame the way the launcher does (a 640 x 960 headless
// context, the renderer, the game's launch, one frame drawn and finished) and prints the
// monotonic time of each step and the engine's loading totals for LaunchBench to read.

namespace mendora::bench {

// The flag that makes bench_scenes a probe.
inline constexpr const char* kLaunchProbeFlag = "--launch-probe";

// Runs the probe; the process exit code.
int runLaunchProbe();

} // namespace mendora::bench
