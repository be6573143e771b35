/*
 * Times whole launches by starting programs as child processes and reading what they print.
 * measureLaunch alternates a probe run of this same executable with a run of the bare program,
 * then keeps the median of each part for printLaunch. The start time is taken here and the step
 * times in the child; they can be subtracted because CLOCK_MONOTONIC is one clock for the whole
 * system. A child that cannot be started, ends badly or prints too little ends the whole
 * measurement.
 */
#include "LaunchBench.hpp"

#include "LaunchProbe.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <sstream>
#include <vector>

extern char** environ;

namespace mendora::bench {

namespace {
long long monotonicMicros() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Starts the program, reads what it prints; the monotonic time just before the start in
// *started. Empty when it fails.
std::string runProgram(const std::string& path, const std::vector<std::string>& args,
                       long long* started) {
    int out[2];
    if (pipe(out) != 0) return {};
    // The child carries these out in this order before the program starts: its output goes into
    // the pipe, its copy of the read end is closed and its error messages are dropped.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // argv holds bare pointers into these strings, so the list must be complete before the
    // pointers are taken and must live until the spawn. The path goes first as the program's own
    // name, and a null pointer ends the array.
    std::vector<std::string> all = {path};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    *started = monotonicMicros();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its write end before reading: while a write end is open, read waits for
    // more instead of reporting the end of the output.
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0) return {};
    int status = 0;
    // Waited for only once the output is read to its end, since a child blocked on a full pipe
    // would never exit.
    waitpid(pid, &status, 0);
    // Output counts only with exit code 0, so a probe that gave up halfway yields an empty string
    // and not half its steps.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

std::string selfPath() {
    char path[4096];
    // readlink writes no terminator, so the string is built from the length it returns.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

std::optional<LaunchFigures> probeOnce() {
    long long started = 0;
    const std::string text = runProgram(selfPath(), {kLaunchProbeFlag}, &started);
    std::map<std::string, std::pair<long long, int>> values;
    std::istringstream lines(text);
    std::string name;
    long long value = 0;
    // The five step names carry one number, the loading lines two (microseconds, then a count).
    // Reading a count after a step would run into the next name, fail the stream and end the loop
    // early, so a new one-number line must be added to this test.
    while (lines >> name >> value) {
        int count = 0;
        if (name != "main" && name != "context" && name != "renderer" && name != "launched" &&
            name != "frame")
            lines >> count;
        values[name] = {value, count};
    }
    // A missing name here fails the probe. The names read below but not listed (sounds, audio,
    // next) come out as 0, because operator[] adds a zero entry.
    for (const char* needed :
         {"main", "context", "renderer", "launched", "frame", "pictures", "decodes", "waits"})
        if (!values.count(needed)) return std::nullopt;
    // Milliseconds from just before the spawn to the step: started at 5000000 and main at 5012500
    // gives 12.5.
    auto at = [&](const char* step) { return double(values[step].first - started) / 1000; };
    LaunchFigures f;
    f.total = at("frame");
    f.libraries = at("main");
    f.gl = at("renderer") - at("main");
    f.pictures = double(values["pictures"].first + values["waits"].first) / 1000;
    f.decoding = double(values["decodes"].first) / 1000;
    f.sounds = double(values["sounds"].first) / 1000;
    f.audio = double(values["audio"].first) / 1000;
    f.pictureCount = values["pictures"].second + values["decodes"].second;
    f.soundCount = values["sounds"].second;
    // The decoding threads and the audio thread work beside the main thread: only what the
    // main thread spent on pictures and sounds is part of the path.
    f.rest = f.total - f.libraries - f.gl - f.pictures - f.sounds;
    f.nextSlowest = double(values["next"].first) / 1000;
    f.nextSlowestFrame = values["next"].second;
    return f;
}

// Expects the bare program to print "done" and a time on the same monotonic clock, in
// microseconds. A failed run gives empty text, so the read fails and nothing is returned.
std::optional<double> bareOnce() {
    long long started = 0;
    std::istringstream text(runProgram(MENDORA_BENCH_EGL_START, {}, &started));
    std::string word;
    long long done = 0;
    if (!(text >> word >> done) || word != "done") return std::nullopt;
    return double(done - started) / 1000;
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

// rounds must be at least 1, because the first probe is read below for the counts. One failed run
// drops the rounds already measured.
std::optional<LaunchResult> measureLaunch(int rounds) {
    std::vector<LaunchFigures> probes;
    std::vector<double> bare;
    for (int i = 0; i < rounds; ++i) {
        auto p = probeOnce();
        auto b = bareOnce();
        if (!p || !b) {
            std::fprintf(stderr, "bench_scenes: a launch probe failed\n");
            return std::nullopt;
        }
        probes.push_back(*p);
        bare.push_back(*b);
    }
    LaunchResult r;
    r.rounds = rounds;
    r.bare = median(bare);
    // Takes the median of one field over the rounds. Each part gets its own median, possibly from
    // different rounds, so the printed parts need not add up to the printed total.
    auto part = [&](double LaunchFigures::*field) {
        std::vector<double> v;
        for (const LaunchFigures& f : probes) v.push_back(f.*field);
        return median(v);
    };
    r.launch.total = part(&LaunchFigures::total);
    r.launch.libraries = part(&LaunchFigures::libraries);
    r.launch.gl = part(&LaunchFigures::gl);
    r.launch.pictures = part(&LaunchFigures::pictures);
    r.launch.decoding = part(&LaunchFigures::decoding);
    r.launch.nextSlowest = part(&LaunchFigures::nextSlowest);
    r.launch.nextSlowestFrame = probes.front().nextSlowestFrame;
    r.launch.sounds = part(&LaunchFigures::sounds);
    r.launch.audio = part(&LaunchFigures::audio);
    r.launch.rest = part(&LaunchFigures::rest);
    // The counts are those of the first round, not medians.
    r.launch.pictureCount = probes.front().pictureCount;
    r.launch.soundCount = probes.front().soundCount;
    return r;
}

void printLaunch(const LaunchResult& r) {
    const LaunchFigures& f = r.launch;
    std::printf("launch: process start to the first title frame drawn (median of %d)\n", r.rounds);
    std::printf("  total                                   %7.1f ms\n", f.total);
    std::printf("  program and shared libraries loaded     %7.1f ms\n", f.libraries);
    std::printf("  GL start (EGL, context, renderer)       %7.1f ms\n", f.gl);
    std::printf("  picture decoding                        %7.1f ms  main thread: decoding or\n"
                "                                                     waiting for %d pictures\n"
                "                                                     (%.1f ms on the decoding"
                " threads)\n",
                f.pictures, f.pictureCount, f.decoding);
    std::printf("  sound decoding (%d sounds)               %7.1f ms\n", f.soundCount, f.sounds);
    std::printf("  the rest (set-up, uploads, first frame) %7.1f ms\n", f.rest);
    std::printf("  audio back end start                    %7.1f ms  its own thread, after the"
                " first frame\n",
                f.audio);
    std::printf("  slowest of the next 59 frames           %7.1f ms  (frame %d)\n", f.nextSlowest,
                f.nextSlowestFrame);
    std::printf("  bare program: EGL start and one clear   %7.1f ms\n", r.bare);
    // The test avoids a division by zero. A launch of 90 ms against a bare 50 ms is 1.80 x and
    // meets the goal.
    const double ratio = r.bare > 0 ? f.total / r.bare : 0;
    std::printf("  goal: launch within 2 x bare: %.1f ms / %.1f ms = %.2f x: %s\n", f.total, r.bare,
                ratio, ratio <= 2 ? "met" : "MISSED");
}

} // namespace mendora::bench
