// A long headless run stays flat in memory: each frame ends as a presented one, so the GL
// driver never queues more than a frame. The launcher is run as a child process for 5 s and
// for 60 s of frames and the two peaks are compared, with every frame drawn (as a window
// draws them; at 160 x 240, where unfinished frames still pile up by hundreds of megabytes)
// and with frames drawn on demand (the headless default: none is read here).

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the launcher headless for seconds of frames; its peak resident size in KiB, or -1.
long peakKiB(const std::string& seconds, const std::filesystem::path& data,
             const std::vector<std::string>& extra) {
    std::vector<std::string> args = {
        MENDORA_LAUNCHER_PATH, "--headless", "--seconds", seconds, "--data", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Under the address sanitizer freed memory waits in a quarantine of up to 256 MiB, which a
    // long run fills and a short one does not; a small one keeps the comparison about the
    // driver. Without the sanitizer the variable is not read.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) env.emplace_back(*e);
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                  "quarantine_size_mb=1");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

TEST(HeadlessMemoryTest, SixtySecondsPeakLikeFive) {
    struct Mode {
        const char* name;
        std::vector<std::string> args;
    };
    const Mode modes[] = {{"every frame drawn", {"--draw-every-frame", "--size", "160x240"}},
                          {"frames on demand", {}}};
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        const auto data = std::filesystem::temp_directory_path() / "mendora_headless_memory";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const long shortRun = peakKiB("5", data, mode.args);
        const long longRun = peakKiB("60", data, mode.args);
        std::filesystem::remove_all(data);
        ASSERT_GT(shortRun, 0);
        ASSERT_GT(longRun, 0);
        // Unfinished frames cost megabytes per simulated second; the margin is a tenth of the
        // short run's peak, at least 16 MiB, for the allocator's own variation.
        const long margin = std::max(16L * 1024, shortRun / 10);
        EXPECT_LE(longRun, shortRun + margin)
            << "5 s: " << shortRun << " KiB, 60 s: " << longRun << " KiB";
    }
}

} // namespace
