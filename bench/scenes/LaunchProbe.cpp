/*
 * Goes through one launch in a fresh process and writes its times to standard output as plain
 * lines, which probeOnce in LaunchBench parses. Steps are stamped as they are reached, then 59
 * more frames are timed, and the loading totals come last. The names and the number of fields per
 * line are the contract between the two sides, so a change here needs the same change there.
 */
#include "LaunchProbe.hpp"

#include "AppFactory.hpp"
#include "HeapSettings.hpp"

#include "stagekit/core/Application.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/LoadStats.hpp"
#include "stagekit/render/DrawingWarmUp.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TextureCache.hpp"

#include <cstdio>
#include <ctime>

namespace mendora::bench {

namespace {
long long monotonicMicros() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}
// A step line has two fields, the name and the time in microseconds.
void stamp(const char* step) {
    std::printf("%s %lld\n", step, monotonicMicros());
}
// A loading line has three fields: name, microseconds and count.
void total(const char* kind, stagekit::LoadStats::Kind k) {
    std::printf("%s %lld %d\n", kind, static_cast<long long>(stagekit::LoadStats::micros(k)),
                stagekit::LoadStats::count(k));
}
} // namespace

int runLaunchProbe() {
    stamp("main");
    launcher::keepLargeBlocksInTheHeap();
    // As the launcher: the title's pictures decode while the context starts, and go up once
    // the renderer is there.
    loadBeforeGraphics("");
    auto context = stagekit::HeadlessContext::create(640, 960);
    // Exit code 1 makes the reader discard what was already printed, so no partial launch is
    // measured.
    if (!context) return 1;
    stamp("context");
    stagekit::Director::getInstance()->setFrameSize({640, 960});
    if (!stagekit::Renderer::create(context.get())) return 1;
    stamp("renderer");
    stagekit::warmUpDrawing(stagekit::TextureCache::getInstance()->uploadAhead());
    std::unique_ptr<stagekit::Application> app = makeApplication();
    if (!app || !app->run()) return 1;
    stamp("launched");
    stagekit::Director::getInstance()->mainLoop(1.0f / 60);
    // Waits until the drawing is really done; without it the stamp would only show when the
    // commands were handed over.
    glFinish();
    stamp("frame");
    // The frames after it: the first second of the title, as the player sees it next.
    double slowest = 0;
    int slowestFrame = 0;
    // The launch frame was number 1, so 2 to 60 makes 59 frames. Of equally slow frames the
    // earliest is kept.
    for (int i = 2; i <= 60; ++i) {
        const long long start = monotonicMicros();
        stagekit::Director::getInstance()->mainLoop(1.0f / 60);
        glFinish();
        const double ms = double(monotonicMicros() - start) / 1000;
        if (ms > slowest) slowest = ms, slowestFrame = i;
    }
    // Back to whole microseconds, the unit the reader divides by 1000: 12.345 ms is printed as
    // 12345.
    std::printf("next %lld %d\n", static_cast<long long>(slowest * 1000), slowestFrame);
    total("pictures", stagekit::LoadStats::Kind::Picture);
    total("decodes", stagekit::LoadStats::Kind::PictureDecode);
    total("waits", stagekit::LoadStats::Kind::PictureWait);
    total("sounds", stagekit::LoadStats::Kind::Sound);
    total("audio", stagekit::LoadStats::Kind::AudioStart);
    std::fflush(stdout);
    stagekit::Director::reset();
    stagekit::Renderer::destroy();
    return 0;
}

} // namespace mendora::bench
