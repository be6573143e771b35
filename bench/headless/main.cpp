// bench_headless: how much faster than real time a headless run plays the whole game.
//
//   bench_headless [--rounds R] [--size WxH] [--no-every-frame]
//     R: runs of each kind, the median counts (default 3); WxH: the frame (default the
//     launcher's 640 x 960); --no-every-frame leaves out the run that draws every frame (the
//     slow one). See docs/benchmarks.md.
//
// Each run is the launcher itself, a child process from start to exit, on the script that
// plays the whole game (tests/shell/whole-game/whole-game.txt, 252 s of play), with a fresh
// data directory. Printed per kind: the median wall time and CPU time (every thread of the
// child: the GL driver draws on threads of its own) and the play time over the wall time.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kPlaySeconds = 252;
// The goal for a run that saves nothing: 252 s of play in at most 12.6 s.
constexpr double kGoalRatio = 20;

struct Kind {
    const char* name;
    std::vector<std::string> args;
};

struct Timing {
    double wall = 0; // seconds
    double cpu = 0;  // user + system of every thread of the child
};

// One run of the launcher with the extra arguments; nothing when it fails.
bool runOnce(const std::vector<std::string>& extra, const std::string& size, Timing& out) {
    char pattern[] = "/tmp/bench-headless-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    std::vector<std::string> args = {MENDORA_LAUNCHER_PATH,
                                     "--headless",
                                     "--size",
                                     size,
                                     "--seconds",
                                     std::to_string(int(kPlaySeconds)),
                                     "--input",
                                     MENDORA_WHOLE_GAME_SCRIPT,
                                     "--data",
                                     (dir / "data").string()};
    for (const std::string& a : extra)
        args.push_back(a == "FRAMES" ? (dir / "frames").string() : a);
    fs::create_directories(dir / "data");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game's log is not the benchmark's output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    const bool ok = spawned == 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) &&
                    WEXITSTATUS(status) == 0;
    out.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    fs::remove_all(dir);
    if (!ok) std::fprintf(stderr, "bench_headless: the run failed (status %d)\n", status);
    return ok;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 3;
    std::string size = "640x960";
    bool everyFrame = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--rounds" && more) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--size" && more) {
            size = argv[++i];
        } else if (a == "--no-every-frame") {
            everyFrame = false;
        } else {
            std::fprintf(stderr,
                         "usage: bench_headless [--rounds R] [--size WxH] [--no-every-frame]\n");
            return 2;
        }
    }
    std::vector<Kind> kinds = {
        {"no frame saved, frames on demand", {}},
        {"a frame saved every 0.5 s", {"--frames-dir", "FRAMES", "--every", "0.5"}},
    };
    if (everyFrame) kinds.push_back({"no frame saved, every frame drawn", {"--draw-every-frame"}});
    std::printf("the whole game headless: %.0f s of play (%d frames) at %s, median of %d run%s\n",
                kPlaySeconds, int(kPlaySeconds * 60), size.c_str(), rounds, rounds > 1 ? "s" : "");
    double goalRatio = 0;
    for (const Kind& kind : kinds) {
        std::vector<double> walls, cpus;
        for (int r = 0; r < rounds; ++r) {
            Timing t;
            if (!runOnce(kind.args, size, t)) return 1;
            walls.push_back(t.wall);
            cpus.push_back(t.cpu);
        }
        const double wall = median(walls);
        const double ratio = kPlaySeconds / wall;
        if (goalRatio == 0) goalRatio = ratio;
        std::printf("  %-36s %7.2f s wall %7.2f s CPU  %7.1fx real time\n", kind.name, wall,
                    median(cpus), ratio);
    }
    std::printf("goal: no frame saved at least %.0fx real time: %.1fx, %s\n", kGoalRatio, goalRatio,
                goalRatio >= kGoalRatio ? "met" : "NOT met");
    return 0;
}
