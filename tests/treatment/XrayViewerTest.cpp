// The x-ray viewer as the second scene shows it: the gate, the freeze, the window tap and the
// close as one timeline, and the viewer's guards: one close per opening, one texture for every
// opening, and a frozen picture that matches the scene.

#include "XrayFixture.hpp"

#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <gmock/gmock.h>

using namespace stagekit;
using ::testing::ElementsAre;

namespace xray_test {
namespace {

class XrayViewerTest : public XrayFixture {};

TEST_F(XrayViewerTest, ShutGateLeavesThePressWithoutAnyEffect) {
    show(legRules());
    host->gateOpen = false;
    pressButton();
    EXPECT_TRUE(plays().empty());
    EXPECT_TRUE(trayEnabled());
    EXPECT_FALSE(viewer().isBusy());
    EXPECT_EQ(viewer().xrayTexture(), nullptr);
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(XrayViewerTest, OpeningFreezesTheSceneAndShowsThePlateOnTheSpot) {
    show(legRules());
    advance(1.5f);
    const int ticks = host->ticks;
    pressButton();
    EXPECT_FALSE(trayEnabled());
    EXPECT_FALSE(host->tray.at(0).button.menu->isVisible()) << "the x-ray button hides";
    EXPECT_EQ(host->calls, std::vector<std::string>{"tired"});
    EXPECT_THAT(plays(),
                ElementsAre("Button.m4a", "x ray machine.m4a", "x ray.m4a", "X ray detected.m4a"));
    for (const auto& c : audio->calls())
        if (c.path.ends_with("x ray machine.m4a")) {
            EXPECT_TRUE(c.loop) << "hums until the close";
        }
    EXPECT_EQ(host->legLayer->numberOfRunningActions(), 0u);
    EXPECT_EQ(host->legLayer->getRotation(), 0);

    const struct {
        const char* name;
        const Node* node;
        Vec2 canvasAt;
        int z;
    } placed[] = {
        {"plate", viewer().xrayPlate(), kLegSpot, XrayViewer::kPlateZ},
        {"window", viewer().xrayWindow(), kLegSpot, XrayViewer::kWindowZ},
        {"bone", viewer().xrayBone(), {275, 460}, XrayViewer::kBoneZ},
        {"texture", viewer().xrayTexture(), {384, 512}, XrayViewer::kWindowZ},
        {"hint", host->hint, {kLegSpot.x + 70, kLegSpot.y}, 30},
    };
    for (const auto& p : placed) {
        SCOPED_TRACE(p.name);
        ASSERT_NE(p.node, nullptr);
        EXPECT_TRUE(p.node->isVisible());
        EXPECT_NEAR(canvasOf(p.node).x, p.canvasAt.x, 0.01f);
        EXPECT_NEAR(canvasOf(p.node).y, p.canvasAt.y, 0.01f);
        EXPECT_EQ(p.node->getZOrder(), p.z);
    }
    EXPECT_EQ(host->hint->numberOfRunningActions(), 0u) << "the hint stands still";
    EXPECT_TRUE(viewer().xrayShown());
    advance(3);
    EXPECT_EQ(host->ticks, ticks) << "the scene's timers are cancelled";
    EXPECT_TRUE(viewer().xrayShown()) << "up until the window is tapped";
}

TEST_F(XrayViewerTest, TapOutsideTheWindowChangesNothing) {
    show(legRules());
    pressButton();
    const std::size_t calls = audio->calls().size();
    tap(canvas::toDesign(650, 900));
    advance(1.2f);
    EXPECT_TRUE(viewer().xrayShown());
    EXPECT_FALSE(viewer().xrayWindowTapped());
    EXPECT_EQ(audio->calls().size(), calls);
    EXPECT_FALSE(trayEnabled());
}

// From the window tap on: the picture swap at once, the close 0.5 s later, the tray 0.5 s
// after that.
TEST_F(XrayViewerTest, WindowTapSwapsTheBoneThenClosesAndGivesTheTrayBack) {
    show(legRules());
    pressButton();
    const std::size_t before = audio->calls().size();
    tap(viewer().xrayWindow()->getPosition());
    const double tapped = elapsed();
    EXPECT_EQ(viewer().xrayBone()->getTexture(),
              TextureCache::getInstance()->addImage("Char_Xray2.png"));
    EXPECT_FALSE(host->hint->isVisible());
    EXPECT_THAT(plays(before), ElementsAre("Button.m4a"));

    const Vec2 exit{700, 85};
    const struct {
        double t;
        bool shown, plateShown, atExit, trayOn, buttonShown;
        int finished, normals, stopAlls;
    } moments[] = {
        {0.40, true, true, false, false, false, 0, 0, 0},
        {0.55, false, true, false, false, false, 1, 0, 1},
        {1.05, false, false, true, true, true, 1, 1, 1},
        {3.00, false, false, true, true, true, 1, 1, 1},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(testing::Message() << "t " << m.t);
        advance(static_cast<float>(m.t - (elapsed() - tapped)));
        EXPECT_EQ(viewer().xrayShown(), m.shown);
        EXPECT_EQ(viewer().xrayPlate()->isVisible(), m.plateShown);
        EXPECT_EQ(viewer().xrayWindow()->isVisible(), m.plateShown);
        const Vec2 plate = canvasOf(viewer().xrayPlate());
        EXPECT_EQ(std::abs(plate.x - exit.x) < 0.01f && std::abs(plate.y - exit.y) < 0.01f,
                  m.atExit);
        EXPECT_EQ(trayEnabled(), m.trayOn);
        EXPECT_EQ(host->tray.at(0).button.menu->isVisible(), m.buttonShown);
        EXPECT_EQ(host->count("finished"), m.finished);
        EXPECT_EQ(host->count("normal"), m.normals);
        EXPECT_EQ(stopAlls(), m.stopAlls);
    }
    // The close's burst at the spot, the parked bone and texture, the swaying leg.
    ASSERT_NE(host->finishParticle, nullptr);
    EXPECT_NEAR(canvasOf(host->finishParticle).x, kLegSpot.x, 0.01f);
    EXPECT_EQ(host->finishParticle->getZOrder(), XrayViewer::kBurstZ);
    EXPECT_EQ(viewer().xrayBone()->getPosition(), XrayViewer::kAway);
    EXPECT_EQ(viewer().xrayTexture()->getPosition(), XrayViewer::kAway);
    EXPECT_FALSE(viewer().xrayTexture()->isVisible());
    EXPECT_EQ(host->legLayer->numberOfRunningActions(), 2u);
    EXPECT_THAT(plays(before),
                ElementsAre("Button.m4a", "Partical.m4a", "palce back all tools sound.m4a"));
    EXPECT_FALSE(viewer().isBusy());
}

// A second tap before the close used to schedule a second close: the tray unfrozen twice.
TEST_F(XrayViewerTest, OneClosePerOpeningWhateverTheTapsBeforeIt) {
    show(legRules());
    pressButton();
    const Vec2 window = viewer().xrayWindow()->getPosition();
    tap(window);
    advance(0.2f);
    tap(window);
    advance(0.2f);
    tap(window);
    advance(2);
    EXPECT_EQ(host->count("normal"), 1);
    EXPECT_EQ(host->count("finished"), 1);
    EXPECT_EQ(audio->playCount("palce back all tools sound.m4a"), 1);
    EXPECT_EQ(audio->playCount("Button.m4a"), 2) << "the press and the one tap taken";
    // The next opening takes its own tap again.
    openTapAndClose();
    EXPECT_EQ(host->count("normal"), 2);
}

// Children of the scene that are not completion bursts (each close with a tap keeps its own
// burst, as every completion does).
std::size_t nodesBesidesBursts(const Node* scene) {
    std::size_t n = 0;
    for (const auto& child : scene->getChildren())
        n += dynamic_cast<const ParticleSystem*>(child.get()) == nullptr;
    return n;
}

TEST_F(XrayViewerTest, TwentyOpeningsReuseOneTexture) {
    for (bool dragged : {false, true}) {
        SCOPED_TRACE(dragged ? "dragged plate, lifted early" : "leg viewer, tapped");
        show(dragged ? plateRules() : legRules());
        auto once = [&] {
            if (dragged) {
                dragPlateTo({300, 300}, 3);
                advance(1.1f);
            } else {
                openTapAndClose();
            }
        };
        once();
        const std::size_t children = nodesBesidesBursts(host);
        const std::size_t textures = RenderTexture::liveCount();
        RenderTexture* texture = viewer().xrayTexture();
        for (int i = 1; i < 20; ++i) once();
        step();
        EXPECT_EQ(nodesBesidesBursts(host), children);
        EXPECT_EQ(RenderTexture::liveCount(), textures);
        EXPECT_EQ(viewer().xrayTexture(), texture);
        EXPECT_FALSE(viewer().isBusy());
        EXPECT_TRUE(trayEnabled());
    }
}

TEST_F(XrayViewerTest, LaterOpeningsShowTheSecondBoneFromTheStart) {
    show(legRules());
    openTapAndClose();
    pressButton();
    EXPECT_EQ(viewer().xrayBone()->getTexture(),
              TextureCache::getInstance()->addImage("Char_Xray2.png"));
    EXPECT_TRUE(viewer().xrayShown());
}

// The frozen picture against one drawn now into a texture of its own the same way, outside the
// window: at the first opening, and at a later one after the scene has changed.
TEST_F(XrayViewerTest, FrozenPictureOutsideTheWindowEqualsAFreshCapture) {
    show(legRules());
    Ref<RenderTexture> fresh = RenderTexture::create(320, 480);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(testing::Message() << "opening " << opening);
        pressButton();
        fresh->beginWithClear(0, 0, 0, 1);
        host->visit();
        for (Node* node : host->xrayPictureNodes()) node->visit();
        fresh->end();
        const Rect window = viewer().xrayWindow()->boundingBox();
        int compared = 0;
        for (int y = 4; y < 480; y += 12) {
            for (int x = 4; x < 320; x += 12) {
                if (window.containsPoint({float(x), float(y)})) continue;
                const Color4B a = texturePixel(viewer().xrayTexture(), x, y);
                const Color4B b = texturePixel(fresh.get(), x, y);
                ASSERT_EQ(a, b) << x << "," << y;
                ++compared;
            }
        }
        EXPECT_GT(compared, 800);
        tap(viewer().xrayWindow()->getPosition());
        advance(1.1f);
        // The scene changes between the openings: the shelf moves up.
        host->shelf->setPosition(host->shelf->getPosition() + Vec2{0, 40});
    }
}

} // namespace
} // namespace xray_test
