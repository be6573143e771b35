// A session child's journal reaches the supervisor whatever way the child ends. The bodies
// end themselves with _exit(): this test process is not the monkey and its exit handlers
// are not the child's business.

#include "ChildRun.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace mendora::monkey {
namespace {

TEST(ChildRunTest, ACleanChildHandsOverItsEventsAndSummary) {
    const ChildOutcome o = runInChild(
        [](Journal& j) {
            j.event("0.0125 down 0 1 2");
            j.log("a log\nline");
            j.event("0.0292 up 0 1 2");
            j.summary("2 events");
            j.flush();
            _exit(0);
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
            j.failure("stuck: tray disabled, no tool held (Phase)");
            _exit(Journal::kFailureExit);
            return 0;
        },
        true);
    EXPECT_TRUE(o.failed());
    EXPECT_EQ(o.signature(), "stuck");
    EXPECT_EQ(o.describe(), "stuck: tray disabled, no tool held (Phase)");
    EXPECT_EQ(o.events.size(), 1u);
}

TEST(ChildRunTest, ACrashKeepsEveryEventJournaledBeforeIt) {
    const ChildOutcome o = runInChild(
        [](Journal& j) {
            for (int i = 0; i < 1000; ++i) j.event(std::to_string(i) + " back");
            j.flush();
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

} // namespace
} // namespace mendora::monkey
