// The input scripts beside this file replayed in-process, each touch at its time: road.txt
// leaves every task of the scene done and its Next leads on to the third scene; cast.txt
// leaves the thumb's baked plaster on the girl with the board closed and the tray free.

#include "Phase2Fixture.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"

#include <fstream>
#include <sstream>

using namespace stagekit;

namespace phase2_test {
namespace {

struct Event {
    double t;
    std::string kind;
    Vec2 p;
};

std::vector<Event> load(const char* name) {
    std::ifstream in(std::string(MENDORA_SOURCE_DIR) + "/tests/phase2/" + name);
    std::vector<Event> events;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Event e;
        int id = 0;
        fields >> e.t >> e.kind >> id >> e.p.x >> e.p.y;
        events.push_back(e);
    }
    return events;
}

class RoadScriptTest : public Phase2Fixture {
protected:
    // Shows the scene and plays the script's touches at their times (frame by frame, the
    // touches due before each frame first, as the launcher does); stops before the events
    // from until on.
    void replay(const std::vector<Event>& events, double until = 1e9) {
        Scene* scene = Scene::create();
        phase = Phase2Probe::create();
        ASSERT_NE(phase, nullptr);
        scene->addChild(phase);
        runScene(scene);
        const double base = elapsed();
        std::size_t next = 0;
        while (next < events.size() && events[next].t < until) {
            while (next < events.size() && events[next].t <= elapsed() - base + 1e-9 &&
                   events[next].t < until) {
                const Event& e = events[next++];
                if (e.kind == "down") touchDown(e.p);
                if (e.kind == "move") touchMove(e.p);
                if (e.kind == "up") touchUp(e.p);
            }
            step();
        }
    }
};

TEST_F(RoadScriptTest, TheRoadDoesEveryTaskAndNextLeadsOn) {
    const std::vector<Event> events = load("road.txt");
    ASSERT_GT(events.size(), 100u);
    // Everything but the Next button's tap.
    replay(events, events.back().t - 0.001);
    advance(0.5f);
    const Phase2Tools& t = tools();
    for (auto [name, flag] : std::initializer_list<std::pair<const char*, Phase2Tools::Flag>>{
             {"ice", t.iceDone},
             {"scissors", t.scissorsDone},
             {"cream marks", t.legMarksDone},
             {"spray", t.sprayDone},
             {"cotton", t.cottonDone},
             {"shower", t.showerDone},
             {"vacuum", t.vacuumDone},
             {"injection", t.injectionDone},
             {"germ killer", t.germKillerDone},
             {"knife", t.knifeDone},
             {"thumb creamed", t.thumbCreamed},
             {"stitches", t.stitchesPlaced},
             {"belt", t.beltDone},
             {"roll", t.rollDone}})
        EXPECT_EQ(flag, 1) << name;
    EXPECT_TRUE(board().cutsHidden());
    EXPECT_TRUE(phase->xray.xrayWindowTapped());
    EXPECT_TRUE(board().thumbPlaster->isVisible());
    EXPECT_TRUE(board().legPlaster->isVisible());
    EXPECT_FALSE(phase->frameFrozen());
    EXPECT_EQ(phase->toolPage, 3);
    Scene* mine = runningScene();
    touchDown(events.back().p);
    touchUp(events.back().p);
    advance(1.5f);
    EXPECT_NE(runningScene(), mine);
}

TEST_F(RoadScriptTest, TheCastRunBakesTheThumbPlaster) {
    replay(load("cast.txt"));
    advance(1.5f);
    const PlasterDesigner::Plaster* thumb = phase->designer->plaster(1);
    ASSERT_NE(thumb, nullptr);
    EXPECT_TRUE(thumb->opened);
    EXPECT_FALSE(thumb->cut);
    EXPECT_TRUE(thumb->baked->isVisible());
    EXPECT_FALSE(board().thumbPlaster->isVisible());
    EXPECT_FALSE(phase->designer->designerOpen());
    EXPECT_FALSE(phase->frameFrozen());
    EXPECT_TRUE(logged("color : 0"));
    EXPECT_TRUE(logged("color : 4"));
}

} // namespace
} // namespace phase2_test
