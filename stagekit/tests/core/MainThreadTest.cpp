/*
 * Checks the queue that brings jobs to the engine's thread: post accepts them from another thread,
 * and the next step() runs them in the order they came. A job posted while jobs run falls to the
 * frame after, and Director::reset empties the queue.
 */
#include "stagekit/core/MainThread.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <thread>

using namespace stagekit;

namespace {

class MainThreadTest : public harness::EngineFixture {};

TEST_F(MainThreadTest, JobsFromOtherThreadsRunInOrderAtTheNextFrameOnTheEngineThread) {
    std::vector<int> ran;
    const std::thread::id engine = std::this_thread::get_id();
    bool onEngineThread = true;
    std::thread other([&] {
        for (int i = 0; i < 3; ++i)
            MainThread::post([&, i] {
                ran.push_back(i);
                onEngineThread = onEngineThread && std::this_thread::get_id() == engine;
            });
    });
    // Joining first means that all three posts are done, so an empty list shows that post itself
    // runs nothing.
    other.join();
    EXPECT_TRUE(ran.empty());
    step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(onEngineThread);
}

TEST_F(MainThreadTest, AJobPostedByAJobWaitsForTheNextFrameAndPausingDoesNotHoldThemBack) {
    std::vector<std::string> ran;
    MainThread::post([&] {
        ran.push_back("first");
        MainThread::post([&] { ran.push_back("second"); });
    });
    // Paused for both frames below, so each job has to run without the director being resumed.
    Director::getInstance()->pause();
    step();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MainThreadTest, AnEngineResetDropsWhatWasQueued) {
    bool ran = false;
    MainThread::post([&] { ran = true; });
    Director::reset();
    step();
    EXPECT_FALSE(ran);
}

} // namespace
