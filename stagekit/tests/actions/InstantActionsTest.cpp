// Instant actions and the member-function callbacks: what they do, and that a callback's
// target lives as long as the action that calls it.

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

using Instants = actiontest::ActionScene;

// One row of the table. `prepare` puts the node in the state the action has to change, `make`
// builds the action inside the test body, once the fixture has set up its node, and `check` reads
// the result. The lambdas return pointers to different action types, which std::function converts
// to Action*.
struct InstantCase {
    std::string name;
    std::function<void(Node&)> prepare;
    std::function<Action*()> make;
    std::function<void(const Node&)> check;
};

const InstantCase kInstants[] = {
    {"Show", [](Node& n) { n.setVisible(false); }, [] { return Show::create(); },
     [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
    {"Hide", [](Node&) {}, [] { return Hide::create(); },
     [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
    {"ToggleVisibleOff", [](Node&) {}, [] { return ToggleVisibility::create(); },
     [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
    {"ToggleHiddenOn", [](Node& n) { n.setVisible(false); },
     [] { return ToggleVisibility::create(); }, [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
    {"Place", [](Node&) {},
     [] {
         return Place::create({12.5f, -3});
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(12.5f, -3)); }},
    {"DelayZeroDoesNothing", [](Node&) {}, [] { return DelayTime::create(0); },
     [](const Node& n) {
         // Visibility and position are the two properties the other rows change, so a zero delay
         // that touched either one fails here.
         EXPECT_TRUE(n.isVisible());
         EXPECT_EQ(n.getPosition(), Vec2(0, 0));
     }},
};

class InstantTable : public Instants, public ::testing::WithParamInterface<InstantCase> {};

// The only step is the one that counts from zero, so the action has to do its work and be dropped
// without any time having passed.
TEST_P(InstantTable, ActsOnTheFirstStepAndEnds) {
    const InstantCase& c = GetParam();
    c.prepare(*node);
    node->runAction(c.make());
    step();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    c.check(*node);
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Actions, InstantTable, ::testing::ValuesIn(kInstants),
                         [](const auto& info) { return info.param.name; });

// A callback target that says what it was called with and when it is freed.
class Listener : public Object {
public:
    // Both pointers are borrowed and must outlive the listener, because the destructor still
    // writes through `freed_`.
    Listener(std::vector<std::string>* calls, bool* freed) : calls_(calls), freed_(freed) {}
    ~Listener() override { *freed_ = true; }
    void plain() { calls_->push_back("plain"); }
    void withNode(Node* node) { calls_->push_back("node " + std::to_string(node->getTag())); }
    void withData(Node* node, void* data) {
        // The untyped pointer is read as an int, so whatever is registered together with this
        // callback must point to one.
        calls_->push_back("node " + std::to_string(node->getTag()) + " data " +
                          std::to_string(*static_cast<int*>(data)));
    }

private:
    std::vector<std::string>* calls_; // not owning: the test's
    bool* freed_;
};

// Lives at namespace scope so that a row of the static table can hold its address and the address
// is still valid when the callback runs.
int gData = 42;

struct CallCase {
    std::string name;
    std::function<FiniteTimeAction*(Listener*)> make;
    std::string expected;
};

// The expected text proves which arguments arrived: 7 is the tag the test gives the node before
// running the action, and 42 is read through the data pointer.
const CallCase kCalls[] = {
    {"CallFunc", [](Listener* l) { return CallFunc::create(l, &Listener::plain); }, "plain"},
    {"CallFuncN", [](Listener* l) { return CallFuncN::create(l, &Listener::withNode); }, "node 7"},
    {"CallFuncND", [](Listener* l) { return CallFuncND::create(l, &Listener::withData, &gData); },
     "node 7 data 42"},
};

class MemberCalls : public Instants, public ::testing::WithParamInterface<CallCase> {};

// The listener is held by nothing but the action: it survives the frames before the call
// and is freed once the action is gone.
TEST_P(MemberCalls, CallOnTheRetainedTarget) {
    std::vector<std::string> calls;
    bool freed = false;
    auto* listener = new Listener(&calls, &freed);
    FiniteTimeAction* call = GetParam().make(listener);
    listener->release(); // the action is the only owner now
    // An ASSERT, because going on with a freed listener would make the later call touch dead
    // memory.
    ASSERT_FALSE(freed);
    node->setTag(7);
    // At 0.125 s a step and counting from zero, four frames reach 0.375 s and the fifth reaches
    // 0.5 s, where the delay ends and the call is made.
    node->runAction(Sequence::create({DelayTime::create(0.5f), call}));
    frames(4);
    EXPECT_FALSE(freed);
    EXPECT_TRUE(calls.empty());
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{GetParam().expected}));
    // The call is the last part, so the same step finishes the sequence and lets go of the
    // listener with it.
    EXPECT_TRUE(freed);
}

INSTANTIATE_TEST_SUITE_P(Forms, MemberCalls, ::testing::ValuesIn(kCalls),
                         [](const auto& info) { return info.param.name; });

TEST_F(Instants, CallFuncExposesAndRetainsItsTarget) {
    Ref<Node> other(Node::create());
    // The count already includes the autorelease pool's hold as well as the one of `other`, which
    // is why it ends one below this value.
    const auto before = other->retainCount();
    Ref<CallFunc> call(CallFunc::create(other.get(), &Node::cleanup));
    EXPECT_EQ(call->getCallTarget(), other.get());
    EXPECT_EQ(other->retainCount(), before + 1);
    call.reset();
    Director::getInstance()->mainLoop(0); // drains the pool, which held the action too
    // Two holds go in the drain: the action's, as it is freed, and the pool's own on the node.
    // Starting from 2, the count goes to 3 with the action and ends at 1.
    EXPECT_EQ(other->retainCount(), before - 1);
}

TEST_F(Instants, CallFuncOfAFunctionRunsOnce) {
    int calls = 0;
    node->runAction(CallFunc::create([&] { ++calls; }));
    // Two frames more than the call needs, to show that it is not repeated.
    frames(3);
    EXPECT_EQ(calls, 1);
}

} // namespace
