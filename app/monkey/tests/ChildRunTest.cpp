// A session child's journal reaches the supervisor whatever way the child ends. The bodies
// end themselves with _exit(): this test process is not the monkey and its exit handlers
// are not the child's business.

#include "ChildRun.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace mendora::monkey {
namespace {

TEST(ChildRunTest, ACleanChildHandsOverItsEventsAndSummary) {
    const ChildOutcome o = runInChild(
        [](Journal& j) {
            j.event("0.0125 down 0 1 2");
            // The newline comes back as a space below: one log call stays one entry.
            j.log("a log\nline");
            j.event("0.0292 up 0 1 2");
            j.summary("2 events");
            // _exit runs no destructors, so whatever the journal still buffers must be handed over
            // first.
            j.flush();
            _exit(0);
            // Never reached; it gives the lambda its int return type.
            return 0;
        },
        true);
    EXPECT_FALSE(o.failed());
    EXPECT_EQ(o.events, (std::vector<std::string>{"0.0125 down 0 1 2", "0.0292 up 0 1 2"}));
    EXPECT_EQ(o.log, (std::vector<std::string>{"a log line"}));
    EXPECT_EQ(o.summary, (std::vector<std::string>{"2 events"}));
}

TEST(ChildRunTest, AnInvariantFailureIsNamedByItsKind) {
    const ChildOutcome o = runInChild(
        [](Journal& j) {
            j.event("1 back");
            // No flush follows, yet the supervisor must see both this failure and the event before
            // it: failure() has to push out what is pending.
            j.failure("stuck: tray disabled, no tool held (Phase)");
            _exit(Journal::kFailureExit);
            return 0;
        },
        true);
    EXPECT_TRUE(o.failed());
    // The signature is the kind before the colon, while describe() keeps the whole text.
    EXPECT_EQ(o.signature(), "stuck");
    EXPECT_EQ(o.describe(), "stuck: tray disabled, no tool held (Phase)");
    EXPECT_EQ(o.events.size(), 1u);
}

TEST(ChildRunTest, ACrashKeepsEveryEventJournaledBeforeIt) {
    const ChildOutcome o = runInChild(
        [](Journal& j) {
            for (int i = 0; i < 1000; ++i) j.event(std::to_string(i) + " back");
            j.flush();
            // Abort leaves this line in the journal's buffer. Exactly 1000 events may arrive,
            // ending with "999 back"; had this one been delivered too, there would be 1001.
            j.event("lost: never flushed");
            std::abort();
            return 0;
        },
        true, 5);
    EXPECT_EQ(o.signal, SIGABRT);
    EXPECT_EQ(o.signature(), "signal " + std::to_string(SIGABRT));
    ASSERT_EQ(o.events.size(), 1000u);
    EXPECT_EQ(o.events.back(), "999 back");
}

// What LeakSanitizer writes when its tracer dies at the child's exit, and what it writes for
// a real leak.
constexpr const char* kTracerDied = "Tracer caught signal 11: addr=0x0 pc=0x4a1b2c sp=0x7f00\n"
                                    "==4711==LeakSanitizer has encountered a fatal error.\n";
constexpr const char* kRealLeak = "==4711==ERROR: LeakSanitizer: detected memory leaks\n";

// A child that writes text to its standard error, journals a summary (a session that ended
// well) unless failing, and exits with code.
ChildOutcome childSaying(const char* text, int code, bool failing = false) {
    return runInChild(
        [=](Journal& j) {
            if (failing) j.failure("stuck: the tray (Phase)");
            j.summary("20000 events");
            j.flush();
            // Written straight to the descriptor, after the journal is flushed. An empty text
            // writes 0 bytes, which is no error, so the child still exits with code. A failed
            // write exits with 99, a code no test here asks for.
            if (::write(STDERR_FILENO, text, std::strlen(text)) < 0) _exit(99);
            _exit(code);
            return 0;
        },
        true);
}

TEST(ChildRunTest, TheSupervisorSeesWhatTheChildWroteToStandardError) {
    const ChildOutcome o = childSaying(kTracerDied, 23);
    EXPECT_EQ(o.stderrTail, kTracerDied);
    EXPECT_EQ(o.summary, (std::vector<std::string>{"20000 events"}));
    EXPECT_TRUE(o.leakCheckerFailedItself());
}

// The real leak exits with the same 23 as the dead tracer, so the code alone can't decide: the
// text must. The third case has the tracer's text, but a journaled failure takes precedence over
// it.
TEST(ChildRunTest, OnlyLeakSanitizerBreakingDownItselfCountsAsItsOwnFailure) {
    EXPECT_FALSE(childSaying("", 0).leakCheckerFailedItself()) << "no failure at all";
    EXPECT_FALSE(childSaying(kRealLeak, 23).leakCheckerFailedItself()) << "a leak is the game's";
    EXPECT_FALSE(childSaying(kTracerDied, Journal::kFailureExit, true).leakCheckerFailedItself())
        << "the session failed first";
    EXPECT_FALSE(
        childSaying("AddressSanitizer: heap-use-after-free\n", 1).leakCheckerFailedItself());
}

TEST(ChildRunTest, AStormWhoseLeakCheckerBrokeDownRunsOnceMoreSayingSo) {
    struct Case {
        const char* name;
        // Needs at least as many entries as there are runs, since each run takes the next one by
        // index.
        std::vector<const char*> said; // what each run's child writes to standard error
        int runs;
        bool failed;
    };
    const Case cases[] = {
        {"fine", {""}, 1, false},
        {"broke down, then fine", {kTracerDied, ""}, 2, false},
        {"broke down twice", {kTracerDied, kTracerDied}, 2, true},
        {"a real leak is not run again", {kRealLeak}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        std::vector<std::string> notes;
        const ChildOutcome o = runRetryingLeakCheck(
            [&] {
                const char* text = c.said[static_cast<std::size_t>(runs++)];
                // Any text means a failing exit, an empty one a good exit.
                return childSaying(text, *text ? 23 : 0);
            },
            [&](const std::string& note) { notes.push_back(note); });
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(o.failed(), c.failed);
        // One note for each repeat: two runs give one note, a single run none. It's an ASSERT
        // because notes[0] is read below.
        ASSERT_EQ(notes.size(), static_cast<std::size_t>(c.runs - 1));
        if (!notes.empty()) {
            EXPECT_NE(notes[0].find("LeakSanitizer failed on its own"), std::string::npos);
        }
    }
}

} // namespace
} // namespace mendora::monkey
