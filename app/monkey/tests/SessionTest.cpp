// The session's checks, each caught on a small scene made to break it, and a storm's script
// that replays to the very same frame.

#include "Session.hpp"
#include "Loops.hpp"
#include "StormGenerator.hpp"
#include "TapTargets.hpp"

#include "app/SceneCatalog.hpp"
#include "common/SceneSelfCheck.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Random.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/GLContext.hpp"
#include "stagekit/render/LayerColor.hpp"
#include "stagekit/render/Renderer.hpp"

#include <gtest/gtest.h>

namespace mendora::monkey {
namespace {

using Kind = launcher::InputEvent::Kind;

// What the test layer gets wrong.
enum class Fault { None, Stuck, NotFinite, DrawsNothing, Paused, Grows, OffStage };
Fault fault = Fault::None;

class FaultyLayer : public stagekit::LayerColor, public SceneSelfCheck {
public:
    bool init() override {
        if (!LayerColor::initWithColor({40, 80, 120, 255}, 320, 480)) return false;
        if (fault == Fault::DrawsNothing) setVisible(false);
        scheduleUpdate();
        return true;
    }
    void onEnter() override {
        LayerColor::onEnter();
        if (fault == Fault::Paused) stagekit::Director::getInstance()->pause();
        if (fault == Fault::OffStage) {
            // On the stage without being in the tree: what a dropped scene's layer was.
            lost_ = stagekit::Node::create();
            lost_->onEnter();
        }
    }
    void onExit() override {
        if (lost_) lost_->onExit();
        LayerColor::onExit();
    }
    void update(float) override {
        if (fault == Fault::NotFinite && ++frames_ == 30) setPositionX(std::nanf(""));
        if (fault == Fault::Grows) addChild(stagekit::Node::create());
    }
    std::string stuckReason() const override {
        return fault == Fault::Stuck ? "tray disabled, no tool held" : "";
    }

private:
    int frames_ = 0;
    stagekit::Ref<stagekit::Node> lost_;
};

stagekit::Scene* faultyScene() {
    stagekit::Scene* scene = stagekit::Scene::create();
    scene->addChild(stagekit::createAutoreleased<FaultyLayer>());
    return scene;
}

const SceneEntry kFaulty{"FaultyLayer", &faultyScene};

// Runs frames (a tap every `gap` frames, so that checkpoints come round) until a problem or
// the end; the problem, or the growth verdict.
std::string run(Fault f, int frames, int gap = 200) {
    fault = f;
    std::string error;
    auto session = Session::start(kFaulty, {320, 480}, &error);
    EXPECT_NE(session, nullptr) << error;
    if (!session) return "no session";
    for (int i = 0; i < frames; ++i) {
        std::vector<StormEvent> events;
        if (i > 0 && i % gap == 0) {
            StormEvent down;
            down.input = {session->nextEventTime(), Kind::Down, 0, {160, 240}, {}};
            StormEvent up = down;
            up.input.kind = Kind::Up;
            events = {down, up};
        }
        if (std::string problem = session->frame(events); !problem.empty()) return problem;
    }
    return session->finish();
}

TEST(SessionTest, EachCheckCatchesItsFault) {
    struct Case {
        Fault fault;
        int frames;
        const char* problem; // the start of it; empty: none
    };
    const Case cases[] = {
        {Fault::None, 1300, ""},
        {Fault::Stuck, 300, "stuck: tray disabled, no tool held (mendora::monkey::"},
        {Fault::NotFinite, 300, "transform: a mendora::monkey::"},
        {Fault::DrawsNothing, 10, "frame: nothing was drawn"},
        {Fault::Paused, 300, "paused: "},
        {Fault::OffStage, 300, "stage: 1 nodes are on the stage outside the running scene"},
        // Sampled at each of the checkpoints (one every 200 frames) and judged at the end.
        {Fault::Grows, 1900, "growth: live nodes keep rising"},
    };
    for (const Case& c : cases) {
        const std::string problem = run(c.fault, c.frames);
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "") << int(c.fault);
        else
            EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << int(c.fault) << ": " << problem;
    }
    fault = Fault::None;
}

// A scene that leaves for another one (a plain coloured layer) when a finger goes down, as
// the back key, the menu button or Next take a child elsewhere.
class LeavingLayer : public stagekit::LayerColor {
public:
    bool init() override {
        if (!LayerColor::initWithColor({120, 40, 80, 255}, 320, 480)) return false;
        setTouchEnabled(true);
        return true;
    }
    void touchesBegan(const stagekit::TouchSet&, stagekit::Event*) override {
        stagekit::Scene* elsewhere = stagekit::Scene::create();
        elsewhere->addChild(stagekit::LayerColor::create({0, 0, 0, 255}, 320, 480));
        stagekit::Director::getInstance()->replaceScene(elsewhere);
    }
};

stagekit::Scene* leavingScene() {
    stagekit::Scene* scene = stagekit::Scene::create();
    scene->addChild(stagekit::createAutoreleased<LeavingLayer>());
    return scene;
}

const SceneEntry kLeaving{"mendora::monkey::(anonymous namespace)::LeavingLayer", &leavingScene};

// With the scene kept, a storm that leaves the scene finds it made again (a new one) and its
// events are counted where they were spent; without, play stays where it went.
TEST(SessionTest, AKeptSceneIsMadeAgainOncePlayHasLeftIt) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        std::string error;
        auto session = Session::start(kLeaving, {320, 480}, &error, keep);
        ASSERT_NE(session, nullptr) << error;
        EXPECT_EQ(session->frame({}), "");
        // The scene's first layer is marked; one made again carries no mark (an address would
        // not tell them apart: the new one may take the freed one's).
        stagekit::Director::getInstance()->getRunningScene()->getChildren().front()->setTag(7);
        StormEvent down;
        down.input = {session->nextEventTime(), Kind::Down, 0, {160, 240}, {}};
        EXPECT_EQ(session->frame({down}), "");
        StormEvent up = down;
        up.input.kind = Kind::Up;
        up.input.seconds = session->nextEventTime();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(session->frame(i == 0 ? std::vector{up} : std::vector<StormEvent>{}), "");
        const stagekit::Node* now =
            stagekit::Director::getInstance()->getRunningScene()->getChildren().front().get();
        EXPECT_EQ(dynamic_cast<const LeavingLayer*>(now) != nullptr, keep);
        EXPECT_NE(now->getTag(), 7);
        EXPECT_EQ(session->remade(), keep ? 1 : 0);
        // The finger went down in the scene, and lifted in the one it led to.
        EXPECT_EQ(session->eventsByScene().at(kLeaving.name), 1);
        EXPECT_EQ(session->eventsByScene().at("stagekit::LayerColor"), 1);
    }
}

// The title's storm and the replay of its script, from the same start, end on the same
// pixels and the same scene.
TEST(SessionTest, AStormsScriptReplaysToTheSameFrame) {
    auto play = [](const std::function<std::vector<StormEvent>(Session&)>& next, int frames) {
        std::uint32_t counter = 0;
        stagekit::Random::setSource([&counter] { return counter++ * 2654435761u; });
        std::string error;
        auto session = Session::start(*findScene("HelloWorld"), {320, 480}, &error);
        EXPECT_NE(session, nullptr) << error;
        std::vector<std::string> lines;
        for (int i = 0; session && i < frames; ++i) {
            const std::vector<StormEvent> events = next(*session);
            for (const StormEvent& e : events) lines.push_back(formatLine(e));
            EXPECT_EQ(session->frame(events), "");
        }
        std::vector<std::uint8_t> pixels =
            stagekit::Renderer::getInstance()->getContext()->readFrame();
        lines.push_back(
            typeid(*stagekit::Director::getInstance()->getRunningScene()->getChildren().front())
                .name());
        stagekit::Random::setSource({});
        return std::make_pair(pixels, lines);
    };
    StormGenerator storm(5, 1500);
    const auto original = play(
        [&](Session& s) {
            std::vector<StormEvent> events;
            if (s.frames() > 0)
                storm.frame(
                    s.nextEventTime(),
                    [] {
                        return findTapTargets(stagekit::Director::getInstance()->getRunningScene());
                    },
                    events);
            return events;
        },
        1200);
    std::string text;
    for (std::size_t i = 0; i + 1 < original.second.size(); ++i) text += original.second[i] + '\n';
    const auto script = parseScript(text, nullptr);
    ASSERT_TRUE(script);
    std::size_t next = 0;
    const auto replayed = play(
        [&](Session& s) {
            std::vector<StormEvent> events;
            while (next < script->size() &&
                   (*script)[next].seconds() <= double(s.frames()) * launcher::kHeadlessFrame)
                events.push_back((*script)[next++]);
            return events;
        },
        1200);
    EXPECT_EQ(next, script->size());
    EXPECT_EQ(original.second, replayed.second);
    EXPECT_TRUE(original.first == replayed.first) << "the frames differ";
}

} // namespace
} // namespace mendora::monkey
