// Monkey scripts: the launcher's lines, platform messages among them, read in time order,
// written back exactly, and a message delivered as the platform sends it.

#include "StormEvent.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Node.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/services/MessageBridge.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace mendora::monkey {
namespace {

using Kind = launcher::InputEvent::Kind;

// The lines stand out of time order on purpose: the event at 0.25 is written second and must come
// out first, while the two at 0.5 keep the order they were written in, down before banner. The
// comment line and the blank line give no event, so six lines make four events.
TEST(StormScriptTest, ReadsMessagesAmongTheLaunchersKinds) {
    std::string error;
    const auto events = parseScript("# a storm\n"
                                    "0.5 down 1 10 20\n"
                                    "0.25 message ChangeLabelSelector   # earlier\n"
                                    "0.5 banner \"5\\x230\"\n"
                                    "\n"
                                    "1 up 1 10 20\n",
                                    &error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 4u);
    EXPECT_EQ((*events)[0].input.kind, Kind::Message);
    EXPECT_EQ((*events)[0].input.text, "ChangeLabelSelector");
    EXPECT_EQ((*events)[0].seconds(), 0.25);
    EXPECT_EQ((*events)[1].input.kind, Kind::Down);
    // The escape takes exactly two hex digits: \x23 is '#', and the 0 after it is plain text, so
    // the banner reads 5#0 and not one odd character.
    EXPECT_EQ((*events)[2].input.text, "5#0");
    EXPECT_EQ((*events)[3].input.kind, Kind::Up);
    // Each event goes through text, back, and to text again. The lines are compared, not the
    // fields, so a value that the writer drops would go unseen here.
    for (const StormEvent& e : *events) {
        const auto again = parseScript(formatLine(e), nullptr);
        ASSERT_TRUE(again);
        ASSERT_EQ(again->size(), 1u);
        EXPECT_EQ(formatLine(again->front()), formatLine(e));
    }
    EXPECT_EQ(formatLine((*events)[0]), "0.25 message ChangeLabelSelector");
}

TEST(StormScriptTest, NamesTheBadLine) {
    const char* bad[][2] = {
        {"0 down 1 1 1\n1 message\n", "line 2: expected the message's method name"},
        {"0 message A B\n", "line 1: unexpected 'B'"},
        {"0 down 1 1 1\n0 tap 1\n", "line 2: unknown kind"},
    };
    for (const auto& [text, expected] : bad) {
        std::string error;
        EXPECT_FALSE(parseScript(text, &error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

class StormDeliveryTest : public stagekit::harness::EngineFixture {};

TEST_F(StormDeliveryTest, AMessageReachesItsHandlerAsThePlatformSendsIt) {
    stagekit::Scene* scene = stagekit::Scene::create();
    stagekit::Node* target = stagekit::Node::create();
    scene->addChild(target);
    runScene(scene);
    int calls = 0;
    stagekit::MessageBridge::getInstance()->registerHandler(
        "HelloWorldSelectors", "ChangeLabelSelector", target,
        [&](stagekit::Node*, const stagekit::Value&) { ++calls; });
    step();
    StormEvent e;
    e.input.kind = Kind::Message;
    e.input.text = "ChangeLabelSelector";
    deliver(e);
    // The handler need not run inside deliver(), so the count is read after three more frames.
    // Exactly 1 means the message was neither lost nor sent again on a later frame.
    frames(3);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace mendora::monkey
