// The entry, exit, press, shake and wobble effects chosen by number.

#include "kit/Canvas.hpp"
#include "kit/NUVActionEffects.hpp"

#include "stagekit/actions/MoveActions.hpp"
#include "stagekit/actions/RotateActions.hpp"
#include "stagekit/core/Node.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <algorithm>
#include <vector>

using namespace stagekit;

namespace {

constexpr Vec2 kHome{100, 200};

class ActionEffectsTest : public harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        runScene(scene);
        step();
        node = Node::create();
        node->setPosition(kHome);
        scene->addChild(node);
    }
    void expectAt(Vec2 p, const char* when) {
        EXPECT_NEAR(node->getPositionX(), p.x, 1e-3) << when;
        EXPECT_NEAR(node->getPositionY(), p.y, 1e-3) << when;
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

struct MoveCase {
    int effect;
    Vec2 atCall; // where the node stands right after the call and through the delay
    Vec2 atEnd;
};

TEST_F(ActionEffectsTest, EntriesAndExitsMoveByOneWindow) {
    const MoveCase cases[] = {
        {0, {100, 680}, kHome},  {1, {100, -280}, kHome}, {2, {-220, 200}, kHome},
        {3, {420, 200}, kHome},  {4, kHome, {100, 680}},  {5, kHome, {100, -280}},
        {6, kHome, {-220, 200}}, {7, kHome, {420, 200}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.effect);
        node->stopAllActions();
        node->setPosition(kHome);
        NUVActionEffects::NUVEntryAction(node, 0.5f, 1.0f, c.effect);
        expectAt(c.atCall, "at the call");
        advance(0.9f);
        expectAt(c.atCall, "during the delay");
        advance(0.7f);
        expectAt(c.atEnd, "at the end");
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionEffectsTest, EntriesAndExitsFollowTheirCurveHalfWay) {
    // Half way through the move, the standard curves stand at: back-out 1.0877 (past the
    // goal, about to settle), back-in -0.0877 (pulled back), bounce-out 0.765625.
    constexpr float kBackOut = 1.0876975f;
    constexpr float kBackIn = -0.0876975f;
    constexpr float kBounceOut = 0.765625f;
    struct CurveCase {
        int effect;
        Vec2 from;
        Vec2 to;
        float curve; // the share of the way covered at half the duration
    };
    const CurveCase cases[] = {
        {0, {100, 680}, kHome, kBackOut},  {1, {100, -280}, kHome, kBackOut},
        {2, {-220, 200}, kHome, kBackOut}, {3, {420, 200}, kHome, kBounceOut},
        {4, kHome, {100, 680}, kBackIn},   {5, kHome, {100, -280}, kBackIn},
        {6, kHome, {-220, 200}, kBackIn},  {7, kHome, {420, 200}, kBackIn},
    };
    dt = 0.25f; // frame steps that land exactly on the middle of the move
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.effect);
        node->stopAllActions();
        node->setPosition(kHome);
        NUVActionEffects::NUVEntryAction(node, 0.5f, 1.0f, c.effect);
        // The first step counts from zero: six steps are 1.25 s, the delay and half the move.
        frames(6);
        expectAt(c.from + (c.to - c.from) * c.curve, "half way");
        frames(2);
    }
}

TEST_F(ActionEffectsTest, ZeroDurationFormLandsAtOnce) {
    NUVActionEffects::NUVEntryAction(node, 4);
    step();
    expectAt({100, 680}, "after one frame");
}

TEST_F(ActionEffectsTest, PressScalesToAbsoluteValuesOfTheMeanFactor) {
    node->setScale(1);
    NUVActionEffects::NUVEntryAction(node, 0.2f, 0.0f, 8);
    float lowest = 1;
    for (int i = 0; i < 40; ++i) {
        step();
        lowest = std::min(lowest, node->getScale());
    }
    EXPECT_NEAR(lowest, 0.8f * canvas::s, 0.01f);  // 0.354, not 0.8
    EXPECT_FLOAT_EQ(node->getScaleX(), canvas::s); // 0.443, not 1
    EXPECT_FLOAT_EQ(node->getScaleY(), canvas::s);
}

TEST_F(ActionEffectsTest, WobbleSquashesEachAxisAndEndsAtTheMeanFactor) {
    NUVActionEffects::NUVEntryAction(node, 0.2f, 5.0f, 10); // the delay is not used
    float lowX = 1, lowY = 1;
    for (int i = 0; i < 45; ++i) {
        step();
        lowX = std::min(lowX, node->getScaleX());
        lowY = std::min(lowY, node->getScaleY());
    }
    EXPECT_NEAR(lowX, 0.9f * canvas::s, 0.01f);
    EXPECT_NEAR(lowY, 0.9f * canvas::s, 0.01f);
    EXPECT_FLOAT_EQ(node->getScaleX(), canvas::s);
    EXPECT_FLOAT_EQ(node->getScaleY(), canvas::s);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionEffectsTest, ShakeFollowsItsPathAndEndsOnTheSpot) {
    const Vec2 path[] = {{3, 3},  {0, -4}, {-5, 0}, {3, 1}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                         {0, -4}, {-5, 0}, {3, 3},  {3, 3}, {0, -4}, {-5, 0}, {3, 3},  {0, 0}};
    dt = 0.03f; // one move per frame
    NUVActionEffects::NUVEntryAction(node, 9);
    step(); // the sequence starts
    expectAt(kHome, "start");
    for (const Vec2& d : path) {
        step();
        EXPECT_NEAR(node->getPositionX(), kHome.x + d.x * canvas::sx, 0.02f);
        EXPECT_NEAR(node->getPositionY(), kHome.y + d.y * canvas::sy, 0.02f);
    }
    step();
    expectAt(kHome, "end");
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionEffectsTest, ShakeStopsWhatRunsAndEndsWhereItWasCalled) {
    // A second shake stops the first and starts from where the first left the node.
    NUVActionEffects::NUVEntryAction(node, 9);
    frames(3);
    const Vec2 midShake = node->getPosition();
    EXPECT_NE(midShake, kHome);
    NUVActionEffects::NUVEntryAction(node, 9);
    advance(1);
    expectAt(midShake, "second shake's spot");

    // A moving node is stopped and shakes around the point it had reached.
    node->runAction(MoveTo::create(1, {300, 300}));
    advance(0.5f);
    const Vec2 reached = node->getPosition();
    NUVActionEffects::NUVEntryAction(node, 1.0f, 0.25f, 9);
    advance(2);
    expectAt(reached, "moving node");
}

TEST_F(ActionEffectsTest, OtherEffectsRunBesideRunningActions) {
    node->runAction(RotateBy::create(1, 90));
    NUVActionEffects::NUVEntryAction(node, 0.2f, 8);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
}

TEST_F(ActionEffectsTest, UnknownNumbersDoNothing) {
    for (int effect : {11, 12, 100, -1}) {
        SCOPED_TRACE(effect);
        NUVActionEffects::NUVEntryAction(node, 0.5f, 0.5f, effect);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        advance(1.5f);
        expectAt(kHome, "after");
        EXPECT_FLOAT_EQ(node->getScale(), 1);
    }
}

} // namespace
