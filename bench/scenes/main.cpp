// bench_scenes: what a player feels of each scene, and of the launch.
//
//   bench_scenes [--summary] [--scene NAME|all] [--seconds S] [--rounds R] [--no-launch]
//                [--size WxH]
//     By default: the launch, then the game played from the title to the studio on the
//     whole-game script, with each scene's figures and the summary. --summary: only the game
//     played and its summary (one line per scene, the ten worst frames). --scene: each scene
//     of the catalog (all, or NAME) started by name instead and played S seconds (default
//     60). R: launch rounds, the median counts (default 5); WxH: the frame (default the
//     launcher's 640 x 960). See docs/benchmarks.md.

#include "AppFactory.hpp"
#include "GamePlay.hpp"
#include "HeapSettings.hpp"
#include "LaunchBench.hpp"
#include "LaunchProbe.hpp"
#include "SceneBench.hpp"

#include "app/SceneCatalog.hpp"

#include "stagekit/render/DrawingWarmUp.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TextureCache.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The probe is a launch of its own: nothing may run before it.
    if (argc > 1 && std::strcmp(argv[1], mendora::bench::kLaunchProbeFlag) == 0)
        return mendora::bench::runLaunchProbe();
    // As the launcher: freed memory, large blocks too, stays in the heap, and the scenes go
    // to one another by name through the catalog.
    mendora::launcher::keepLargeBlocksInTheHeap();
    useSceneCatalog();
    std::string scene; // empty: the game played
    bool summary = false;
    double seconds = 60;
    int rounds = 5;
    bool launch = true;
    int width = 640, height = 960;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--summary") {
            summary = true;
            launch = false;
        } else if (a == "--scene" && more) {
            scene = argv[++i];
        } else if (a == "--seconds" && more) {
            seconds = std::atof(argv[++i]);
        } else if (a == "--rounds" && more) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--no-launch") {
            launch = false;
        } else if (a == "--size" && more && std::sscanf(argv[++i], "%dx%d", &width, &height) == 2) {
        } else {
            std::fprintf(stderr, "usage: bench_scenes [--summary] [--scene NAME|all] [--seconds S] "
                                 "[--rounds R] [--no-launch] [--size WxH]\n");
            return 2;
        }
    }
    if (launch) {
        const auto result = mendora::bench::measureLaunch(rounds);
        if (!result) return 1;
        mendora::bench::printLaunch(*result);
        std::printf("\n");
    }
    // The game played starts as the launcher starts it: the title's pictures decode while
    // the context starts and go up before the first frame.
    if (scene.empty()) loadBeforeGraphics("");
    std::string error;
    auto context = stagekit::HeadlessContext::create(width, height, &error);
    if (!context || !stagekit::Renderer::create(context.get())) {
        std::fprintf(stderr, "bench_scenes: no headless context: %s\n", error.c_str());
        return 1;
    }
    stagekit::warmUpDrawing(stagekit::TextureCache::getInstance()->uploadAhead());
    if (scene.empty()) {
        const auto play = mendora::bench::playGame(*context, MENDORA_BENCH_GAME_SCRIPT,
                                                   mendora::bench::kGameTailSeconds);
        if (play.frames.empty()) return 1;
        // A game that stops short (no assets, a script that no longer fits the scenes) would
        // give figures of the scenes it did reach as if they were the game's.
        if (play.scenes.size() != sceneCatalog().size()) {
            std::fprintf(stderr, "bench_scenes: the game reached %zu of the %zu scenes\n",
                         play.scenes.size(), sceneCatalog().size());
            return 1;
        }
        int met = 0;
        if (!summary) {
            for (const auto& figures : mendora::bench::figuresPerScene(play)) {
                met += mendora::bench::printScene(figures) ? 1 : 0;
                std::printf("\n");
            }
            std::printf("scenes meeting both frame goals: %d of %zu\n\n", met, play.scenes.size());
        }
        mendora::bench::printSummary(play);
        stagekit::Renderer::destroy();
        return 0;
    }
    std::vector<const SceneEntry*> scenes;
    for (const SceneEntry& entry : sceneCatalog())
        if (scene == "all" || scene == entry.name) scenes.push_back(&entry);
    if (scenes.empty()) {
        std::fprintf(stderr, "bench_scenes: no scene '%s'\n", scene.c_str());
        return 2;
    }
    int met = 0;
    for (const SceneEntry* entry : scenes) {
        const auto figures = mendora::bench::benchScene(*entry, *context, seconds);
        met += mendora::bench::printScene(figures) ? 1 : 0;
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("scenes meeting both frame goals: %d of %zu\n", met, scenes.size());
    stagekit::Renderer::destroy();
    return 0;
}
