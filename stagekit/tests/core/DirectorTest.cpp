#include "TestNodes.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/KeypadDispatcher.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/TouchDispatcher.hpp"
#include "stagekit/core/TransitionScene.hpp"
#include "stagekit/testing/EngineFixture.hpp"

using namespace stagekit;

namespace {

class DirectorTest : public harness::EngineFixture {};

// A scene that counts its life-cycle calls.
class Counted : public Scene {
public:
    static Counted* make() { return createAutoreleased<Counted>(); }
    void onEnter() override {
        ++entered;
        Scene::onEnter();
    }
    void onExit() override {
        ++exited;
        Scene::onExit();
    }
    void cleanup() override {
        ++cleaned;
        Scene::cleanup();
    }
    int entered = 0, exited = 0, cleaned = 0;
};

TEST_F(DirectorTest, WindowIsTheDesignSizeAndViewPointsConvertPerAxis) {
    Director* d = Director::getInstance();
    // The frame is 3.375 times the design width (1080 / 320) but 4 times its height (1920 / 480),
    // so one shared factor would fail. View y also runs downwards: the view's top left (0, 0)
    // becomes (0, 480).
    d->setFrameSize({1080, 1920});
    EXPECT_EQ(d->getWinSize(), Size(320, 480));
    EXPECT_EQ(d->convertToGL({540, 960}), Vec2(160, 240));
    EXPECT_EQ(d->convertToGL({0, 0}), Vec2(0, 480));
    EXPECT_EQ(d->convertToUI({320, 0}), Vec2(1080, 1920));
}

TEST_F(DirectorTest, ReplaceSceneSwitchesAtTheFrameAndTheLastCallWins) {
    Ref<Counted> a = Counted::make();
    Ref<Counted> b = Counted::make();
    Ref<Counted> c = Counted::make();
    runScene(a);
    Director::getInstance()->replaceScene(b);
    Director::getInstance()->replaceScene(c);
    // Both requests are only noted so far; the old scene keeps running until the frame is stepped.
    EXPECT_EQ(runningScene(), a.get());
    step();
    EXPECT_EQ(runningScene(), c.get());
    EXPECT_EQ(a->exited, 1);
    EXPECT_EQ(a->cleaned, 1);
    // The overtaken request must leave no trace: this scene was never entered, not even briefly.
    EXPECT_EQ(b->entered, 0);
    EXPECT_EQ(c->entered, 1);
}

// A scene whose set-up started actions and timers, replaced before it ever ran (a message
// that arrives in the frame between a scene's exit and the switch, say), is cleaned up and
// freed: the paused actions and timers held its nodes, and nothing would ever have stopped
// them. Likewise the scene a transition that never ran would have brought in.
TEST_F(DirectorTest, APendingSceneReplacedBeforeItRanIsCleanedUpAndGoes) {
    std::vector<std::string> journal;
    auto busyScene = [&journal] {
        Scene* scene = Scene::create();
        coretest::Ticker* ticker = coretest::Ticker::make(&journal, "t");
        scene->addChild(ticker);
        ticker->schedule(&coretest::Ticker::tickA, 0.1f);
        ticker->runAction(coretest::Probe::make(10));
        scene->runAction(coretest::Probe::make(10));
        return scene;
    };
    Ref<Counted> a = Counted::make();
    runScene(a);
    step();
    for (bool viaTransition : {false, true}) {
        SCOPED_TRACE(viaTransition ? "a transition's incoming scene" : "a plain scene");
        const std::size_t nodes = Node::liveCount();
        Scene* pending = busyScene();
        Director::getInstance()->replaceScene(
            viaTransition ? static_cast<Scene*>(TransitionScene::create(1.0f, pending)) : pending);
        Ref<Counted> c = Counted::make();
        Director::getInstance()->replaceScene(c);
        EXPECT_EQ(a->cleaned, 0) << "the running scene goes at the switch";
        step();
        EXPECT_EQ(runningScene(), c.get());
        EXPECT_EQ(a->cleaned, 1);
        step();
        EXPECT_EQ(Node::liveCount(), nodes + 1) << "c came; the pending scene and its ticker went";
        EXPECT_EQ(journal.size(), 0u) << "its timer never ran";
        a = c;
    }
}

TEST_F(DirectorTest, TransitionKeepsTheOldSceneUntilItEndsAndBlocksTouches) {
    // With quarter-second steps the one-second transition needs a frame to start, four to run and
    // one to switch.
    dt = 0.25f;
    Ref<Counted> a = Counted::make();
    Ref<Counted> b = Counted::make();
    runScene(a);
    Director::getInstance()->replaceScene(TransitionScene::create(1.0f, b));
    step();
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    EXPECT_FALSE(Director::getInstance()->getTouchDispatcher()->isDispatchEvents());
    frames(4);
    step(); // the switch to the incoming scene
    EXPECT_EQ(runningScene(), b.get());
    EXPECT_EQ(a->exited, 1);
    EXPECT_EQ(a->cleaned, 1);
    EXPECT_EQ(b->entered, 1); // entered once, by the transition
    EXPECT_EQ(b->cleaned, 0);
    EXPECT_TRUE(Director::getInstance()->getTouchDispatcher()->isDispatchEvents());
}

TEST_F(DirectorTest, ZeroLengthTransitionSwitchesOnTheNextFrame) {
    Ref<Counted> a = Counted::make();
    Ref<Counted> b = Counted::make();
    runScene(a);
    Director::getInstance()->replaceScene(TransitionScene::create(0, b));
    // The first step brings in the transition and the second replaces it with the incoming scene.
    step();
    step();
    EXPECT_EQ(runningScene(), b.get());
    EXPECT_EQ(a->cleaned, 1);
}

// A finished transition hands its incoming scene to the director; a scene that replaces that
// one before the switch leaves it behind, and it must leave the stage with the transition
// instead of living on unseen, with its handlers and timers, after its last owner is gone.
TEST_F(DirectorTest, AnIncomingSceneReplacedBeforeTheSwitchLeavesWithTheTransition) {
    Ref<Counted> a = Counted::make();
    Ref<Counted> b = Counted::make();
    Ref<Counted> c = Counted::make();
    runScene(a);
    // A transition of 0 s ends as it enters: b waits for the next frame's switch.
    Director::getInstance()->replaceScene(TransitionScene::create(0, b));
    step();
    ASSERT_EQ(Director::getInstance()->getNextScene(), b.get());
    Director::getInstance()->replaceScene(c); // the back key, say, before that switch
    step();
    EXPECT_EQ(runningScene(), c.get());
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(b->exited, 1);
    EXPECT_EQ(b->cleaned, 1);
    EXPECT_FALSE(a->isRunning());
    EXPECT_TRUE(Director::getInstance()->getTouchDispatcher()->isDispatchEvents());
}

TEST_F(DirectorTest, BackKeyReachesEveryLayerAndALayerRemovedMeanwhileIsSafe) {
    struct Keyed : Layer {
        std::vector<std::string>* log = nullptr;
        std::string name;
        Node* victim = nullptr;
        void keyBackClicked() override {
            log->push_back(name);
            if (victim) victim->removeFromParentAndCleanup(true);
        }
    };
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    runScene(scene);
    Keyed* layers[3];
    for (int i = 0; i < 3; ++i) {
        layers[i] = new Keyed();
        layers[i]->init();
        layers[i]->autorelease();
        layers[i]->log = &log;
        layers[i]->name = std::to_string(i);
        layers[i]->setKeypadEnabled(true);
        scene->addChild(layers[i]);
    }
    // Layer 0 removes layer 1 before its turn comes. Layer 1 must then get no call, and layer 2
    // must not be skipped because the list became shorter.
    layers[0]->victim = layers[1];
    backKey();
    EXPECT_EQ(log, (std::vector<std::string>{"0", "2"}));
}

TEST_F(DirectorTest, NodeRemovedInsideItsOwnActionStopsCleanly) {
    Scene* scene = Scene::create();
    runScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    Ref<coretest::Probe> first = coretest::Probe::make(1);
    Ref<coretest::Probe> second = coretest::Probe::make(1);
    first->onUpdate = [node](float t) {
        // The first frame reports t = 0, so the removal happens in the second one.
        if (t > 0) node->removeFromParentAndCleanup(true); // stops both actions
    };
    node->runAction(first);
    node->runAction(second);
    frames(3);
    // The third frame would add an entry to either list if an action were still running.
    EXPECT_EQ(first->progress.size(), 2u);
    EXPECT_EQ(second->progress.size(), 1u); // stopped by the cleanup in the same frame
}

TEST_F(DirectorTest, PoolDrainsEveryFrame) {
    Object* loose = Node::create();
    Ref<Object> keep = loose;
    // One count belongs to the autorelease pool and one to the Ref; the step below gives up the
    // pool's.
    EXPECT_EQ(keep->retainCount(), 2u);
    step();
    EXPECT_EQ(keep->retainCount(), 1u);
}

} // namespace
