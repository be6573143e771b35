#pragma once
// The two frame loops of the launcher: headless (fixed steps, deterministic) and the window.

#include "Options.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace stagekit {
class Application;
class GLContext;
struct Size;
} // namespace stagekit

namespace mendora::launcher {

// Headless time starts at a fixed date and moves by fixed 1/60 s frames, so that runs (and
// the random-input program's sessions) are reproducible.
constexpr std::int64_t kHeadlessStartMicros = 1767225600LL * 1000000; // 2026-01-01 00:00 UTC
constexpr double kHeadlessFrame = 1.0 / 60;

// Makes the application object once the drawing context is up.
using AppFactory = std::function<std::unique_ptr<stagekit::Application>()>;

// Sizes the frame, starts the renderer on context and launches the application; null (with a
// message on standard error) when either fails.
std::unique_ptr<stagekit::Application>
startApplication(stagekit::GLContext* context, stagekit::Size frame, const AppFactory& makeApp);

// Runs options.seconds of 1/60 s frames without a display; the fake clock moves with them.
// Returns the process exit code.
int runHeadless(const Options& options, const AppFactory& makeApp);
// Opens the window and runs until it is closed. Returns the process exit code (1 with a
// message suggesting the headless flags when no display is available).
int runWindow(const Options& options, const AppFactory& makeApp);

} // namespace mendora::launcher
