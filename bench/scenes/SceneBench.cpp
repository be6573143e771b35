/*
 * Plays one scene at a fixed frame step on a simulated clock and measures the real time each frame
 * takes. benchScene starts the application, replaces its title with the wanted scene, feeds it a
 * script and collects the series in SceneFigures, which printScene turns into rows and goals. The
 * draw hook splits each frame into update and draw by leaving its two times in locals that the
 * loop reads afterwards. The director, the renderer and the clock source are shared by the whole
 * process, so scenes are run one after another.
 */
#include "SceneBench.hpp"

#include "BenchClocks.hpp"

#include "AppFactory.hpp"
#include "InputScript.hpp"
#include "Loops.hpp"

#include "app/SceneCatalog.hpp"
#include "shell/ScenePreload.hpp"

#include "stagekit/core/Application.hpp"
#include "stagekit/core/Clock.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/LoadStats.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace mendora::bench {

namespace {
using launcher::kHeadlessFrame;

// Goals: a frame's main-thread time within an eighth of the 60 fps budget, and no more draw
// calls than twice the textures on screen.
constexpr double kCpuGoalMs = 2.0;
constexpr double kCallsPerTextureGoal = 2.0;
constexpr std::size_t kWorstShown = 5;

void printLoads(const char* when, const SceneFigures::Loads& l) {
    std::printf("  loading %-17s %d pictures (main thread %.1f ms, decoding threads %.1f ms), "
                "%d sounds %.1f ms, %d audio starts %.1f ms (own thread)\n",
                when, l.pictures, l.pictureMs, l.decodeMs, l.sounds, l.soundMs, l.audioStarts,
                l.audioMs);
}

// Class name of the running scene's layer, used to notice when the script has led elsewhere.
std::string layerClass() {
    return layerClassOf(stagekit::Director::getInstance()->getRunningScene());
}

// The scene's own script, or idle with one drag across the middle from 5 s to 8 s (from the
// left edge to just past the right one, clear of the buttons of the scenes built so far).
launcher::InputScript scriptFor(const std::string& name, std::string* what) {
    // A script that exists but cannot be loaded is reported on standard error, and the scene then
    // gets the default drag.
    const std::filesystem::path own =
        std::filesystem::path(MENDORA_BENCH_SCRIPTS) / (name + ".txt");
    std::string error;
    if (std::filesystem::exists(own)) {
        if (auto script = launcher::InputScript::load(own.string(), &error)) {
            *what = "its script " + own.filename().string();
            return *script;
        }
        std::fprintf(stderr, "bench_scenes: %s\n", error.c_str());
    }
    *what = "idle animations and a drag across";
    std::string text;
    constexpr int kDragFrames = 180;
    // Gives 181 events: Down at i = 0, Up at i = 180 and a Move for each frame between. x runs
    // from 10 to 316, so halfway, at i = 90, it is 163.
    for (int i = 0; i <= kDragFrames; ++i) {
        launcher::InputEvent e;
        e.seconds = 5 + i * kHeadlessFrame;
        e.kind = i == 0             ? launcher::InputEvent::Kind::Down
                 : i == kDragFrames ? launcher::InputEvent::Kind::Up
                                    : launcher::InputEvent::Kind::Move;
        e.point = {10 + 306.0f * float(i) / kDragFrames, 240};
        text += launcher::InputScript::format(e) + "\n";
    }
    // The events were written by InputScript's own format, so parse is expected to accept them;
    // the result is used without a check.
    return *launcher::InputScript::parse(text, &error);
}
} // namespace

// These are running totals, so a caller takes them before and after and passes both to since.
// Waiting for a picture adds to the main thread's time but not to the number of pictures.
SceneFigures::Loads loadsNow() {
    using K = stagekit::LoadStats::Kind;
    using stagekit::LoadStats;
    SceneFigures::Loads l;
    l.pictureMs = double(LoadStats::micros(K::Picture) + LoadStats::micros(K::PictureWait)) / 1000;
    l.decodeMs = double(LoadStats::micros(K::PictureDecode)) / 1000;
    l.soundMs = double(LoadStats::micros(K::Sound)) / 1000;
    l.audioMs = double(LoadStats::micros(K::AudioStart)) / 1000;
    l.pictures = LoadStats::count(K::Picture) + LoadStats::count(K::PictureDecode);
    l.sounds = LoadStats::count(K::Sound);
    l.audioStarts = LoadStats::count(K::AudioStart);
    return l;
}
// a is the earlier snapshot and b the later one; swapped, the figures turn negative.
SceneFigures::Loads since(const SceneFigures::Loads& a, const SceneFigures::Loads& b) {
    SceneFigures::Loads d;
    d.pictureMs = b.pictureMs - a.pictureMs;
    d.decodeMs = b.decodeMs - a.decodeMs;
    d.soundMs = b.soundMs - a.soundMs;
    d.audioMs = b.audioMs - a.audioMs;
    d.pictures = b.pictures - a.pictures;
    d.sounds = b.sounds - a.sounds;
    d.audioStarts = b.audioStarts - a.audioStarts;
    return d;
}
std::string layerClassOf(stagekit::Scene* scene) {
    return sceneClassName(scene);
}

// The renderer must exist before the call, as it is only fetched here. Each call makes its own
// application and takes it down at the end, so the next scene starts from a new one.
SceneFigures benchScene(const SceneEntry& entry, stagekit::HeadlessContext& context,
                        double seconds) {
    SceneFigures f;
    f.name = entry.name;
    launcher::InputScript script = scriptFor(entry.name, &f.script);

    std::int64_t now = launcher::kHeadlessStartMicros;
    // The engine's time moves only when the loop below adds to now, so animations advance the same
    // amount per frame however slow the machine is. The lambda refers to a local and must be
    // removed before the function returns.
    stagekit::Clock::setSource([&now] { return now; });
    stagekit::Director* director = stagekit::Director::getInstance();
    stagekit::Renderer* renderer = stagekit::Renderer::getInstance();
    director->setFrameSize(context.pixelSize());
    renderer->installDrawHook();
    std::unique_ptr<stagekit::Application> app = makeApplication();
    app->run();
    director = stagekit::Director::getInstance();
    double drawStart = 0, drawEnd = 0;
    // This hook calls drawFrame itself so that the main thread's CPU time can be read on both
    // sides of it.
    director->setDrawHook([&](stagekit::Scene* scene) {
        drawStart = threadMs();
        renderer->drawFrame(scene);
        drawEnd = threadMs();
    });
    // The title is drawn once first, as the game starts; the scene replaces it.
    director->mainLoop(float(kHeadlessFrame));
    context.present();

    // Taken after the title has been drawn, so the title's own loading is in neither the set-up
    // nor the run figures.
    const SceneFigures::Loads before = loadsNow();
    const double setupStart = wallMs();
    // The time covers entry.make() as well as handing the scene over. The first frame after it is
    // timed apart, in the loop.
    director->replaceScene(entry.make());
    f.setupMs = wallMs() - setupStart;
    f.setupLoads = since(before, loadsNow());

    // At least two frames, because the first goes into firstFrameMs and the series need one more.
    // At 60 frames a second, 60 s gives 3600 frames and 3599 entries in each series.
    const long frames = std::max(2L, std::lround(seconds / kHeadlessFrame));
    std::string home;
    for (long i = 1; i <= frames; ++i) {
        // Plays the events due by the start of this frame. It comes before the timers are read, so
        // the cost of handling input is not in the frame's figures.
        script.playUntil(double(i - 1) * kHeadlessFrame);
        now += std::llround(kHeadlessFrame * 1e6);
        const double wall0 = wallMs();
        const double cpu0 = threadMs();
        director->mainLoop(float(kHeadlessFrame));
        // Read before glFinish, so the CPU figure leaves out the wait for the drawing, while the
        // wall time below includes it.
        const double cpu1 = threadMs();
        glFinish();
        const double wall1 = wallMs();
        // The first frame carries the switch, so it stays out of the series. The new scene is in
        // place after it, which is why its layer class is noted here as the one to compare with.
        if (i == 1) {
            f.firstFrameMs = wall1 - wall0;
            home = layerClass();
            continue;
        }
        const double draw = drawEnd - drawStart;
        // The hook runs inside mainLoop, so its share is taken off: 1.5 ms for the loop with 1.0
        // ms of drawing leaves 0.5 ms of update.
        f.update.add(cpu1 - cpu0 - draw);
        f.draw.add(draw);
        f.cpu.add(cpu1 - cpu0);
        f.wall.add(wall1 - wall0);
        const double calls = double(renderer->drawCallsLastFrame());
        const double textures = double(renderer->texturesLastFrame());
        f.drawCalls.add(calls);
        f.textures.add(textures);
        // The ratio is taken frame by frame, as the highest calls and the highest textures may
        // fall in different frames. 12 calls over 8 textures is 1.5; a frame without textures is
        // passed over.
        if (textures > 0) f.worstRatio = std::max(f.worstRatio, calls / textures);
        // Only the first departure is recorded. The run goes on after it, so later frames still
        // count in this scene's figures.
        if (f.left.empty() && layerClass() != home) {
            char text[128];
            std::snprintf(text, sizeof text, "%s at %.2f s", layerClass().c_str(),
                          double(i) * kHeadlessFrame);
            f.left = text;
        }
    }
    // Measured from the same starting point as the set-up, so the run's loading includes the
    // set-up's.
    f.runLoads = since(before, loadsNow());
    // Indices are sorted instead of times, so a slow frame keeps its place in the run and its
    // matching CPU time. Wall times 4, 9, 6 give the order 1, 2, 0.
    std::vector<std::size_t> order(f.wall.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return f.wall.values()[a] > f.wall.values()[b];
    });
    for (std::size_t k = 0; k < std::min(kWorstShown, order.size()); ++k) {
        const std::size_t i = order[k];
        // Frame i + 2 of the run (the first is reported apart) shows at (i + 1) frames.
        f.worst.push_back({double(i + 1) * kHeadlessFrame, f.wall.values()[i], f.cpu.values()[i]});
    }
    // The director is reset while the hook's locals and the clock source are still alive; the
    // source that refers to now goes last.
    stagekit::Director::reset();
    app.reset();
    stagekit::Clock::setSource({});
    return f;
}

// Takes figures from benchScene or from the played game, and setupWhat tells the reader which
// set-up was timed.
bool printScene(const SceneFigures& f) {
    std::printf("%s: %s, %zu frames after the first\n", f.name.c_str(), f.script.c_str(),
                f.wall.size());
    if (!f.left.empty()) std::printf("  the script left the scene: %s\n", f.left.c_str());
    std::printf("  set-up (%s) %.1f ms; switch and first frame %.1f ms\n", f.setupWhat.c_str(),
                f.setupMs, f.firstFrameMs);
    printLoads("in the set-up:", f.setupLoads);
    printLoads("in the whole run:", f.runLoads);
    auto row = [](const char* what, const FrameTimes& t, const char* note) {
        std::printf("  %-12s p50 %6.3f  p99 %6.3f  max %7.3f ms%s\n", what, t.percentile(0.5),
                    t.percentile(0.99), t.max(), note);
    };
    row("update CPU", f.update, "");
    row("draw CPU", f.draw, "");
    row("frame CPU", f.cpu, "   (update + draw, main thread)");
    row("frame wall", f.wall, "   (with the drawing finished)");
    std::printf("  draw calls   p50 %3.0f  max %3.0f; distinct textures p50 %3.0f  max %3.0f\n",
                f.drawCalls.percentile(0.5), f.drawCalls.max(), f.textures.percentile(0.5),
                f.textures.max());
    std::printf("  slowest frames:");
    for (const SceneFigures::Worst& w : f.worst)
        std::printf(" %.2f s %.1f ms (CPU %.1f);", w.seconds, w.wallMs, w.cpuMs);
    std::printf("\n");
    // The CPU goal uses the 99th percentile, so a rare slow frame does not miss it, while a single
    // frame over the ratio misses the draw call goal. A p99 of 1.5 ms is 0.75 of the 2 ms goal and
    // meets it.
    const double p99 = f.cpu.percentile(0.99);
    const bool cpuMet = p99 <= kCpuGoalMs;
    const bool callsMet = f.worstRatio <= kCallsPerTextureGoal;
    std::printf("  goal: p99 CPU frame within %.0f ms: %.3f ms = %.2f of it: %s\n", kCpuGoalMs, p99,
                p99 / kCpuGoalMs, cpuMet ? "met" : "MISSED");
    std::printf("  goal: draw calls within %.0f x distinct textures: worst frame %.2f x: %s\n",
                kCallsPerTextureGoal, f.worstRatio, callsMet ? "met" : "MISSED");
    return cpuMet && callsMet;
}

} // namespace mendora::bench
