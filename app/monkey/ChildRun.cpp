#include "ChildRun.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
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

bool ChildOutcome::leakCheckerFailedItself() const {
    // LeakSanitizer's own words when its tracer thread dies while it stops the threads to
    // look for leaks; a real leak report says "detected memory leaks" instead.
    return failed() && failure.empty() &&
           stderrTail.find("Tracer caught signal") != std::string::npos &&
           stderrTail.find("detected memory leaks") == std::string::npos;
}

namespace {
// The tail of the child's standard error that an outcome keeps.
constexpr std::size_t kStderrTail = 64 * 1024;

// Journal records as they come: each complete line to its place in the outcome.
void takeRecords(std::string& pending, ChildOutcome& outcome, std::deque<std::string>& log,
                 std::size_t keepLog) {
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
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

void writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}
} // namespace

ChildOutcome runInChild(const std::function<int(Journal&)>& body, bool quiet, std::size_t keepLog) {
    ChildOutcome outcome;
    int fds[2];
    int errFds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        outcome.failure = std::string("cannot make a pipe: ") + std::strerror(errno);
        return outcome;
    }
    if (pipe2(errFds, O_CLOEXEC) != 0) {
        outcome.failure = std::string("cannot make a pipe: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return outcome;
    }
    std::fflush(nullptr); // nothing buffered is written twice
    const pid_t pid = fork();
    if (pid < 0) {
        outcome.failure = std::string("cannot fork: ") + std::strerror(errno);
        for (int fd : {fds[0], fds[1], errFds[0], errFds[1]}) close(fd);
        return outcome;
    }
    if (pid == 0) {
        // The child does not outlive its supervisor (a stopped storm stops its replays).
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(fds[0]);
        close(errFds[0]);
        // Standard error goes through the supervisor, which looks at what a sanitizer said.
        dup2(errFds[1], STDERR_FILENO);
        close(errFds[1]);
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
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
    close(errFds[1]);
    std::deque<std::string> log;
    std::string pending;
    char buffer[1 << 16];
    // Both pipes until both close: the journal ends before the child's exit, what the leak
    // checker writes at the exit comes after it.
    pollfd polls[2] = {{fds[0], POLLIN, 0}, {errFds[0], POLLIN, 0}};
    int openPipes = 2;
    while (openPipes > 0) {
        if (poll(polls, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (pollfd& p : polls) {
            if (p.fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(p.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                close(p.fd);
                p.fd = -1;
                --openPipes;
                continue;
            }
            const std::size_t size = static_cast<std::size_t>(n);
            if (p.fd == fds[0]) {
                pending.append(buffer, size);
                takeRecords(pending, outcome, log, keepLog);
            } else {
                if (!quiet) writeAll(STDERR_FILENO, buffer, size);
                outcome.stderrTail.append(buffer, size);
                if (outcome.stderrTail.size() > kStderrTail)
                    outcome.stderrTail.erase(0, outcome.stderrTail.size() - kStderrTail);
            }
        }
    }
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

ChildOutcome runRetryingLeakCheck(const std::function<ChildOutcome()>& run,
                                  const std::function<void(const std::string&)>& note) {
    ChildOutcome outcome = run();
    if (!outcome.leakCheckerFailedItself()) return outcome;
    note("LeakSanitizer failed on its own at the end (\"Tracer caught signal\"), not the game: "
         "running it once more");
    return run();
}

} // namespace mendora::monkey
