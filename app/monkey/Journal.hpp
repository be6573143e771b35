#pragma once
// Journal: what a session child tells the supervising process, one record a line over a
// pipe, written before the child acts on it, so that a crash loses nothing the supervisor
// needs to write the reproducing script:
//   E <script line>   an event about to be delivered
//   L <log line>      a line of the game's log
//   F <text>          an invariant failure (the child then exits with kFailureExit)
//   S <text>          a summary line

#include <string>
#include <string_view>

namespace mendora::monkey {

class Journal {
public:
    // The exit code of a child that found an invariant failure (not a crash).
    static constexpr int kFailureExit = 3;

    explicit Journal(int fd) : fd_(fd) {}
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    ~Journal() { flush(); }

    void event(std::string_view line) { record('E', line); }
    void log(std::string_view line) { record('L', line); }
    // Failures and summaries are written at once.
    void failure(std::string_view text) {
        record('F', text);
        flush();
    }
    void summary(std::string_view text) {
        record('S', text);
        flush();
    }
    // Writes what is buffered; the session calls it before delivering each frame's events.
    void flush();

private:
    void record(char kind, std::string_view text);
    int fd_;
    std::string buffer_;
};

} // namespace mendora::monkey
