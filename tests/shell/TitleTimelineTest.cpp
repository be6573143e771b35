// The title's intro as one timeline: moments of the intro and the node states they fix
// (positions, scales, turns, z, visibility), sampled through the harness, and the transition
// the play button leads on with.

#include "Timeline.hpp"
#include "TitleFixture.hpp"
#include "kit/Canvas.hpp"
#include "shell/HelloWorldScene.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TransitionMoves.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stagekit;
using canvas::s;
using canvas::sx;
using canvas::sy;

namespace title_test {
namespace {

// A canvas point in design space.
constexpr auto c = canvas::toDesign;

using timeline::is;
using timeline::Moment;

// The moments of the title's intro (canvas coordinates converted with sx and sy). The intro
// chain runs at about 4.1 s (title drop), 5.1 s (bandage and tools) and 6.1 s (play button);
// each moment lies where the state it checks holds still, or says how far it may be off.
const Moment kTimeline[] = {
    {0.5, "Play_BTN.png", "the play button waits below the window",
     is.at(c(384, -100)).scale(s, s).z(0)},
    {3.9, "Play_BTN.png", "still waiting after 4 s less a tenth", is.at(c(384, -100))},
    {4.6, "Play_BTN.png", "risen to its place", is.at(c(384, 362))},
    {6.3, "Play_BTN.png", "brought to the front by the play effect", is.z(50)},
    {3.9, "fire", "the fire still burns", is.visible(true)},
    {4.3, "fire", "the title's drop puts the fire out and far away",
     is.at(Vec2{10000, 100000}).visible(false)},
    {2.6, "MainScreen_Hospital.png", "the first shake ends on the spot",
     is.at(c(384, 650)).scale(sx, sy)},
    {5.3, "MainScreen_Title.png", "the title has dropped", is.at(c(384, 760)).rotation(0)},
    {6.4, "MainScreen_Title.png", "its squash and wiggle are over",
     is.at(c(384, 760)).scale(sx, sy).rotation(0)},
    {0.5, "MainScreen_Bandage.png", "the bandage waits below, large",
     is.at(c(100, -150)).scale(3 * sx, 3 * sy).z(15)},
    {6.4, "MainScreen_Bandage.png", "it has flown to its place, two turns, and hopped",
     is.at(c(670, 599)).scale(sx, sy).rotation(720).z(15)},
    {7.6, "MainScreen_Bandage.png", "its loop has turned it once more",
     is.at(c(670, 599)).scale(sx, sy).rotation(1080)},
    {6.0, "MainScreen_Shower.png", "the shower waits a second", is.scale(0, 0)},
    {7.3, "MainScreen_Shower.png", "it has grown, four turns back",
     is.scale(sx, sy).rotation(-1440)},
    {6.0, "MainScreen_Dryer.png", "the dryer waits a second", is.scale(0, 0)},
    {8.3, "MainScreen_Dryer.png", "it has pulsed and settled", is.scale(sx, sy)},
    {5.5, "MainScreen_Ice.png", "the ice waits below, large",
     is.at(c(700, -100)).scale(3 * sx, 3 * sy).z(0)},
    {6.3, "MainScreen_Ice.png", "the ice has flown in and comes to the front",
     is.scale(sx, sy).z(50)},
    {7.63, "MainScreen_Ice.png", "the top of its first bob", is.at(c(413, 830)).slack(0.6f)},
    {7.9, "MainScreen_Injection.png", "the injection waits 8 s up in the corner",
     is.at(c(-50, 1075)).scale(0, 0).rotation(135)},
    {8.6, "MainScreen_Injection.png", "it has dropped onto the hospital",
     is.at(c(305, 640)).scale(sx, sy).rotation(135)},
    {9.3, "MainScreen_Injection.png", "its loop from 9 s tips it forward and swells it",
     is.scale(1.2f * sx, 1.2f * sy).rotation(155).slack(1.0f)},
    {10.3, "MainScreen_Injection.png", "and back, resting till the next round",
     is.scale(sx, sy).rotation(135)},
    {8.4, "playarea_fork_skin.png", "the fork waits unseen",
     is.at(c(303, 637)).scale(0, 0).rotation(-45)},
    {8.9, "playarea_fork_skin.png", "it has grown", is.scale(0.6f * s, 0.6f * s)},
    {6.9, "MainScreen_Img2.png#2", "the big decoration waits in front of everything",
     is.at(c(384, 512)).scale(0, 0).z(100).visible(true)},
    {8.6, "MainScreen_Img2.png#2", "it has flown to the small one's place and gone",
     is.at(c(575, 492)).visible(false)},
    {8.4, "MainScreen_Img2.png", "the small decoration is hidden till then",
     is.at(c(575, 492)).visible(false)},
    {9.5, "MainScreen_Img2.png", "now shown, resting between its turns",
     is.scale(s, s).visible(true)},
    {0.5, "settings", "the settings menu", is.at(c(0, 270)).z(5)},
};

class TitleTimelineTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        title = start<HelloWorld>();
        ASSERT_NE(title, nullptr);
    }
    // The title's node of a name: the sprite showing the picture ("picture#2": the second
    // one in drawing order), "fire" (the first particle system) or "settings" (the menu).
    Node* node(const std::string& name) const {
        const std::size_t hash = name.find('#');
        const std::string picture = name.substr(0, hash);
        const int nth = hash == std::string::npos ? 1 : std::stoi(name.substr(hash + 1));
        int seen = 0;
        for (const auto& child : title->getChildren()) {
            Node* n = child.get();
            const bool match =
                picture == "fire" ? dynamic_cast<ParticleSystem*>(n) != nullptr
                : picture == "settings"
                    ? dynamic_cast<Menu*>(n) != nullptr
                    : dynamic_cast<Sprite*>(n) && static_cast<Sprite*>(n)->shownFrame() == picture;
            if (match && ++seen == nth) return n;
        }
        return nullptr;
    }
    HelloWorld* title = nullptr; // held by the running scene
};

TEST_F(TitleTimelineTest, IntroPutsEveryNodeWhereAndWhenItsMomentSays) {
    for (const Moment& m : timeline::inTimeOrder(kTimeline)) {
        until(m.t);
        SCOPED_TRACE(timeline::describe(m));
        timeline::expectState(node(m.node), m.state);
    }
}

// The scene's elements in the order they are drawn: by z, and among equal z in the order the
// set-up adds them ("particles" for a particle system, "menu" for the settings menu).
TEST_F(TitleTimelineTest, ElementsAreDrawnInTheirAddingOrderAmongEqualZ) {
    until(0.5);
    const std::vector<std::string> expected = {
        "MainScreenBg.png",
        "MainScreen_Sun.png",
        "MainScreen_Clowd.png",
        "MainScreen_Clowd.png",
        "MainScreen_Hospital.png",
        "Play_BTN.png",
        "particles", // the fire
        "MainScreen_Title.png",
        "MainScreen_Img2.png",
        "playarea_fork_skin.png",
        "MainScreen_Injection.png",
        "particles", // the shower spray
        "MainScreen_Shower.png",
        "particles", // the germ spray
        "MainScreen_Dryer.png",
        "MainScreen_Ice.png",
        "menu",                   // z 5
        "MainScreen_Bandage.png", // z 15
        "MainScreen_Img2.png",    // z 100
    };
    std::vector<std::string> drawn;
    for (const auto& child : title->getChildren()) {
        Node* n = child.get();
        if (dynamic_cast<ParticleSystem*>(n))
            drawn.emplace_back("particles");
        else if (dynamic_cast<Menu*>(n))
            drawn.emplace_back("menu");
        else if (auto* sprite = dynamic_cast<Sprite*>(n))
            drawn.push_back(sprite->shownFrame());
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(TitleTimelineTest, PlayButtonLeadsOnThroughAMoveInFromTheTopOfNoTime) {
    until(6.3);
    touchDown(title->playButton()->getPosition());
    auto* next = dynamic_cast<TransitionMoveIn*>(Director::getInstance()->getNextScene());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->edge(), Edge::Top);
    EXPECT_FLOAT_EQ(next->getDuration(), 0);
}

} // namespace
} // namespace title_test
