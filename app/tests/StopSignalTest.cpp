// SIGINT and SIGTERM end a headless run at the next frame boundary: the launcher runs as a
// child saving every frame (so the signal most likely comes while a picture is being
// written), the signal is sent once the game has said its first line, and the run must end
// with 128 + the signal's number, say so in one line, and leave only whole pictures and no
// temporary files behind.

#include "stagekit/core/Object.hpp"
#include "stagekit/render/Image.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The run's length: far more than the moments before the signal, short enough that a run
// that ignored it would end by itself, with its own status.
constexpr long kFrames = 30 * 60;

struct StopCase {
    const char* name;
    int signal;
    int status;
};

class StopSignalTest : public ::testing::TestWithParam<StopCase> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/mendora-stop-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// Reads the child's standard error until it ends; the first line is reported through
// firstLine as soon as it is complete.
std::string readUntilFirstLine(int fd, std::string& all) {
    char buffer[4096];
    while (all.find('\n') == std::string::npos) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        all.append(buffer, static_cast<std::size_t>(n));
    }
    return all.substr(0, all.find('\n'));
}

void readToTheEnd(int fd, std::string& all) {
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        all.append(buffer, static_cast<std::size_t>(n));
}

TEST_P(StopSignalTest, EndsTheRunAtAFrameBoundaryWithItsStatusAndOneLine) {
    const StopCase& c = GetParam();
    fs::create_directories(dir / "data");
    std::vector<std::string> args = {MENDORA_LAUNCHER_PATH,
                                     "--headless",
                                     "--size",
                                     "160x240",
                                     "--seconds",
                                     std::to_string(kFrames / 60),
                                     "--data",
                                     (dir / "data").string(),
                                     "--frames-dir",
                                     (dir / "frames").string(),
                                     "--every",
                                     "0.0166",
                                     "--screenshot",
                                     (dir / "last.png").string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    ASSERT_EQ(spawned, 0);
    std::string log;
    const std::string first = readUntilFirstLine(pipeFds[0], log);
    ASSERT_FALSE(first.empty()) << "the run said nothing";
    kill(pid, c.signal);
    readToTheEnd(pipeFds[0], log);
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal it should have caught\n" << log;
    EXPECT_EQ(WEXITSTATUS(status), c.status) << log;

    // One line says why, and it is the last.
    const std::string stopped = std::string("mendora: stopped by ") + c.name + " after ";
    const std::size_t at = log.find(stopped);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(stopped, at + 1), std::string::npos) << log;
    EXPECT_EQ(log.find('\n', at), log.size() - 1) << log;
    long ran = -1;
    EXPECT_EQ(std::sscanf(log.c_str() + at + stopped.size(), "%ld frames", &ran), 1);
    EXPECT_LT(ran, kFrames) << "the run went on to its end";

    // No screenshot of a run that did not end; every saved frame whole; nothing else.
    EXPECT_FALSE(fs::exists(dir / "last.png"));
    long pictures = 0;
    if (fs::exists(dir / "frames"))
        for (const fs::directory_entry& e : fs::directory_iterator(dir / "frames")) {
            ++pictures;
            const std::string name = e.path().filename().string();
            EXPECT_EQ(name.rfind("frame-", 0), 0u) << name;
            EXPECT_EQ(e.path().extension(), ".png") << name;
            EXPECT_NE(stagekit::Image::createWithFile(e.path().string()), nullptr) << name;
            stagekit::AutoreleasePool::instance().drain(); // no engine fixture drains it
        }
    EXPECT_EQ(pictures, ran) << "a frame saved for every frame run";
    for (const fs::directory_entry& e : fs::directory_iterator(dir / "data"))
        EXPECT_EQ(e.path().filename(), "UserDefault.txt") << "left behind in the data directory";
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest,
                         ::testing::Values(StopCase{"SIGINT", SIGINT, 130},
                                           StopCase{"SIGTERM", SIGTERM, 143}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
