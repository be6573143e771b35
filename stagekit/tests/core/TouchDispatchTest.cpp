/*
 * Drives fingers through the touch dispatcher and checks which handlers hear of them, in what
 * order and with how many touches. Recorder layers register either for single touches or for touch
 * sets, and write each call to a journal shared by the test. Tests usually add handlers, put
 * fingers down, clear the journal if the first calls do not matter, and compare what is left.
 * Hooks on a recorder let a test add a handler or replace the scene in the middle of a dispatch.
 */
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/core/TouchDispatcher.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <functional>

using namespace stagekit;

namespace {

// A layer that registers as a single-touch handler (or a multi-touch one) and writes what it
// receives to a shared journal.
class Recorder : public Layer {
public:
    // The fields are filled in before setTouchEnabled, because registerWithTouchDispatcher reads
    // the kind, the priority and the swallow flag from them.
    static Recorder* make(std::vector<std::string>* journal, std::string name, bool targeted,
                          int priority, bool swallows, bool claims) {
        auto* r = new Recorder();
        r->init();
        r->journal_ = journal;
        r->name_ = std::move(name);
        r->targeted_ = targeted;
        r->priority_ = priority;
        r->swallows_ = swallows;
        r->claims_ = claims;
        r->setTouchEnabled(true);
        r->autorelease();
        return r;
    }
    void registerWithTouchDispatcher() override {
        TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
        if (targeted_)
            d->addTargetedDelegate(this, this, priority_, swallows_);
        else
            d->addStandardDelegate(this, this, priority_);
    }
    bool touchBegan(Touch*, Event*) override {
        note("began");
        // The journal entry comes before the hook, so whatever the hook causes is written after
        // it.
        if (onBegan) onBegan();
        // The answer decides whether this handler claims the touch; together with swallows_ it
        // settles whether handlers behind it see the touch at all.
        return claims_;
    }
    void touchMoved(Touch*, Event*) override { note("moved"); }
    void touchEnded(Touch*, Event*) override { note("ended"); }
    void touchesBegan(const TouchSet& s, Event*) override { note("began", s.size()); }
    void touchesMoved(const TouchSet& s, Event*) override { note("moved", s.size()); }
    void touchesEnded(const TouchSet& s, Event*) override {
        note("ended", s.size());
        if (onEnded) onEnded();
    }
    // Only the single-touch began calls onBegan, and only the multi-touch ended calls onEnded, so
    // a hook set on the other kind of recorder would not run.
    std::function<void()> onBegan;
    std::function<void()> onEnded;

private:
    // Single-touch calls leave n at zero and get no suffix, as in "menu:began"; set calls add
    // their size, as in "scene:movedx2". The suffix therefore also shows which kind of callback
    // ran.
    void note(const char* what, std::size_t n = 0) {
        std::string line = name_ + ":" + what;
        if (n) line.append("x").append(std::to_string(n));
        journal_->push_back(line);
    }
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
    bool targeted_ = false;
    int priority_ = 0;
    bool swallows_ = false;
    bool claims_ = false;
};

// Runs an empty scene before each test. Recorders added to it keep a raw pointer to the fixture's
// journal, so one list shows the order of calls across handlers.
class TouchDispatchTest : public harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        runScene(scene);
    }
    Recorder* add(std::string name, bool targeted, int priority, bool swallows, bool claims) {
        Recorder* r =
            Recorder::make(&journal, std::move(name), targeted, priority, swallows, claims);
        scene->addChild(r);
        return r;
    }
    Scene* scene = nullptr;
    std::vector<std::string> journal;
};

struct RoutingCase {
    const char* name;
    // Handlers in the order they are added: {name, targeted, priority, swallows, claims}.
    struct H {
        const char* name;
        bool targeted;
        int priority;
        bool swallows;
        bool claims;
    };
    std::vector<H> handlers;
    std::vector<std::string> began; // what a touch-down produces
};

TEST_F(TouchDispatchTest, RoutingByPrioritySwallowAndClaim) {
    // In the first case the multi-touch handler has priority 0 and still comes after the
    // single-touch one at 5: priority orders handlers within a kind, and single-touch handlers go
    // first.
    const RoutingCase cases[] = {
        {"lower priority first, then multi-touch",
         {{"late", true, 5, false, false},
          {"early", true, -5, false, false},
          {"multi", false, 0, false, false}},
         {"early:began", "late:began", "multi:beganx1"}},
        {"equal priority: the newest handler first",
         {{"first", true, 0, false, false}, {"second", true, 0, false, false}},
         {"second:began", "first:began"}},
        {"a swallowing claim hides the touch from everyone behind",
         {{"menu", true, -128, true, true},
          {"other", true, 0, false, false},
          {"multi", false, 0, false, false}},
         {"menu:began"}},
        {"a claim without swallowing lets the scene still get the touch",
         {{"began-menu", true, 0, false, true}, {"scene", false, 0, false, false}},
         {"began-menu:began", "scene:beganx1"}},
        {"a swallowing handler that refuses passes the touch on",
         {{"menu", true, -128, true, false}, {"scene", false, 0, false, false}},
         {"menu:began", "scene:beganx1"}},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the handlers of the case before off the stage, so that they cannot add entries to
        // this one.
        scene->removeAllChildren();
        journal.clear();
        for (const auto& h : c.handlers) add(h.name, h.targeted, h.priority, h.swallows, h.claims);
        touchDown({10, 10});
        EXPECT_EQ(journal, c.began);
        // Ends the finger, so that the next case starts with a new touch-down.
        touchCancel();
    }
}

TEST_F(TouchDispatchTest, ClaimedTouchesFollowTheirHandlerUntilTheyEnd) {
    add("claimer", true, 0, true, true);
    add("scene", false, 0, false, false);
    touchDown({10, 10}, 0);
    touchDown({50, 50}, 1); // also claimed and swallowed
    // Drops the two began entries. The multi-touch handler must stay silent from here on as well,
    // since both fingers were claimed and swallowed.
    journal.clear();
    touchMove({11, 11}, 0);
    touchUp({11, 11}, 0);
    // The move event carries both fingers; each claimed one is reported to its claimer alone.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"claimer:moved", "claimer:moved", "claimer:ended"}));
}

TEST_F(TouchDispatchTest, MovedSetHoldsEveryFingerThatIsDown) {
    add("scene", false, 0, false, false);
    touchDown({10, 10}, 0);
    touchDown({20, 20}, 1);
    journal.clear();
    touchMove({12, 12}, 1);
    touchUp({12, 12}, 1);
    // Only finger 1 moves, but the moved set has both fingers; the ended set has just the one that
    // was lifted.
    EXPECT_EQ(journal, (std::vector<std::string>{"scene:movedx2", "scene:endedx1"}));
}

TEST_F(TouchDispatchTest, HandlersAddedDuringADispatchJoinAfterIt) {
    Recorder* first = add("first", true, 0, false, false);
    // Priority -10 would put the new handler ahead of "first", so its absence from the first
    // journal shows that it really waits for the dispatch to end.
    first->onBegan = [this] { add("added", true, -10, false, true); };
    touchDown({10, 10});
    EXPECT_EQ(journal, (std::vector<std::string>{"first:began"}));
    touchUp({10, 10});
    journal.clear();
    // The hook runs again here and adds a second "added" handler. That one also waits, so the
    // journal has a single "added:began". The earlier one claims without swallowing, so "first"
    // still gets the touch.
    touchDown({10, 10}, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"added:began", "first:began"}));
}

TEST_F(TouchDispatchTest, ReplacingTheSceneInsideATouchKeepsTheOldSceneUntilTheFrame) {
    Recorder* r = add("scene", false, 0, false, false);
    Scene* next = Scene::create();
    r->onEnded = [&] {
        Director::getInstance()->replaceScene(next);
        // The handler's own scene is still the running one, alive and on stage.
        EXPECT_EQ(runningScene(), scene);
        EXPECT_TRUE(r->isRunning());
    };
    // Keeps the recorder alive after its scene is replaced, so that isRunning can still be asked
    // below.
    Ref<Recorder> watch = r;
    touchDown({10, 10});
    touchUp({10, 10});
    EXPECT_EQ(runningScene(), scene);
    // The switch requested inside the touch happens in this frame; until then the old scene is the
    // running one.
    step();
    EXPECT_EQ(runningScene(), next);
    EXPECT_FALSE(watch->isRunning());
    // The old scene's handler is gone with it.
    journal.clear();
    touchDown({10, 10});
    EXPECT_TRUE(journal.empty());
}

TEST_F(TouchDispatchTest, AFingerDownBeforeAHandlerArrivesStaysForeignToIt) {
    touchDown({10, 10}, 0); // down before anyone listens (a scene switched in under it)
    add("late", false, 0, false, false);
    touchDown({20, 20}, 1);
    touchMove({21, 21}, 1);
    // Finger 0 moves, but the handler gets a set of one: finger 1, which is still down and which
    // it saw begin. Lifting finger 0 next gives it nothing, so the only ended entry belongs to
    // finger 1.
    touchMove({11, 11}, 0);
    touchUp({11, 11}, 0);
    touchUp({21, 21}, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:beganx1", "late:movedx1", "late:movedx1",
                                                 "late:endedx1"}));
}

TEST_F(TouchDispatchTest, TouchesConvertFromTheViewToDesignSpace) {
    Director::getInstance()->setFrameSize({640, 960});
    // Calls the dispatcher directly, because the point is given in view pixels and the conversion
    // is what is tested.
    Director::getInstance()->getTouchDispatcher()->touchDown(0, {64, 96});
    const Touch* t = Director::getInstance()->getTouchDispatcher()->activeTouches().at(0);
    // The view is twice the design size, so (64, 96) halves to (32, 48). The y axis then turns
    // over: 480 - 48 = 432.
    EXPECT_EQ(t->getLocation(), Vec2(32, 432));
}

} // namespace
