#include "ChildRun.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mendora::monkey {

std::string ChildOutcome::signature() const {
    if (signal != 0) return "signal " + std::to_string(signal);
    if (exitCode == Journal::kFailureExit && !failure.empty())
        return failure.substr(0, failure.find(':'));
    return "exit " + std::to_string(exitCode);
}

std::string ChildOutcome::describe() const {
    if (signal != 0) {
        const char* name = strsignal(signal);
        return "killed by signal " + std::to_string(signal) + " (" + (name ? name : "?") +
               "); a sanitizer report, if any, is above";
    }
    if (exitCode == Journal::kFailureExit && !failure.empty()) return failure;
    if (exitCode == 0) return "no failure";
    return "exited with code " + std::to_string(exitCode) +
           " (a sanitizer report or leak report, see above)";
}

ChildOutcome runInChild(const std::function<int(Journal&)>& body, bool quiet, std::size_t keepLog) {
    ChildOutcome outcome;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        outcome.failure = std::string("cannot make a pipe: ") + std::strerror(errno);
        return outcome;
    }
    std::fflush(nullptr); // nothing buffered is written twice
    const pid_t pid = fork();
    if (pid < 0) {
        outcome.failure = std::string("cannot fork: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return outcome;
    }
    if (pid == 0) {
        // The child does not outlive its supervisor (a stopped storm stops its replays).
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(fds[0]);
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
                close(null);
            }
        }
        int code = 0;
        {
            Journal journal(fds[1]);
            code = body(journal);
        }
        close(fds[1]);
        std::exit(code); // a normal exit: the leak checker looks at the child's memory
    }
    close(fds[1]);
    std::deque<std::string> log;
    std::string pending;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos;
             start = end + 1) {
            if (end - start < 2) continue;
            std::string text = pending.substr(start + 2, end - start - 2);
            switch (pending[start]) {
            case 'E':
                outcome.events.push_back(std::move(text));
                break;
            case 'L':
                log.push_back(std::move(text));
                if (log.size() > keepLog) log.pop_front();
                break;
            case 'F':
                outcome.failure = std::move(text);
                break;
            case 'S':
                outcome.summary.push_back(std::move(text));
                break;
            default:
                break;
            }
        }
        pending.erase(0, start);
    }
    close(fds[0]);
    outcome.log.assign(log.begin(), log.end());
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        outcome.signal = WTERMSIG(status);
    else if (WIFEXITED(status))
        outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

} // namespace mendora::monkey
