// mendora: opens the game in a window, or runs it headless for a given time and saves
// frames. See --help.

#include "AppFactory.hpp"
#include "AssetCheck.hpp"
#include "DemoApp.hpp"
#include "GameWindow.hpp"
#include "HeapSettings.hpp"
#include "InputScript.hpp"
#if MENDORA_LAUNCHES_GAME
#include "GameStart.hpp"
#endif
#include "Loops.hpp"
#include "Options.hpp"
#include "ProcessEnd.hpp"
#include "RunChecks.hpp"
#include "StopSignals.hpp"

#include "stagekit/core/FileUtils.hpp"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace mendora::launcher;
    // First, before SDL or any thread starts: a stop signal from now on ends the run cleanly.
    catchStopSignals();
    // Then freed memory, large blocks too, stays in the heap (HeapSettings.hpp).
    keepLargeBlocksInTheHeap();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<Options> options = parseOptions(args, &error);
    if (!options) {
        // One line: the usage would bury the line that says what was wrong.
        std::fprintf(stderr, "mendora: %s; see --help\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (!options->assets.empty()) stagekit::FileUtils::setAssetDirectory(options->assets);
    if (!options->data.empty()) stagekit::FileUtils::setWritablePath(options->data);
    InputScript::setBannerNative(bannerNative);
    AppFactory makeApp =
        options->demo ? AppFactory(mendora::makeDemoApplication) : AppFactory(makeApplication);
#if MENDORA_LAUNCHES_GAME
    if (!options->demo) {
        // An unknown --scene lists the scenes there are.
        std::optional<AppFactory> game = gameFactory(*options, &error);
        if (!game) {
            std::fprintf(stderr, "mendora: %s\n", error.c_str());
            return 2;
        }
        makeApp = *game;
        // A game without its pictures would be a black window: say so before the first frame.
        if (const std::string problem = checkAssets(stagekit::FileUtils::assetDirectory());
            !problem.empty()) {
            std::fprintf(stderr, "mendora: %s\n", problem.c_str());
            return 1;
        }
    }
#else
    if (!options->scene.empty() || options->girl != 0) {
        std::fprintf(stderr, "mendora: --scene and --girl need the game, which is not linked\n");
        return 2;
    }
#endif
    if (const std::string problem = checkBeforeRun(*options); !problem.empty()) {
        std::fprintf(stderr, "mendora: %s\n", problem.c_str());
        return 1;
    }
#if MENDORA_LAUNCHES_GAME
    // Headless runs that draw on demand decode only the pictures a saved frame shows.
    std::optional<EarlyVideoStart> video;
    if (!options->demo && (!options->headless || options->drawEveryFrame)) {
        if (!options->headless) video.emplace();
        loadBeforeGraphics(options->scene);
    }
#endif
    endProcess(options->headless ? runHeadless(*options, makeApp) : runWindow(*options, makeApp));
}
