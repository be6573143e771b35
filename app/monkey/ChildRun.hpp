#pragma once
// ChildRun: runs a session in a child process and collects its journal, so that a crash or a
// sanitizer report in the game ends only the child and the supervisor still has every event
// up to it. The supervisor itself never starts GL (forking a process that has driver threads
// is not safe): every session, also each try of the minimiser, is a fresh child.

#include "Journal.hpp"

#include <functional>
#include <string>
#include <vector>

namespace mendora::monkey {

struct ChildOutcome {
    std::vector<std::string> events;  // E records: script lines, in order
    std::vector<std::string> log;     // the last L records
    std::vector<std::string> summary; // S records
    std::string failure;              // the F record, if any
    std::string stderrTail;           // the last 64 KiB the child wrote to standard error
    int exitCode = -1;                // when it exited
    int signal = 0;                   // when a signal ended it

    bool failed() const { return signal != 0 || exitCode != 0; }
    // The child failed only because LeakSanitizer broke down itself at its exit (its tracer
    // caught a signal): not a fault of the game, and no leak report. The session itself
    // ended well (no failure record).
    bool leakCheckerFailedItself() const;
    // What kind of failure: a signal, an exit code, or an invariant's name ("stuck", ...).
    // Two runs with the same signature failed the same way.
    std::string signature() const;
    // One line for the report.
    std::string describe() const;
};

// Forks, runs body in the child with a journal to the parent and ends the child with exit()
// and body's return value, so the leak checker looks at the child too. The child's standard
// error passes through the supervisor (its tail is kept in the outcome); quiet sends the
// child's standard output to /dev/null and keeps its standard error out of sight. keepLog
// is how many of the last log lines to keep.
ChildOutcome runInChild(const std::function<int(Journal&)>& body, bool quiet,
                        std::size_t keepLog = 30);

// Runs a child by run, and once more when LeakSanitizer failed on its own at the child's
// exit, telling note so; the outcome of the last run.
ChildOutcome runRetryingLeakCheck(const std::function<ChildOutcome()>& run,
                                  const std::function<void(const std::string&)>& note);

} // namespace mendora::monkey
