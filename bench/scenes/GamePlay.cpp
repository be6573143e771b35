/*
 * Plays a scripted game on a simulated clock and turns what each step cost into figures per scene.
 * playGame records one PlayedFrame per step, together with the scene names in order of first
 * appearance. figuresPerScene and printSummary then read that record without changing it, matching
 * frames to scenes by name. The first name in the list serves as the title that other scenes are
 * measured against. The renderer must exist before playGame is called.
 */
#include "GamePlay.hpp"

#include "AppFactory.hpp"
#include "BenchClocks.hpp"
#include "InputScript.hpp"
#include "Loops.hpp"

#include "stagekit/core/Application.hpp"
#include "stagekit/core/Clock.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/TransitionScene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace mendora::bench {

namespace {
using launcher::kHeadlessFrame;

// The scene a frame belongs to: the one waiting to come in, else the running one; a
// transition stands for its incoming scene.
stagekit::Scene* sceneInView(bool* switching) {
    stagekit::Director* director = stagekit::Director::getInstance();
    stagekit::Scene* scene = director->getNextScene();
    if (!scene) scene = director->getRunningScene();
    *switching = false;
    // A loop, since the incoming scene of a transition may itself be a transition; the innermost
    // real scene is returned, or null when the director has none.
    while (auto* t = dynamic_cast<stagekit::TransitionScene*>(scene)) {
        *switching = true;
        scene = t->getInScene();
    }
    return scene;
}

const char* kindName(launcher::InputEvent::Kind kind) {
    using K = launcher::InputEvent::Kind;
    switch (kind) {
    case K::Down:
        return "down";
    case K::Move:
        return "move";
    case K::Up:
        return "up";
    case K::Cancel:
        return "cancel";
    case K::Back:
        return "back";
    case K::Message:
        return "message";
    case K::Background:
        return "background";
    case K::Foreground:
        return "foreground";
    case K::Banner:
        return "banner";
    }
    return "?";
}

// The first event of a frame's input that is not a move (a move when there is only that).
std::string describeInput(const std::vector<launcher::InputEvent>& events, std::size_t from,
                          std::size_t to) {
    // An empty text means no input, and causeOf then leaves the touch part out.
    if (from == to) return "";
    // For move, down, up the pick ends on the down; for moves alone it stays on the first one.
    std::size_t pick = from;
    for (std::size_t i = from; i < to; ++i)
        if (events[i].kind != launcher::InputEvent::Kind::Move) {
            pick = i;
            break;
        }
    char text[96];
    std::snprintf(text, sizeof text, "%s (%.0f, %.0f)", kindName(events[pick].kind),
                  double(events[pick].point.x), double(events[pick].point.y));
    return text;
}

// What made a frame slow: the set-up or the switch, the engine's loading in it, its input.
std::string causeOf(const PlayedFrame& f) {
    std::string out;
    auto add = [&out](const std::string& part) {
        if (!out.empty()) out += "; ";
        out += part;
    };
    char text[160];
    if (f.setUp) add("set-up of " + f.scene);
    // A frame that is both set-up and transition is described once, as set-up.
    if (f.switching && !f.setUp) add("transition into " + f.scene);
    const SceneFigures::Loads& l = f.loads;
    // Picture time counts even when the picture count is zero, but below 0.05 ms it would print as
    // 0.0.
    if (l.pictures > 0 || l.pictureMs >= 0.05) {
        std::snprintf(text, sizeof text, "%d pictures (main thread %.1f ms)", l.pictures,
                      l.pictureMs);
        add(text);
    }
    if (l.sounds > 0) {
        std::snprintf(text, sizeof text, "%d sounds decoded %.1f ms", l.sounds, l.soundMs);
        add(text);
    }
    if (l.audioStarts > 0) add("audio start");
    if (!f.input.empty()) add("touch " + f.input);
    std::snprintf(text, sizeof text, "%d draws, fill %.2f, drawing %.1f ms", f.drawCalls, f.fill,
                  f.drawMs);
    add(text);
    return out;
}

// Goals of the played game, per scene: the worst main-thread frame, the fill, the finished
// frame against the title's.
constexpr double kWorstCpuGoalMs = 8.0;
// In screens: a median fill of 2.5 means half the frames paint at most two and a half times the
// frame's area.
constexpr double kOverdrawGoal = 2.5;
constexpr double kWallVsTitleGoal = 1.5;
constexpr std::size_t kWorstListed = 10;
} // namespace

GamePlay playGame(stagekit::HeadlessContext& context, const std::string& scriptPath,
                  double tailSeconds) {
    GamePlay play;
    play.script = scriptPath;
    std::string error;
    std::optional<launcher::InputScript> script = launcher::InputScript::load(scriptPath, &error);
    if (!script) {
        std::fprintf(stderr, "bench_scenes: %s\n", error.c_str());
        // On a failed load the result holds the script path and no frames, which the two reporting
        // functions accept.
        return play;
    }
    const double last = script->events().empty() ? 0 : script->events().back().seconds;
    // Rounded, so a quotient just under a whole number does not lose a frame. With steps of 1/60
    // s, a last event at 10 s and a tail of 2 s give 720 frames.
    const long frames = std::lround((last + tailSeconds) / kHeadlessFrame);

    std::int64_t now = launcher::kHeadlessStartMicros;
    // The source reads the local variable by reference, so it has to be removed before this
    // function returns.
    stagekit::Clock::setSource([&now] { return now; });
    stagekit::Director* director = stagekit::Director::getInstance();
    stagekit::Renderer* renderer = stagekit::Renderer::getInstance();
    director->setFrameSize(context.pixelSize());
    // Every frame is drawn: the benchmark times what a window shows.
    renderer->setDrawOnDemand(false);
    renderer->installDrawHook();
    double drawStart = 0, drawEnd = 0;
    // Brackets the drawing with the thread's CPU clock, so the drawing share can later be taken
    // out of the frame's total.
    auto hook = [&](stagekit::Scene* scene) {
        drawStart = threadMs();
        renderer->drawFrame(scene);
        drawEnd = threadMs();
    };

    // The launch belongs to the first frame: the title's set-up runs in it.
    SceneFigures::Loads before = loadsNow();
    double cpu0 = threadMs(), wall0 = wallMs();
    std::unique_ptr<stagekit::Application> app = makeApplication();
    app->run();
    director = stagekit::Director::getInstance();
    director->setDrawHook(hook);
    stagekit::Scene* shown = nullptr;
    const std::vector<launcher::InputEvent>& events = script->events();
    std::size_t played = 0;
    for (long i = 1; i <= frames; ++i) {
        const double at = double(i - 1) * kHeadlessFrame;
        // Frame 1 keeps the readings taken before the app was made; taking them again here would
        // drop the launch from its cost.
        if (i > 1) {
            before = loadsNow();
            cpu0 = threadMs();
            wall0 = wallMs();
        }
        // The frame's input is part of its main-thread time, as a window polls its events
        // before the step.
        const std::size_t from = played;
        while (played < events.size() && events[played].seconds <= at) ++played;
        script->playUntil(at);
        now += std::llround(kHeadlessFrame * 1e6);
        // Cleared so that a step that never reaches the hook records 0 ms of drawing instead of
        // the previous frame's.
        drawStart = drawEnd = 0;
        director->mainLoop(float(kHeadlessFrame));
        // Read before glFinish, so waiting for the rendering to complete counts towards the wall
        // time only.
        const double cpu1 = threadMs();
        glFinish();
        const double wall1 = wallMs();

        PlayedFrame f;
        f.seconds = at;
        f.cpuMs = cpu1 - cpu0;
        f.drawMs = drawEnd - drawStart;
        f.wallMs = wall1 - wall0;
        f.fill = renderer->fillLastFrame();
        f.drawCalls = int(renderer->drawCallsLastFrame());
        f.textures = int(renderer->texturesLastFrame());
        f.loads = since(before, loadsNow());
        f.input = describeInput(events, from, played);
        stagekit::Scene* scene = sceneInView(&f.switching);
        f.scene = layerClassOf(scene);
        // Compares scene objects, not names: a second visit with a new object is a set-up again,
        // though its name is listed only once.
        if (scene != shown) {
            f.setUp = true;
            shown = scene;
            if (std::find(play.scenes.begin(), play.scenes.end(), f.scene) == play.scenes.end())
                play.scenes.push_back(f.scene);
        }
        play.frames.push_back(std::move(f));
    }
    stagekit::Director::reset();
    app.reset();
    stagekit::Clock::setSource({});
    return play;
}

std::vector<SceneFigures> figuresPerScene(const GamePlay& play) {
    std::vector<SceneFigures> out;
    for (const std::string& name : play.scenes) {
        SceneFigures f;
        f.name = name;
        // For a path without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path
        // is kept.
        f.script = "played in the game (" + play.script.substr(play.script.rfind('/') + 1) + ")";
        f.setupWhat = "the frame that made it, main thread";
        bool first = true;
        std::vector<double> seconds;
        for (const PlayedFrame& p : play.frames) {
            if (p.scene != name) continue;
            // Only the scene's first set-up frame is kept apart from the samples; those of later
            // visits count as ordinary frames.
            if (p.setUp && first) {
                f.setupMs = p.cpuMs;
                f.setupLoads = p.loads;
                first = false;
                continue;
            }
            if (f.cpu.size() == 0 && f.firstFrameMs == 0) f.firstFrameMs = p.wallMs;
            // What is left of the main thread's time after drawing: 9 ms of CPU with 6 ms of
            // drawing gives 3 ms of update.
            f.update.add(p.cpuMs - p.drawMs);
            f.draw.add(p.drawMs);
            f.cpu.add(p.cpuMs);
            f.wall.add(p.wallMs);
            f.drawCalls.add(p.drawCalls);
            f.textures.add(p.textures);
            // Draw calls per texture, 12 over 4 giving 3; frames without textures are skipped to
            // avoid dividing by zero.
            if (p.textures > 0)
                f.worstRatio = std::max(f.worstRatio, double(p.drawCalls) / p.textures);
            // Grows in step with the wall and CPU samples, so one index finds all three for the
            // same frame.
            seconds.push_back(p.seconds);
            auto add = [](SceneFigures::Loads& a, const SceneFigures::Loads& b) {
                a.pictureMs += b.pictureMs;
                a.decodeMs += b.decodeMs;
                a.soundMs += b.soundMs;
                a.audioMs += b.audioMs;
                a.pictures += b.pictures;
                a.sounds += b.sounds;
                a.audioStarts += b.audioStarts;
            };
            add(f.runLoads, p.loads);
        }
        // Sorts indices instead of values, leaving the samples in played order and each wall time
        // tied to its moment and CPU time.
        std::vector<std::size_t> order(f.wall.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return f.wall.values()[a] > f.wall.values()[b];
        });
        for (std::size_t k = 0; k < std::min<std::size_t>(5, order.size()); ++k)
            f.worst.push_back(
                {seconds[order[k]], f.wall.values()[order[k]], f.cpu.values()[order[k]]});
        out.push_back(std::move(f));
    }
    return out;
}

void printSummary(const GamePlay& play) {
    struct Row {
        double worstCpu = 0;
        FrameTimes fill, wall;
    };
    std::map<std::string, Row> rows;
    for (const PlayedFrame& p : play.frames) {
        // Set-up frames are included here, unlike in the samples of figuresPerScene, so loading
        // can decide a scene's worst CPU time.
        Row& r = rows[p.scene];
        r.worstCpu = std::max(r.worstCpu, p.cpuMs);
        r.fill.add(p.fill);
        r.wall.add(p.wallMs);
    }
    // The title's median wall time is the yardstick: 10 ms there and 14 ms in a scene give 1.4,
    // within the goal of 1.5. Without a usable title the ratio is 0.
    const double title = play.scenes.empty() ? 0 : rows[play.scenes.front()].wall.percentile(0.5);
    int met = 0;
    for (const std::string& name : play.scenes) {
        const Row& r = rows[name];
        const double ratio = title > 0 ? r.wall.percentile(0.5) / title : 0;
        std::printf("summary %s worst_cpu_ms=%.2f overdraw=%.2f wall_p50_vs_title=%.2f\n",
                    name.c_str(), r.worstCpu, r.fill.percentile(0.5), ratio);
        if (r.worstCpu <= kWorstCpuGoalMs && r.fill.percentile(0.5) <= kOverdrawGoal &&
            ratio <= kWallVsTitleGoal)
            ++met;
    }
    std::vector<const PlayedFrame*> worst;
    // Pointers avoid copying the frames and stay valid because the play is not modified during the
    // call.
    for (const PlayedFrame& p : play.frames) worst.push_back(&p);
    const std::size_t n = std::min(kWorstListed, worst.size());
    // Orders only the first n entries, highest CPU first; the rest stay in no particular order and
    // are not printed.
    std::partial_sort(
        worst.begin(), worst.begin() + long(n), worst.end(),
        [](const PlayedFrame* a, const PlayedFrame* b) { return a->cpuMs > b->cpuMs; });
    std::printf("the %zu frames of the highest main-thread CPU:\n", n);
    for (std::size_t k = 0; k < n; ++k) {
        const PlayedFrame& p = *worst[k];
        std::printf("  %7.2f s %-16s CPU %5.1f ms, wall %6.1f ms: %s\n", p.seconds, p.scene.c_str(),
                    p.cpuMs, p.wallMs, causeOf(p).c_str());
    }
    std::printf("goals per scene: worst frame's main-thread CPU within %.0f ms, overdraw p50 "
                "within %.1f screens, finished-frame wall p50 within %.1f x the title's: %d of "
                "%zu scenes meet all three\n",
                kWorstCpuGoalMs, kOverdrawGoal, kWallVsTitleGoal, met, play.scenes.size());
}

} // namespace mendora::bench
