/*
 * Plays the application for a set number of frames without a window, on a simulated clock, and
 * returns the process's exit status. The script and the output directory are checked before the
 * context is made. Then each frame delivers the input that is due, moves the clock on by one fixed
 * step, runs the director and saves a picture if one falls due. Time therefore follows the frame
 * count and not the speed of the machine.
 */
#include "FrameSaver.hpp"
#include "InputScript.hpp"
#include "Loops.hpp"
#include "StopSignals.hpp"

#include "stagekit/core/Application.hpp"
#include "stagekit/core/Clock.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Renderer.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace mendora::launcher {

namespace {
constexpr double kFrame = kHeadlessFrame;
} // namespace

int runHeadless(const Options& options, const AppFactory& makeApp) {
    // Rounded to the nearest whole frame and never below one, so a run of 0 seconds still draws a
    // frame.
    const long frames = std::max(1L, std::lround(options.seconds / kFrame));
    std::optional<InputScript> script;
    if (!options.input.empty()) {
        std::string error;
        script = InputScript::load(options.input, &error);
        // Frame i plays the events due by (i - 1) frames: later ones would never be played.
        if (script) error = script->checkWithin(double(frames - 1) * kFrame);
        if (!error.empty()) {
            // A failed load has already put the path into its message; only the late-event message
            // needs it added.
            std::fprintf(stderr, "mendora: %s%s\n", script ? (options.input + ": ").c_str() : "",
                         error.c_str());
            return 2;
        }
    }
    if (!options.framesDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.framesDir, ec);
        if (ec) {
            std::fprintf(stderr, "mendora: cannot make %s: %s\n", options.framesDir.c_str(),
                         ec.message().c_str());
            return 1;
        }
    }
    std::string error;
    auto context = stagekit::HeadlessContext::create(options.width, options.height, &error);
    if (!context) {
        std::fprintf(stderr, "mendora: no headless OpenGL ES 2.0 context: %s\n", error.c_str());
        return 1;
    }
    std::int64_t now = kHeadlessStartMicros;
    // The clock reads this local by reference, so moving it on in the loop moves the engine's
    // time. It is set before the application starts, so launch code sees simulated time too.
    stagekit::Clock::setSource([&now] { return now; });
    stagekit::Director* director = stagekit::Director::getInstance();
    std::unique_ptr<stagekit::Application> app =
        startApplication(context.get(), {float(options.width), float(options.height)}, makeApp);
    if (!app) return 1;
    // Only the frames that are saved are rasterised; every frame runs the same step.
    stagekit::Renderer::getInstance()->setDrawOnDemand(!options.drawEveryFrame);
    const long every = std::max(1L, std::lround(options.every / kFrame));
    int status = 0;
    long ran = 0;
    int stoppedBy = 0;
    for (long i = 1; i <= frames; ++i) {
        // A stop signal ends the run here, between two frames: nothing is half-written.
        if ((stoppedBy = stopSignal()) != 0) break;
        ran = i;
        // Frame 1 plays the events at 0 s. Input is delivered before the clock moves on, so its
        // handlers still see the previous frame's time.
        if (script) script->playUntil(double(i - 1) * kFrame);
        now += static_cast<std::int64_t>(std::llround(kFrame * 1e6));
        director->mainLoop(static_cast<float>(kFrame));
        // As a window's swap would: without it the driver queues every frame unfinished.
        context->present();
        if (!options.framesDir.empty() && i % every == 0) {
            char name[32];
            // The zero padding makes the names sort in frame order, as in frame-000030.png.
            std::snprintf(name, sizeof name, "frame-%06ld.png", i);
            const std::string path = (std::filesystem::path(options.framesDir) / name).string();
            if (std::string e = saveFrame(*context, path); !e.empty()) {
                std::fprintf(stderr, "mendora: %s\n", e.c_str());
                // A failed save does not end the run; it only shows in the exit status.
                status = 1;
            }
        }
    }
    // Catches a signal that came during the last frame, after the loop's own check.
    if (!stoppedBy) stoppedBy = stopSignal();
    if (stoppedBy) {
        SKLOG("stopped by %s after %ld frames (%.2f s)", stopSignalName(stoppedBy), ran,
              double(ran) * kFrame);
        // Takes the place of a status left by a failed save, and the final screenshot is skipped.
        status = stoppedStatus(stoppedBy);
    } else if (!options.screenshot.empty()) {
        if (std::string e = saveFrame(*context, options.screenshot); !e.empty()) {
            std::fprintf(stderr, "mendora: %s\n", e.c_str());
            status = 1;
        } else {
            SKLOG("saved %s (%d x %d) after %ld frames", options.screenshot.c_str(), options.width,
                  options.height, frames);
        }
    }
    stagekit::Director::reset();
    // The context is a local that lives until the return, so it still exists while the renderer is
    // torn down.
    stagekit::Renderer::destroy();
    app.reset();
    // Drops the source that refers to the local time before that variable goes out of scope.
    stagekit::Clock::setSource({});
    return status;
}

} // namespace mendora::launcher
