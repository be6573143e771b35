/*
 * Follows a JSON message from the platform side to an engine handler. receive() may be called on
 * another thread and only queues the text; in a later frame the bridge looks up the registration
 * by the message's method name and runs its handler on the main thread, as an action of the target
 * node. The tests also pin down how long a registration lasts, which depends on its target being
 * on stage or still held by someone else, and what happens to bad or excess messages. The last
 * ones check the JSON parser and the accessors of Value directly, without the bridge.
 */
#include "stagekit/services/MessageBridge.hpp"
#include "ServicesFixture.hpp"
#include "services/JsonValue.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Scene.hpp"

#include <thread>

namespace stagekit::services_test {
namespace {

// A complete message with null parameters, so a handler that gets it sees a null Value.
const std::string kChange =
    R"({"calling_method_name":"ChangeLabelSelector","calling_method_params":null})";

// Counts its destruction, to show the bridge neither leaks nor frees it early.
class Watched : public Layer {
public:
    // Made with plain new, so the creator holds the first reference and has to release or
    // autorelease it. The counter must outlive the node.
    explicit Watched(int* destroyed) : destroyed_(destroyed) { init(); }
    ~Watched() override { ++*destroyed_; }

private:
    int* destroyed_;
};

class MessageBridgeTest : public ServicesFixture {
protected:
    // The layer is on the running scene before a test registers anything, so messages for it can
    // be delivered; tests that need a target off stage make their own.
    void SetUp() override {
        ServicesFixture::SetUp();
        scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        runScene(scene);
        step();
    }
    MessageBridge* bridge() { return MessageBridge::getInstance(); }
    // Registers a handler that records each call under the label.
    void record(const std::string& group, const std::string& name, Node* target,
                const std::string& label) {
        // The label is captured by copy because the handler runs frames after record() has
        // returned. The thread id is taken inside the handler, so it names the thread that ran it.
        bridge()->registerHandler(group, name, target, [this, label](Node* t, const Value& p) {
            calls.push_back({label, t, p, std::this_thread::get_id()});
        });
    }
    struct Received {
        std::string label;
        // Only compared with known nodes; it holds no reference, so the node may be gone by the
        // time a test looks.
        Node* target;
        Value params;
        std::thread::id thread;
    };
    std::vector<Received> calls;
    // Plain pointers, kept valid by the running scene. Once a test replaces that scene they may
    // only be compared, not followed.
    Scene* scene = nullptr;
    Layer* layer = nullptr;
};

TEST_F(MessageBridgeTest, AMessageFromAnotherThreadReachesTheHandlerOnTheMainThreadNextFrame) {
    record("HelloWorldSelectors", "ChangeLabelSelector", layer, "layer");
    std::thread platform([&] { bridge()->receive(kChange); });
    platform.join();
    EXPECT_TRUE(calls.empty()); // nothing happens inside receive()
    frames(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].target, layer);
    EXPECT_TRUE(calls[0].params.isNull());
    EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
    // More frames without a new message show that a delivery happens once and is not repeated.
    frames(3);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MessageBridgeTest, AMessageBeforeAnyRegistrationIsIgnoredEvenWhenItMadeTheBridge) {
    // The title registers nothing; the platform side may still send, from its own thread,
    // and so be the first to reach the bridge.
    std::thread platform([] { MessageBridge::getInstance()->receive(kChange); });
    platform.join();
    frames(2);
    // The two frames have used up the early message, so it must not be kept for a handler
    // registered afterwards.
    record("HelloWorldSelectors", "ChangeLabelSelector", layer, "later");
    frames(3);
    EXPECT_TRUE(calls.empty());
    // A fresh message does arrive, which proves that the silence above came from dropping the
    // early one and not from a bridge that does not work.
    bridge()->receive(kChange);
    frames(2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MessageBridgeTest, DeliveryIsAnActionOfTheTargetSoATargetNotYetOnStageWaits) {
    // Held by a Ref because nothing else owns the scene until it is shown.
    Ref<Scene> next = Scene::create();
    Layer* nextLayer = Layer::create();
    next->addChild(nextLayer);
    record("g", "ChangeLabelSelector", nextLayer, "next");
    bridge()->receive(kChange);
    // Actions advance only for nodes on stage, so these frames start the delivery but cannot
    // finish it.
    frames(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(nextLayer->numberOfRunningActions(), 1u); // the delivery, waiting
    runScene(next);
    frames(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].target, nextLayer);
}

TEST_F(MessageBridgeTest, MessagesArriveInOrderAndTheFirstMatchingRegistrationWins) {
    record("g1", "A", layer, "first A");
    record("g2", "A", layer, "second A");
    record("g2", "B", layer, "B");
    std::thread platform([&] {
        // The text is pieced together as {"calling_method_name":"B"}, with no parameters key at
        // all, which is still a valid message.
        for (const char* name : {"B", "A", "nobody", "B"})
            bridge()->receive(std::string(R"({"calling_method_name":")") + name + "\"}");
    });
    platform.join();
    frames(2);
    std::vector<std::string> labels;
    for (const Received& r : calls) labels.push_back(r.label);
    // "second A" is never called, as "first A" was registered earlier under the same name, even
    // though the groups differ. The unmatched "nobody" is skipped without holding up the B behind
    // it.
    EXPECT_EQ(labels, (std::vector<std::string>{"B", "first A", "B"}));
}

TEST_F(MessageBridgeTest, RemovingAGroupEndsOnlyItsRegistrations) {
    record("HelloWorldSelectors", "ChangeLabelSelector", layer, "old");
    record("Other", "Other", layer, "other");
    bridge()->removeGroup("HelloWorldSelectors");
    record("HelloWorldSelectors", "ChangeLabelSelector", layer, "new");
    // Three were registered and one removed. Had "old" survived, it would have won over "new" by
    // being first, so the labels below also prove the removal.
    EXPECT_EQ(bridge()->registrationCount(), 2u);
    bridge()->receive(kChange);
    bridge()->receive(R"({"calling_method_name":"Other"})");
    frames(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].label, "new");
    EXPECT_EQ(calls[1].label, "other");
}

TEST_F(MessageBridgeTest, ARegistrationEndsWhenItsTargetLeavesTheStageAndTheTargetIsFreed) {
    int destroyed = 0;
    auto* chooser = new Watched(&destroyed);
    layer->addChild(chooser);
    // The references run: one from new, two with the parent, one after this release, two once the
    // bridge registers the node. Leaving the parent brings it back to one, the bridge's own.
    chooser->release(); // the parent owns it now
    record("HelloWorldSelectors", "ChangeLabelSelector", chooser, "chooser");
    // A frame passes with the chooser on stage, so what follows is a target that leaves, not one
    // that was never shown.
    step();
    chooser->removeFromParent();
    EXPECT_EQ(destroyed, 0); // still held by the bridge: never dangling
    bridge()->receive(kChange);
    // The message arrives while the bridge still holds the target, yet it must not be delivered to
    // a node that has left the stage.
    frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bridge()->registrationCount(), 0u);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(MessageBridgeTest, ARegistrationMadeAtSetUpLastsWhileItsSceneShowsAndEndsWhenReplaced) {
    // A scene registers in its set-up, before it is shown.
    Ref<Scene> next = Scene::create(); // held by its creator until it is shown
    Layer* nextLayer = Layer::create();
    next->addChild(nextLayer);
    record("HelloWorldSelectors", "ChangeLabelSelector", nextLayer, "next");
    frames(3); // not shown yet, but the scene's creator still holds it
    runScene(next);
    // With the creator's reference gone, the registration now lasts only because its target is on
    // stage.
    next.reset();
    step();
    EXPECT_EQ(bridge()->registrationCount(), 1u);
    bridge()->receive(kChange);
    frames(2);
    EXPECT_EQ(calls.size(), 1u);

    // Replacing the scene takes the target off stage with nobody else holding it; the frames after
    // it give the bridge time to notice and let go.
    runScene(Scene::create());
    step();
    step();
    EXPECT_EQ(bridge()->registrationCount(), 0u);
    bridge()->receive(kChange);
    frames(2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MessageBridgeTest, ATargetNeverShownAndDroppedByEveryoneElseIsReleased) {
    int destroyed = 0;
    auto* orphan = new Watched(&destroyed);
    // Gives up the creator's reference when the pool is next drained, which leaves the bridge as
    // the only holder. A registration must not keep such a node alive for ever, unlike a scene
    // whose creator still holds it.
    orphan->autorelease();
    record("g", "n", orphan, "orphan");
    frames(2);
    EXPECT_EQ(bridge()->registrationCount(), 0u);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(MessageBridgeTest, AHandlerThatReplacesTheSceneIsSafe) {
    bridge()->registerHandler("HelloWorldSelectors", "ChangeLabelSelector", layer,
                              [this](Node*, const Value&) {
                                  // The handler removes its own registration and then the scene
                                  // that holds its target, all while the bridge is calling it.
                                  // Both the handler and the target must therefore survive until
                                  // the call returns.
                                  bridge()->removeGroup("HelloWorldSelectors");
                                  runScene(Scene::create());
                              });
    // Both messages are waiting before the first handler runs, so the second has to cope with a
    // registration and a scene that are already gone.
    bridge()->receive(kChange);
    bridge()->receive(kChange);
    frames(4);
    EXPECT_EQ(bridge()->registrationCount(), 0u);
    EXPECT_NE(runningScene(), scene);
}

// A text to send and a piece of the log line expected after the "message bridge: " prefix.
struct BadMessage {
    const char* name;
    std::string text;
    std::string logLine;
};

class BadMessageTest : public MessageBridgeTest,
                       public ::testing::WithParamInterface<BadMessage> {};

TEST_P(BadMessageTest, LogsAnErrorLineAndDeliversNothing) {
    // Registered under the name that several of the bad texts contain, so an empty call list means
    // the text was refused and not merely unmatched.
    record("g", "ChangeLabelSelector", layer, "layer");
    bridge()->receive(GetParam().text);
    frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(countLogged("message bridge: " + GetParam().logLine), 1)
        << ::testing::PrintToString(logLines());
}

// "TrailingGarbage" is a whole valid object plus one brace, so the parser must check that nothing
// follows. "TooLong" puts blanks, which JSON allows, before a valid message: only its length can
// be the reason, and it is counted as dropped rather than reported as invalid.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadMessageTest,
    ::testing::Values(
        BadMessage{"NotJson", "ChangeLabelSelector", "invalid JSON"},
        BadMessage{"Empty", "", "invalid JSON"},
        BadMessage{"CutOff", R"({"calling_method_name":"ChangeLabelSel)", "invalid JSON"},
        BadMessage{"TrailingGarbage", kChange + "}", "invalid JSON"},
        BadMessage{"NoName", R"({"calling_method_params":{}})", "message without"},
        BadMessage{"NameNotAString", R"({"calling_method_name":7})", "message without"},
        BadMessage{"NotAnObject", R"(["ChangeLabelSelector"])", "message without"},
        BadMessage{"TooLong", std::string(MessageBridge::kMaxMessageBytes + 1, ' ') + kChange,
                   "1 messages dropped"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBridgeTest, AFloodBeyondTheQueueLimitIsDroppedWithOneLogLine) {
    record("g", "ChangeLabelSelector", layer, "layer");
    // No frame runs in between, so the queue fills up: kMaxQueued messages are kept and the other
    // ten are counted and reported together in one line.
    for (std::size_t i = 0; i < MessageBridge::kMaxQueued + 10; ++i) bridge()->receive(kChange);
    frames(2);
    EXPECT_EQ(calls.size(), MessageBridge::kMaxQueued);
    EXPECT_EQ(countLogged("message bridge: 10 messages dropped"), 1);
}

struct ParamCase {
    const char* name;
    std::string json;
    Value expected;
};

class BridgeParamsTest : public ::testing::TestWithParam<ParamCase> {};

TEST_P(BridgeParamsTest, ParametersBecomeEngineValues) {
    std::string error;
    // The case's text is set in as the parameters: "2.5" gives
    // {"calling_method_name":"m","calling_method_params":2.5}.
    auto message = json::parseMessage(
        R"({"calling_method_name":"m","calling_method_params":)" + GetParam().json + "}", error);
    ASSERT_TRUE(message) << error;
    EXPECT_EQ(message->name, "m");
    EXPECT_EQ(message->params, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Json, BridgeParamsTest,
    ::testing::Values(
        ParamCase{"Null", "null", Value()}, ParamCase{"True", "true", Value(true)},
        ParamCase{"False", "false", Value(false)},
        ParamCase{"Integer", "-9007199254740993", Value(std::int64_t{-9007199254740993})},
        ParamCase{"Real", "2.5", Value(2.5)},
        ParamCase{"String", R"("caf\u00e9\n")", Value("caf\xC3\xA9\n")},
        ParamCase{"StringWithNul", R"("a\u0000b")", Value(std::string("a\0b", 3))},
        ParamCase{"Array", R"([1, "x", [false]])",
                  Value(Value::Array{Value(1), Value("x"), Value(Value::Array{Value(false)})})},
        ParamCase{
            "Dictionary", R"({"percent": 90, "nested": {"ok": true}})",
            Value(Value::Dictionary{{"percent", Value(90)},
                                    {"nested", Value(Value::Dictionary{{"ok", Value(true)}})}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueTest, AccessorsFallBackOnOtherTypes) {
    const Value d(Value::Dictionary{{"n", Value(3)}, {"r", Value(0.5)}});
    EXPECT_EQ(d["n"].asInteger(), 3);
    EXPECT_EQ(d["n"].asReal(), 3.0); // integers read as reals
    // The reverse does not hold: a real is not cut down to an integer, so 0.5 gives the caller's
    // fallback of -1.
    EXPECT_EQ(d["r"].asInteger(-1), -1);
    EXPECT_TRUE(d["missing"].isNull());
    // Indexing something that is not a dictionary gives null, just as a missing key does, so
    // lookups can be chained without checking each type.
    EXPECT_TRUE(Value(1)["x"].isNull());
    EXPECT_EQ(Value(true).asString(), "");
    EXPECT_TRUE(Value("s").asArray().empty());
    EXPECT_EQ(d.type(), Value::Type::Dictionary);
}

} // namespace
} // namespace stagekit::services_test
