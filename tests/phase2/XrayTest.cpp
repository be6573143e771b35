// The x-ray viewer in the second treatment scene: its gate, the freeze, the window tap's
// timeline to the dish and roll coming in and the tray coming back, one close per opening,
// twenty openings with nothing piling up, the frozen picture against a fresh capture, and the
// bone seen through the window on screen.

#include "Phase2Fixture.hpp"

#include "stagekit/services/RecordingAudioBackend.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <cstdlib>

using namespace stagekit;

namespace phase2_test {
namespace {

using P2 = Limbwick_Phase2;

class XrayTest : public Phase2Fixture {
protected:
    void SetUp() override {
        Phase2Fixture::SetUp();
        start();
    }
    void beltOn() { tools().beltDone = 1; }
    // Inside the window, below the hint that waits beside the spot.
    Vec2 window() const { return phase->xray.xrayWindow()->getPosition() + Vec2{-20, -40}; }
    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& f : played()) n += f == name;
        return n;
    }
};

TEST_F(XrayTest, BeforeTheBeltTheButtonDoesNothing) {
    phase->BTN_XrayAction(nullptr);
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(phase->frameFrozen());
    EXPECT_EQ(phase->xray.xrayTexture(), nullptr);
}

TEST_F(XrayTest, OpeningFreezesTheSceneAndATapOutsideTheWindowDoesNothing) {
    beltOn();
    phase->BTN_XrayAction(nullptr);
    EXPECT_TRUE(phase->frameFrozen());
    EXPECT_TRUE(phase->xray.xrayShown());
    EXPECT_FALSE(menu(P2::Xray)->isVisible());
    EXPECT_TRUE(playedFile("x ray machine.m4a"));
    EXPECT_TRUE(playedFile("X ray detected.m4a"));
    EXPECT_EQ(phase->legLayer->getRotation(), 0);
    EXPECT_NEAR(canvasOf(phase->xray.xrayBone()).x, 275, 0.01f);
    EXPECT_NEAR(canvasOf(phase->xray.xrayBone()).y, 460, 0.01f);
    tap(at(650, 520));
    advance(2);
    EXPECT_TRUE(phase->xray.xrayShown()) << "the viewer stays up until the window is tapped";
    EXPECT_TRUE(phase->frameFrozen());
}

// The window tap's timeline, from the tap.
struct Moment {
    double t;
    bool shown;
    bool frozen;
    bool buttonVisible;
    Vec2 sideDish; // canvas; {0, 0}: not checked
    Vec2 roll;
};
const Moment kTimeline[] = {
    {0.0, true, true, false, {}, {}},
    {0.45, true, true, false, {}, {}},
    {0.55, false, true, false, {}, {}},
    {1.05, false, false, true, {110, 300}, {150, 300}},
};

TEST_F(XrayTest, WindowTapClosesTheViewerAndBringsTheDishAndRoll) {
    beltOn();
    phase->BTN_XrayAction(nullptr);
    touchDown(window());
    touchUp(window());
    mark();
    EXPECT_TRUE(phase->xray.xrayWindowTapped());
    for (const Moment& m : kTimeline) {
        SCOPED_TRACE(m.t);
        until(m.t);
        EXPECT_EQ(phase->xray.xrayShown(), m.shown);
        EXPECT_EQ(phase->frameFrozen(), m.frozen);
        EXPECT_EQ(menu(P2::Xray)->isVisible(), m.buttonVisible);
        if (m.sideDish.x != 0) {
            EXPECT_NEAR(canvasOf(board().sideDish).x, m.sideDish.x, 0.5f);
            EXPECT_NEAR(canvasOf(board().sideDish).y, m.sideDish.y, 0.5f);
            EXPECT_NEAR(canvasOf(board().plasterRoll).x, m.roll.x, 0.5f);
            EXPECT_NEAR(canvasOf(board().plasterRoll).y, m.roll.y, 0.5f);
        }
    }
    EXPECT_EQ(count("palce back all tools sound.m4a"), 1);
    EXPECT_EQ(count("Partical.m4a"), 1);
    EXPECT_NE(board().finishParticle, nullptr);
    // The roll now answers a touch.
    touchDown(board().plasterRoll->getPosition());
    EXPECT_EQ(tools().rollHeld, 1);
}

// The close and the return in the scene's order: the completion burst after the dish and the
// roll have set off; the button and its sound back while the frame is still frozen (it is free
// only after the sound).
TEST_F(XrayTest, TheBurstFollowsTheDishAndTheSoundComesBeforeTheFrameIsFree) {
    beltOn();
    phase->BTN_XrayAction(nullptr);
    struct Moment {
        bool dishMoving, frozen, buttonShown;
    };
    std::vector<Moment> burst, back;
    audio->setHook([&](const RecordingAudioBackend::Call& c) {
        const Moment now{board().sideDish->numberOfRunningActions() > 0, phase->frameFrozen(),
                         menu(P2::Xray)->isVisible()};
        if (c.op != RecordingAudioBackend::Op::Play) return;
        if (c.path.ends_with("/Partical.m4a")) burst.push_back(now);
        if (c.path.ends_with("/palce back all tools sound.m4a")) back.push_back(now);
    });
    touchDown(window());
    touchUp(window());
    advance(1.1f);
    audio->setHook({});
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_TRUE(burst[0].dishMoving) << "the dish and the roll set off first";
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0].buttonShown);
    EXPECT_TRUE(back[0].frozen) << "the frame is free only after the sound";
    EXPECT_FALSE(phase->frameFrozen());
}

// A second tap before the close is refused: one close, one return of the tray.
TEST_F(XrayTest, ASecondWindowTapBeforeTheCloseIsRefused) {
    beltOn();
    phase->BTN_XrayAction(nullptr);
    touchDown(window());
    touchUp(window());
    mark();
    until(0.2);
    touchDown(window());
    touchUp(window());
    EXPECT_FALSE(playedFile("Button.m4a"));
    // The tray is back 1 s after the tap; a tool picked up then stays held with the tray
    // frozen (a second close would give the tray back under it 0.2 s later).
    until(1.05);
    ASSERT_FALSE(phase->frameFrozen());
    phase->BTN_IceAction(nullptr);
    until(1.6);
    EXPECT_TRUE(phase->frameFrozen());
    EXPECT_EQ(tools().iceHeld, 1);
    EXPECT_EQ(count("palce back all tools sound.m4a"), 1);
}

TEST_F(XrayTest, TwentyOpeningsAddNoChildrenAndNoTextures) {
    beltOn();
    auto openAndClose = [&] {
        phase->BTN_XrayAction(nullptr);
        tap(window());
        advance(1.2f);
    };
    // Every tapped close makes a burst, which leaves by itself once it has finished (the next
    // test); the rest of the scene must not grow either.
    auto nodesBesidesBursts = [&] {
        std::size_t n = 0;
        for (Node* child : phase->getChildren())
            n += dynamic_cast<ParticleSystem*>(child) == nullptr;
        return n;
    };
    openAndClose();
    const std::size_t children = nodesBesidesBursts();
    const std::size_t textures = RenderTexture::liveCount();
    for (int i = 0; i < 19; ++i) openAndClose();
    EXPECT_EQ(nodesBesidesBursts(), children);
    EXPECT_EQ(RenderTexture::liveCount(), textures);
}

TEST_F(XrayTest, TheBurstsOfTwentyOpeningsLeaveOnceTheyHaveFinished) {
    beltOn();
    auto bursts = [&] {
        int n = 0;
        for (Node* child : phase->getChildren())
            n += dynamic_cast<ParticleSystem*>(child) != nullptr;
        return n;
    };
    const int before = bursts();
    for (int i = 0; i < 20; ++i) {
        phase->BTN_XrayAction(nullptr);
        tap(window());
        advance(1.2f);
        EXPECT_LE(bursts(), before + 2) << "opening " << i + 1;
    }
    advance(2);
    EXPECT_EQ(bursts(), before);
    ASSERT_NE(board().finishParticle, nullptr) << "the newest is still held";
    EXPECT_EQ(board().finishParticle->getParent(), nullptr);
}

TEST_F(XrayTest, FrozenPictureOutsideTheWindowEqualsAFreshCapture) {
    beltOn();
    phase->BTN_XrayAction(nullptr);
    Ref<RenderTexture> fresh = RenderTexture::create(320, 480);
    fresh->beginWithClear(0, 0, 0, 1);
    phase->visit();
    for (Node* node : std::vector<Node*>{
             phase->background, phase->mirror, phase->patientBody(), phase->patientFace(),
             board().dish, phase->mirrorFrame, board().shelf, phase->legLayer, board().toolPlate,
             menu(P2::Tube), menu(P2::Knife), menu(P2::Belt), board().hintIndicator})
        node->visit();
    fresh->end();
    const Rect w = phase->xray.xrayWindow()->boundingBox();
    int compared = 0;
    for (int y = 4; y < 480; y += 12) {
        for (int x = 4; x < 320; x += 12) {
            if (w.containsPoint({float(x), float(y)})) continue;
            ASSERT_EQ(texturePixel(phase->xray.xrayTexture(), x, y),
                      texturePixel(fresh.get(), x, y))
                << x << "," << y;
            ++compared;
        }
    }
    EXPECT_GT(compared, 800);
}

// On screen: hiding the bone changes the window and nothing else.
TEST_F(XrayTest, TheBoneIsSeenThroughTheWindowOnly) {
    beltOn();
    phase->BTN_XrayAction(nullptr);
    advance(1);
    const struct {
        const char* where;
        Vec2 p;
        bool changes;
    } points[] = {
        {"window", window(), true},
        {"leg beside the window", at(450, 250), false},
        {"room", at(650, 520), false},
    };
    auto around = [&](Vec2 p) {
        std::vector<Color4B> out;
        for (int dy = -8; dy <= 8; dy += 4)
            for (int dx = -8; dx <= 8; dx += 4)
                out.push_back(framePixel(int(p.x) + dx, int(p.y) + dy));
        return out;
    };
    phase->xray.xrayBone()->setVisible(false);
    step();
    std::vector<std::vector<Color4B>> without;
    for (const auto& pt : points) without.push_back(around(pt.p));
    phase->xray.xrayBone()->setVisible(true);
    step();
    for (std::size_t i = 0; i < std::size(points); ++i) {
        SCOPED_TRACE(points[i].where);
        const std::vector<Color4B> with = around(points[i].p);
        int diff = 0;
        for (std::size_t k = 0; k < with.size(); ++k)
            diff += std::abs(with[k].r - without[i][k].r) + std::abs(with[k].g - without[i][k].g) +
                    std::abs(with[k].b - without[i][k].b);
        if (points[i].changes) {
            EXPECT_GT(diff, 25 * 20) << "the bone shows clearly";
        } else {
            EXPECT_EQ(diff, 0);
        }
    }
}

} // namespace
} // namespace phase2_test
