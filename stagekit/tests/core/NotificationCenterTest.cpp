/*
 * Checks that a notification centre calls the observers of the posted name in the order they were
 * added, and that an observer may remove itself and a later one while a post is running.
 */
#include "stagekit/core/NotificationCenter.hpp"
#include "stagekit/testing/EngineFixture.hpp"

using namespace stagekit;

namespace {

class NotificationCenterTest : public harness::EngineFixture {};

TEST_F(NotificationCenterTest, PostReachesObserversOfThatNameInOrder) {
    NotificationCenter* centre = NotificationCenter::getInstance();
    std::vector<std::string> calls;
    centre->addObserver("a", [&](Object*) { calls.push_back("a1"); });
    centre->addObserver("b", [&](Object*) { calls.push_back("b"); });
    centre->addObserver("a", [&](Object*) { calls.push_back("a2"); });
    centre->postNotification("a");
    centre->postNotification("nobody listens");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2"}));
}

TEST_F(NotificationCenterTest, AnObserverRemovingItselfOrAnotherDuringAPostIsSafe) {
    NotificationCenter* centre = NotificationCenter::getInstance();
    std::vector<std::string> calls;
    std::uint64_t second = 0;
    // The lambda captures first and second by reference, so it reads the ids when the post runs,
    // after both are assigned. Captured by value, they would not hold those ids yet.
    std::uint64_t first = centre->addObserver("x", [&](Object*) {
        calls.push_back("first");
        centre->removeObserver(first);
        centre->removeObserver(second);
    });
    second = centre->addObserver("x", [&](Object*) { calls.push_back("second"); });
    centre->postNotification("x");
    centre->postNotification("x");
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

} // namespace
