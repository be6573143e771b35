// The x-ray viewer as the third scene shows it: the plate held beside the tray, dragged until
// it locks on the spot, lifted early without a burst, never locking again once done, and the
// hint kept above the frozen picture.

#include "XrayFixture.hpp"

#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/TextureCache.hpp"

using namespace stagekit;

namespace xray_test {
namespace {

class XrayPlateTest : public XrayFixture {};

TEST_F(XrayPlateTest, OpeningHoldsThePlateBesideTheTrayAndDrawsNothingYet) {
    show(plateRules());
    touchDown(button());
    EXPECT_TRUE(viewer().xrayHeld());
    EXPECT_FALSE(viewer().xrayLocked());
    EXPECT_FALSE(trayEnabled());
    for (const Node* node : {static_cast<const Node*>(viewer().xrayPlate()),
                             static_cast<const Node*>(viewer().xrayWindow())}) {
        EXPECT_TRUE(node->isVisible());
        EXPECT_NEAR(canvasOf(node).x, 200, 0.01f);
        EXPECT_NEAR(canvasOf(node).y, 85, 0.01f);
    }
    EXPECT_FALSE(viewer().xrayBone()->isVisible());
    EXPECT_EQ(audio->playCount("X ray detected.m4a"), 0);
    EXPECT_EQ(texturePixel(viewer().xrayTexture(), 160, 240).a, 0) << "see-through until a move";
    EXPECT_TRUE(host->hint->isVisible());
    EXPECT_GT(host->hint->numberOfRunningActions(), 0u) << "the hint bobs";
}

// Each move of the held plate: where it is, whether it locked, whether the picture is drawn.
TEST_F(XrayPlateTest, DragFollowsTheFingerAndLocksOnTheSpot) {
    show(plateRules());
    touchDown(button());
    const struct {
        Vec2 to; // canvas
        bool held, locked;
        Vec2 plateAt;
    } moves[] = {
        {{300, 400}, true, false, {300, 400}},
        {kFingerSpot, false, true, kFingerSpot},
        // Locked: the plate stays, whatever the finger does.
        {{600, 200}, false, true, kFingerSpot},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << m.to.x << "," << m.to.y);
        touchMove(at(m.to));
        step();
        EXPECT_EQ(viewer().xrayHeld(), m.held);
        EXPECT_EQ(viewer().xrayLocked(), m.locked);
        EXPECT_NEAR(canvasOf(viewer().xrayPlate()).x, m.plateAt.x, 0.01f);
        EXPECT_NEAR(canvasOf(viewer().xrayPlate()).y, m.plateAt.y, 0.01f);
        EXPECT_TRUE(viewer().xrayBone()->isVisible());
        EXPECT_EQ(texturePixel(viewer().xrayTexture(), 5, 475).a, 255) << "the frozen picture";
    }
    EXPECT_NEAR(viewer().xrayWindow()->getScaleX(), 1.05f * canvas::sx, 1e-5f);
    EXPECT_NEAR(viewer().xrayWindow()->getScaleY(), canvas::sy, 1e-5f);
    EXPECT_GT(viewer().xrayPlate()->numberOfRunningActions(), 0u) << "the locked plate pulses";
    EXPECT_EQ(host->hint->numberOfRunningActions(), 0u) << "the hint stands still";

    touchUp(at({600, 200}));
    advance(1.5f);
    EXPECT_TRUE(viewer().xrayLocked()) << "lifting after the lock does nothing";
    EXPECT_FALSE(trayEnabled());

    tap(viewer().xrayWindow()->getPosition());
    EXPECT_TRUE(viewer().xrayDone());
    EXPECT_EQ(viewer().xrayPlate()->numberOfRunningActions(), 0u) << "the swap stops the pulse";
    advance(1.1f);
    EXPECT_EQ(host->count("finished"), 1);
    EXPECT_EQ(host->count("normal"), 1);
    EXPECT_TRUE(trayEnabled());
}

TEST_F(XrayPlateTest, LiftingBeforeTheLockClosesWithoutABurst) {
    show(plateRules());
    dragPlateTo({300, 500});
    EXPECT_FALSE(viewer().xrayHeld());
    EXPECT_FALSE(host->hint->isVisible());
    EXPECT_EQ(host->hint->getRotation(), 0);
    EXPECT_EQ(stopAlls(), 1) << "the machine's hum ends";
    EXPECT_FALSE(trayEnabled());
    advance(0.55f);
    EXPECT_FALSE(viewer().xrayPlate()->isVisible());
    EXPECT_NEAR(canvasOf(viewer().xrayPlate()).x, 200, 0.01f);
    EXPECT_NEAR(canvasOf(viewer().xrayPlate()).y, 85, 0.01f);
    EXPECT_TRUE(trayEnabled());
    EXPECT_EQ(host->count("finished"), 0);
    EXPECT_EQ(audio->playCount("Partical.m4a"), 0);
    // It can be tried again, and locks.
    drag(button(), at(kFingerSpot), 4);
    EXPECT_TRUE(viewer().xrayLocked());
}

TEST_F(XrayPlateTest, OnceDoneANewDragNeverLocks) {
    show(plateRules());
    dragPlateTo(kFingerSpot);
    tap(viewer().xrayWindow()->getPosition());
    advance(1.1f);
    ASSERT_TRUE(viewer().xrayDone());
    touchDown(button());
    EXPECT_FALSE(host->hint->isVisible()) << "no hint once done";
    touchMove(at(kFingerSpot));
    EXPECT_FALSE(viewer().xrayLocked());
    EXPECT_TRUE(viewer().xrayHeld());
    EXPECT_EQ(viewer().xrayBone()->getTexture(),
              TextureCache::getInstance()->addImage("Char_Xray2.png"));
    touchUp(at(kFingerSpot));
    advance(1.1f);
    EXPECT_EQ(host->count("finished"), 1) << "no second burst";
    EXPECT_EQ(host->count("normal"), 2);
}

// A reused texture must look like the new one each opening once made: see-through before the
// first move, not the picture left from the last close.
TEST_F(XrayPlateTest, ReusedTextureStartsSeeThroughAtEveryOpening) {
    show(plateRules());
    dragPlateTo({300, 400});
    advance(1.1f);
    touchDown(button());
    EXPECT_EQ(texturePixel(viewer().xrayTexture(), 5, 475).a, 0);
    EXPECT_TRUE(viewer().xrayTexture()->isVisible());
}

TEST_F(XrayPlateTest, HintIsKeptAboveTheFrozenPicture) {
    const struct {
        int hintZ, expected;
    } cases[] = {{20, XrayViewer::kWindowZ + 1}, {25, XrayViewer::kWindowZ + 1}, {40, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hintZ);
        show(plateRules(), c.hintZ);
        touchDown(button());
        EXPECT_EQ(host->hint->getZOrder(), c.expected);
        touchUp(button());
    }
}

} // namespace
} // namespace xray_test
