/*
 * Steps a running scene frame by frame and checks when timers, updates and actions run. Ticker
 * nodes write their callbacks to one journal, and the tests read it back whole for order or
 * through count for totals. Probe actions record their own progress. A new timer's first frame
 * adds no time, so a timer without an interval has fired once after two frames; many of the
 * expected counts rest on this.
 */
#include "TestNodes.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/Scheduler.hpp"
#include "stagekit/testing/EngineFixture.hpp"

using namespace stagekit;
using coretest::Probe;
using coretest::Ticker;

namespace {

class SchedulerTest : public harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dt = 0.25f; // exact in binary: timer arithmetic stays exact
        scene = Scene::create();
        runScene(scene);
    }
    Ticker* add(const std::string& name) {
        Ticker* t = Ticker::make(&journal, name);
        scene->addChild(t);
        return t;
    }
    Scene* scene = nullptr;
    // The tickers write here through a raw pointer. count matches whole "name:what" lines, so two
    // nodes with the same name in one test would be counted together.
    std::vector<std::string> journal;
};

TEST_F(SchedulerTest, TimerSkipsTheFrameItWasScheduledInThenFiresEveryInterval) {
    Ticker* t = add("t");
    t->schedule(&Ticker::tickA, 0.5f);
    // Frame 1 adds no time; frames 2 and 3 reach 0.5; frames 4 and 5 reach it again.
    std::vector<int> fired;
    for (int i = 0; i < 5; ++i) {
        step();
        fired.push_back(t->count("A"));
    }
    EXPECT_EQ(fired, (std::vector<int>{0, 0, 1, 1, 2}));
}

TEST_F(SchedulerTest, RescheduleOnlyChangesTheIntervalAndKeepsTheElapsedTime) {
    Ticker* t = add("t");
    t->scheduleOnce(&Ticker::tickA, 1.0f);
    frames(3); // 0.5 s counted
    // Scheduling again (even once, with another delay) must not move the fire moment.
    t->scheduleOnce(&Ticker::tickA, 5.0f);
    // Frames 4 and 5 bring the counted time from 0.5 s to 1.0 s, the first delay, so the timer
    // fires although the second call asked for 5 s.
    frames(2);
    EXPECT_EQ(t->count("A"), 1);
    // Twenty frames are 5 s, long enough for a second timer with the later delay to show itself if
    // the second call had made one.
    frames(20);
    EXPECT_EQ(t->count("A"), 1);
    EXPECT_FALSE(t->isScheduled(&Ticker::tickA));
}

TEST_F(SchedulerTest, TimersFireInFirstScheduledOrderAcrossNodes) {
    Ticker* a = add("a");
    Ticker* b = add("b");
    b->schedule(&Ticker::tickB);
    a->schedule(&Ticker::tickA);
    b->schedule(&Ticker::tickA);
    // The first frame adds no time, so the journal holds one round from the second. Timers grouped
    // by node would give b:B, b:A, a:A instead.
    frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:B", "a:A", "b:A"}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistrationBeforeTimers) {
    Ticker* zero1 = add("zero1");
    Ticker* pos = add("pos");
    Ticker* neg = add("neg");
    Ticker* zero2 = add("zero2");
    // Scheduled before any update is registered, yet expected last: updates run ahead of timers
    // whatever the order of the calls.
    zero1->schedule(&Ticker::tickA, 0);
    zero1->scheduleUpdate();
    pos->scheduleUpdateWithPriority(3);
    neg->scheduleUpdateWithPriority(-2);
    zero2->scheduleUpdate();
    frames(2);
    journal.erase(journal.begin(), journal.begin() + 4); // the first frame's updates
    EXPECT_EQ(journal, (std::vector<std::string>{"neg:update", "zero1:update", "zero2:update",
                                                 "pos:update", "zero1:A"}));
}

TEST_F(SchedulerTest, UnscheduleInsideTheCallbackAndUnknownUnscheduleAreSafe) {
    Ticker* t = add("t");
    t->schedule(&Ticker::selfCancel);
    t->unschedule(&Ticker::tickB); // never scheduled: nothing happens
    // The callback could fire in frames 2 to 5; it cancels itself in frame 2, so the count stays
    // at one.
    frames(5);
    EXPECT_EQ(t->count("self"), 1);
}

TEST_F(SchedulerTest, UnscheduleAllStopsTimersAndUpdateButNotActionsOrOtherNodes) {
    Ticker* t = add("t");
    Ticker* other = add("other");
    t->schedule(&Ticker::tickA);
    t->scheduleUpdate();
    other->schedule(&Ticker::tickA);
    // Ten seconds outlast the five frames (1.25 s), so the action is still running when its steps
    // are compared.
    Ref<Probe> move = Probe::make(10);
    t->runAction(move);
    frames(2);
    t->unscheduleAllSelectors();
    const int before = t->count("A") + t->count("update");
    const std::size_t steps = move->progress.size();
    frames(3);
    EXPECT_EQ(t->count("A") + t->count("update"), before);
    EXPECT_EQ(move->progress.size(), steps + 3);
    // Five frames have passed and the first adds no time, which leaves four calls for the
    // untouched node.
    EXPECT_EQ(other->count("A"), 4);
}

TEST_F(SchedulerTest, TimersAndActionsOfANodeOffStageWaitUntilItEnters) {
    Ticker* t = Ticker::make(&journal, "t");
    // The node is autoreleased and has no parent during the first four frames, so this reference
    // keeps it alive until addChild.
    Ref<Ticker> keep = t;
    t->schedule(&Ticker::tickA);
    Ref<Probe> action = Probe::make(1);
    t->runAction(action);
    frames(4);
    EXPECT_EQ(t->count("A"), 0);
    EXPECT_TRUE(action->progress.empty());
    scene->addChild(t);
    frames(2);
    EXPECT_EQ(t->count("A"), 1); // the first frame on stage is the one that adds no time
    EXPECT_EQ(action->progress.size(), 2u);
    EXPECT_EQ(action->progress.front(), 0.0f); // its first step counts from zero
}

TEST_F(SchedulerTest, PausedDirectorStopsTimersAndActions) {
    Ticker* t = add("t");
    t->schedule(&Ticker::tickA);
    Ref<Probe> action = Probe::make(5);
    t->runAction(action);
    frames(2);
    Director::getInstance()->pause();
    frames(3);
    EXPECT_EQ(t->count("A"), 1);
    EXPECT_EQ(action->progress.size(), 2u);
    Director::getInstance()->resume();
    // The timer fires in the first frame after the pause; resuming does not cost it a frame
    // without time, as scheduling does.
    step();
    EXPECT_EQ(t->count("A"), 2);
}

TEST_F(SchedulerTest, OnlyNodesThatOwnTimersStayMarkedPausedOffStage) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    Ref<Ticker> plain = add("plain");
    Ref<Ticker> timed = add("timed");
    timed->schedule(&Ticker::tickA);
    // Without cleanup the node keeps its timers, so the scheduler must remember that timed is
    // paused, while plain has nothing to hold back. Once timed loses its last timer, its mark must
    // go too.
    plain->removeFromParentAndCleanup(false);
    timed->removeFromParentAndCleanup(false);
    // The scene change of a long session must not leave every node it ever showed behind.
    EXPECT_FALSE(scheduler->isTargetPaused(plain));
    EXPECT_TRUE(scheduler->isTargetPaused(timed));
    timed->unscheduleAllSelectors();
    EXPECT_FALSE(scheduler->isTargetPaused(timed));
    // A node off stage that schedules later still waits for the stage.
    plain->schedule(&Ticker::tickB);
    frames(3);
    EXPECT_EQ(plain->count("B"), 0);
}

TEST_F(SchedulerTest, RemovingANodeWithCleanupStopsItsTimers) {
    Ref<Ticker> t = add("t");
    t->schedule(&Ticker::tickA);
    frames(2);
    t->removeFromParentAndCleanup(true);
    frames(3);
    EXPECT_EQ(t->count("A"), 1);
}

} // namespace
