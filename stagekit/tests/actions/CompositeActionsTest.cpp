// Sequence, Spawn, Repeat, RepeatForever and the ease wrappers: timing, every part passed
// exactly once, carried-over time, and callbacks that stop or remove their own node.

#include "ActionTestSupport.hpp"

#include "stagekit/actions/Actions.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Node.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace stagekit;

using actiontest::PrintTo;

using Journal = std::vector<std::string>;

// An interval action that writes what the engine does to it into a journal.
class Probe : public ActionInterval {
public:
    static Probe* create(std::string name, float duration, Journal* journal) {
        return createAutoreleased<Probe>(std::move(name), duration, journal);
    }
    bool init(std::string name, float duration, Journal* journal) {
        name_ = std::move(name);
        journal_ = journal;
        return initWithDuration(duration);
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        journal_->push_back(name_ + ":start");
    }
    void update(float t) override {
        if (t == 1) journal_->push_back(name_ + ":end");
    }
    void stop() override {
        journal_->push_back(name_ + ":stop");
        ActionInterval::stop();
    }

private:
    std::string name_;
    Journal* journal_ = nullptr; // not owning: the test's
};

// The object callbacks are called on.
class Recorder : public Object {
public:
    static Recorder* create() {
        auto* r = new Recorder();
        r->autorelease();
        return r;
    }
    void hit() { ++hits; }
    void stopActions(Node* node) {
        ++cancels;
        node->stopAllActions();
    }
    void removeNode(Node* node) {
        ++cancels;
        node->removeFromParentAndCleanup(true);
    }
    int hits = 0;
    int cancels = 0;
};

class Composite : public actiontest::ActionScene {
protected:
    void SetUp() override {
        ActionScene::SetUp();
        recorder = Recorder::create();
    }

    Ref<Recorder> recorder;
    Journal journal;
};

// The call stands between two one-second moves: it happens on the frame that reaches 1 s,
// with the first move exactly at its end, and once.
TEST_F(Composite, SequenceCallsBetweenMovesExactlyAtOneSecond) {
    Vec2 atCall{-1, -1};
    node->runAction(Sequence::create({MoveBy::create(1, {100, 0}), CallFunc::create([&] {
                                          ++recorder->hits;
                                          atCall = node->getPosition();
                                      }),
                                      MoveBy::create(1, {0, 50})}));
    frames(8); // 0 .. 0.875 s
    EXPECT_EQ(recorder->hits, 0);
    step(); // 1 s
    EXPECT_EQ(recorder->hits, 1);
    EXPECT_EQ(atCall, Vec2(100, 0));
    frames(8);
    EXPECT_EQ(recorder->hits, 1);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Composite, SpawnLastsAsLongAsItsLongestPart) {
    auto* spawn = Spawn::create({Probe::create("short", 1, &journal), MoveBy::create(2, {0, 100})});
    EXPECT_EQ(spawn->getDuration(), 2);
    node->runAction(spawn);
    frames(9); // 1 s: the short part ends at its own duration
    EXPECT_EQ(journal, (Journal{"short:start", "short:end", "short:stop"}));
    EXPECT_EQ(node->getPosition(), Vec2(0, 50));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(7);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    step(); // 2 s
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Vec2(0, 100));
    EXPECT_EQ(journal.size(), 3u);
}

class PassedOnce : public Composite, public ::testing::WithParamInterface<float> {};

// Whatever the frame step, even one frame jumping over every part, each part is started,
// ended (update(1)) and stopped exactly once and in order; instants anywhere run once.
TEST_P(PassedOnce, EveryPartEndsAndStopsOnceInOrder) {
    dt = GetParam();
    node->runAction(Sequence::create({
        CallFunc::create([&] { journal.push_back("first"); }),
        Probe::create("a", 0.25f, &journal),
        CallFunc::create([&] { journal.push_back("middle"); }),
        Probe::create("b", 0.5f, &journal),
        Probe::create("instant", 0, &journal),
        Probe::create("c", 0.25f, &journal),
        CallFunc::create([&] { journal.push_back("last"); }),
    }));
    for (int i = 0; i < 100 && node->numberOfRunningActions() > 0; ++i) step();
    EXPECT_EQ(journal, (Journal{"first", "a:start", "a:end", "a:stop", "middle", "b:start", "b:end",
                                "b:stop", "instant:start", "instant:end", "instant:stop", "c:start",
                                "c:end", "c:stop", "last"}));
}

// The frame steps by name: an eighth, a sixtieth, three tenths of a second and ten seconds.
std::string frameStepName(const ::testing::TestParamInfo<float>& info) {
    static const char* const kNames[] = {"EighthSecond", "SixtiethSecond", "ThreeTenths",
                                         "TenSeconds"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(FrameSteps, PassedOnce, ::testing::Values(0.125f, 1.0f / 60, 0.3f, 10.0f),
                         frameStepName);

struct RepeatCase {
    std::string name;
    unsigned times;
    float dt;
};

const RepeatCase kRepeats[] = {
    {"Never", 0, 0.125f},           {"Once", 1, 0.125f},
    {"ThreeTimes", 3, 0.125f},      {"ThreeTimesOneBigFrame", 3, 10.0f},
    {"FiveTimesOddSteps", 5, 0.3f},
};

class RepeatCount : public Composite, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatCount, RunsTheRoundsAskedFor) {
    const RepeatCase& c = GetParam();
    dt = c.dt;
    auto* repeat =
        Repeat::create(Sequence::create({MoveBy::create(0.5f, {10, 0}),
                                         CallFunc::create(recorder.get(), &Recorder::hit)}),
                       c.times);
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(repeat->getDuration(), 0.5f * static_cast<float>(c.times));
    node->runAction(repeat);
    for (int i = 0; i < 100 && node->numberOfRunningActions() > 0; ++i) step();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(recorder->hits, static_cast<int>(c.times));
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f * static_cast<float>(c.times));
}

INSTANTIATE_TEST_SUITE_P(Rounds, RepeatCount, ::testing::ValuesIn(kRepeats),
                         [](const auto& info) { return info.param.name; });

// Steps of 0.375 s against a one-second round: the time past the end of each round goes into
// the next, so after 3 s exactly three rounds are done and the move is exactly at 300.
TEST_F(Composite, RepeatForeverCarriesTheLeftoverIntoTheNextRound) {
    dt = 0.375f;
    node->runAction(RepeatForever::create(
        Spawn::create({MoveBy::create(1, {100, 0}),
                       Sequence::create({DelayTime::create(1),
                                         CallFunc::create(recorder.get(), &Recorder::hit)})})));
    step();    // counts from zero
    frames(3); // 1.125 s: round two is 0.125 s in
    EXPECT_EQ(recorder->hits, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 112.5f);
    frames(5); // 3 s
    EXPECT_EQ(recorder->hits, 3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 300);
    dt = 2.5f; // one frame over two and a half rounds
    step();
    EXPECT_EQ(recorder->hits, 5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 550);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(Composite, RepeatForeverOfAnInstantRoundRunsOncePerFrame) {
    node->runAction(RepeatForever::create(
        Sequence::create({CallFunc::create(recorder.get(), &Recorder::hit)})));
    frames(4);
    EXPECT_EQ(recorder->hits, 4);
}

struct EaseCase {
    std::string name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float xAtHalf; // of a move from 0 to 100 over one second
};

const EaseCase kEases[] = {
    {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 25},
    {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 70.710678f},
    {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 50},
    {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -8.76975f},
    {"EaseBackOutOvershoots", [](ActionInterval* a) { return EaseBackOut::create(a); }, 108.76975f},
    {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 50},
    {"EaseBounceIsLinear", [](ActionInterval* a) { return EaseBounce::create(a); }, 50},
    {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 23.4375f},
    {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 76.5625f},
    {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 50},
    {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -1.5625f},
    {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 101.5625f},
    {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 50},
    {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 29.289322f},
    {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 70.710678f},
    {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 50},
    {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 3.125f},
    {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); },
     96.875f},
    {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 50},
};

class EaseWrappers : public Composite, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseWrappers, EaseTheInnerActionAndLandExactly) {
    node->setPositionY(3.3f); // 3.3 + (0.7 - 3.3) is not 0.7 in float: the end is set
    ActionInterval* eased = GetParam().wrap(MoveTo::create(1, {100, 0.7f}));
    ASSERT_NE(eased, nullptr);
    EXPECT_EQ(eased->getDuration(), 1);
    node->runAction(eased);
    frames(5);
    EXPECT_NEAR(node->getPositionX(), GetParam().xAtHalf, 1e-3f);
    frames(4);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0.7f));
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseWrappers, ::testing::ValuesIn(kEases),
                         [](const auto& info) { return info.param.name; });

// A callback that stops its node's actions or removes its node ends the step: no later part
// runs, even from inside nested composites, and nothing touches freed memory (ASan build).
using PartMaker = std::function<FiniteTimeAction*()>;

struct CancelCase {
    std::string name;
    bool removesNode;
    // Builds the action from makers of the cancelling callback and of a later part.
    std::function<Action*(const PartMaker& cancel, const PartMaker& later)> make;
};

const CancelCase kCancels[] = {
    {"SequenceStop", false,
     [](const PartMaker& c, const PartMaker& l) {
         return Sequence::create({c(), l()});
     }},
    {"SequenceRemove", true,
     [](const PartMaker& c, const PartMaker& l) {
         return Sequence::create({c(), l()});
     }},
    {"SpawnStop", false,
     [](const PartMaker& c, const PartMaker& l) {
         return Spawn::create({c(), l()});
     }},
    {"RepeatStop", false,
     [](const PartMaker& c, const PartMaker& l) {
         return Sequence::create({Repeat::create(c(), 3), l()});
     }},
    {"RepeatOfSequenceStop", false,
     [](const PartMaker& c, const PartMaker& l) {
         return Repeat::create(Sequence::create({c(), l()}), 3);
     }},
    {"RepeatForeverOfSequenceRemove", true,
     [](const PartMaker& c, const PartMaker& l) {
         return RepeatForever::create(Sequence::create({DelayTime::create(0.25f), c(), l()}));
     }},
    {"EasedNestedSequenceStop", false,
     [](const PartMaker& c, const PartMaker& l) {
         return EaseSineOut::create(
             Sequence::create({DelayTime::create(0.25f), Sequence::create({c(), l()}), l()}));
     }},
    {"SpawnOfSequenceRemove", true,
     [](const PartMaker& c, const PartMaker& l) {
         return Spawn::create({Sequence::create({c(), l()}), l()});
     }},
};

class CancelledInsideStep : public Composite, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledInsideStep, RunsNoLaterPart) {
    const CancelCase& c = GetParam();
    const PartMaker cancel = [&]() -> FiniteTimeAction* {
        if (c.removesNode) return CallFuncN::create(recorder.get(), &Recorder::removeNode);
        return CallFuncN::create(recorder.get(), &Recorder::stopActions);
    };
    const PartMaker later = [&] { return CallFunc::create(recorder.get(), &Recorder::hit); };
    // Only the scene holds the node: removing it frees it at the end of the frame.
    node->runAction(c.make(cancel, later));
    frames(4);
    EXPECT_EQ(recorder->cancels, 1);
    EXPECT_EQ(recorder->hits, 0);
    if (c.removesNode) {
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    } else {
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
    frames(2);
    EXPECT_EQ(recorder->cancels, 1);
    EXPECT_EQ(recorder->hits, 0);
}

INSTANTIATE_TEST_SUITE_P(Composites, CancelledInsideStep, ::testing::ValuesIn(kCancels),
                         [](const auto& info) { return info.param.name; });

// The usual end of a throw-away node: move, then take yourself off the stage.
TEST_F(Composite, RemoveSelfAtTheEndOfASequence) {
    node->runAction(Sequence::create({MoveBy::create(0.25f, {10, 0}), RemoveSelf::create(),
                                      CallFunc::create(recorder.get(), &Recorder::hit)}));
    frames(3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(recorder->hits, 0);
    frames(2);
}

} // namespace
