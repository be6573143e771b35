// The third scene's x-ray through real touches: the button has no gate and brings the plate
// out beside the tray, the finger drags it until it locks on the x-ray spot, a lift before
// the lock closes it without a burst, the window tap after the lock shows the full x-ray and
// closes with a burst (a second tap before that close is not taken); after that a new drag
// never locks again. The hint stays above the frozen picture.

#include "Phase3Fixture.hpp"

#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace phase3_test {
namespace {

using P3 = Limbwick_Phase3;
using canvas::sx;
using canvas::sy;

class XrayTest : public Phase3Fixture {
protected:
    Vec2 spot() const { return phase->board.xraySpot->getPosition(); }
    Sprite* plate() const { return phase->xray.xrayPlate(); }
    Sprite* window() const { return phase->xray.xrayWindow(); }
    Sprite* bone() const { return phase->xray.xrayBone(); }
    Texture2D* picture(const char* name) const {
        return TextureCache::getInstance()->addImage(name);
    }
    // The button pressed by a finger that then goes on to drag the plate.
    void press() {
        phase->BTN_XrayAction(nullptr);
        touchDown(at(200, 85));
    }
};

TEST_F(XrayTest, TheButtonBringsThePlateOutBesideTheTrayWithNoGate) {
    start();
    const int detected = played("X ray detected.m4a");
    phase->BTN_XrayAction(nullptr);
    EXPECT_TRUE(phase->xray.xrayHeld());
    EXPECT_FALSE(phase->xray.xrayLocked());
    EXPECT_TRUE(phase->xray.isBusy());
    EXPECT_FALSE(trayEnabled(P3::Shower));
    EXPECT_FALSE(buttonShown(P3::Xray));
    for (Sprite* sprite : {plate(), window()}) {
        EXPECT_TRUE(sprite->isVisible());
        EXPECT_NEAR(canvasOf(sprite).x, 200, 0.01f);
        EXPECT_NEAR(canvasOf(sprite).y, 85, 0.01f);
    }
    EXPECT_FALSE(bone()->isVisible());
    EXPECT_EQ(bone()->getPosition(), phase->board.legPicture->getPosition());
    EXPECT_EQ(bone()->getTexture(), picture("Phase3_Finger1_Xray.png"));
    EXPECT_EQ(played("X ray detected.m4a"), detected) << "nothing is detected yet";
    Sprite* hint = phase->board.hintIndicator;
    EXPECT_TRUE(hint->isVisible());
    EXPECT_NEAR(hint->getPosition().x, spot().x + 70 * sx, 0.01f);
    EXPECT_NEAR(hint->getPosition().y, spot().y, 0.01f);
    ASSERT_NE(phase->xray.xrayTexture(), nullptr);
    EXPECT_GT(hint->getZOrder(), phase->xray.xrayTexture()->getZOrder())
        << "the hint is not in the frozen picture, so it draws above it";
}

TEST_F(XrayTest, TheDraggedPlateLocksOnTheSpotAndALiftThenDoesNothing) {
    start();
    press();
    const Vec2 off{spot().x - 60, spot().y - 60};
    touchMove(off);
    EXPECT_EQ(plate()->getPosition(), off);
    EXPECT_EQ(window()->getPosition(), off);
    EXPECT_TRUE(bone()->isVisible());
    EXPECT_TRUE(phase->xray.xrayHeld());
    touchMove(spot());
    EXPECT_FALSE(phase->xray.xrayHeld());
    EXPECT_TRUE(phase->xray.xrayLocked());
    EXPECT_FLOAT_EQ(window()->getScaleX(), 1.05f * sx);
    EXPECT_FLOAT_EQ(window()->getScaleY(), sy);
    EXPECT_GT(plate()->numberOfRunningActions(), 0u) << "the plate pulses";
    // Locked: the plate stays, whatever the finger does.
    touchMove(off);
    EXPECT_EQ(plate()->getPosition(), spot());
    touchUp(off);
    advance(1);
    EXPECT_TRUE(phase->xray.xrayLocked());
    EXPECT_FALSE(trayEnabled(P3::Shower));
    EXPECT_TRUE(plate()->isVisible());
}

TEST_F(XrayTest, TheWindowTapShowsTheFullXrayAndClosesWithABurst) {
    start();
    press();
    touchMove(spot());
    touchUp(spot());
    const int bursts = played("Partical.m4a");
    touchDown(spot());
    EXPECT_TRUE(phase->xray.xrayDone());
    EXPECT_EQ(bone()->getTexture(), picture("Phase3_Full_Xray.png"));
    EXPECT_FALSE(phase->board.hintIndicator->isVisible());
    touchUp(spot());
    advance(0.55f);
    EXPECT_FALSE(phase->xray.xrayLocked());
    EXPECT_EQ(played("Partical.m4a"), bursts + 1);
    ASSERT_NE(phase->board.finishParticle, nullptr);
    EXPECT_EQ(phase->board.finishParticle->getPosition(), spot());
    EXPECT_FALSE(trayEnabled(P3::Shower));
    advance(0.5f);
    EXPECT_TRUE(trayEnabled(P3::Shower));
    EXPECT_TRUE(buttonShown(P3::Xray));
    EXPECT_FALSE(plate()->isVisible());
    // The tube lights at that unfreeze.
    EXPECT_EQ(button(P3::Tube).item->getOpacity(), 255);
}

// A second tap on the locked window in the half second before the close is not taken: one
// close, one burst, one return of the tray, so a tool picked after that return stays held
// (a second close would unfreeze the tray under it).
TEST_F(XrayTest, ASecondWindowTapBeforeTheCloseIsNotTaken) {
    start();
    press();
    touchMove(spot());
    touchUp(spot());
    ASSERT_TRUE(phase->xray.xrayLocked());
    const int presses = played("Button.m4a");
    const int bursts = played("Partical.m4a");
    const int returns = played("palce back all tools sound.m4a");
    tap(spot());
    advance(0.2f);
    tap(spot());
    EXPECT_EQ(played("Button.m4a"), presses + 1) << "only the first tap";
    advance(0.35f);
    EXPECT_EQ(played("Partical.m4a"), bursts + 1);
    advance(0.5f);
    ASSERT_TRUE(trayEnabled(P3::Shower));
    EXPECT_EQ(played("palce back all tools sound.m4a"), returns + 1);
    // The tray is back: a tool picked now stays held and the tray frozen under it.
    phase->BTN_ShowerAction(nullptr);
    ASSERT_TRUE(phase->tools.showerHeld);
    advance(1.5f);
    EXPECT_TRUE(phase->tools.showerHeld);
    EXPECT_FALSE(trayEnabled(P3::Shower)) << "no second return unfreezes it";
    EXPECT_EQ(played("Partical.m4a"), bursts + 1) << "no second burst";
    EXPECT_EQ(played("palce back all tools sound.m4a"), returns + 1);
}

// The return half a second after the close: the button back, the frame free, and then its
// sound.
TEST_F(XrayTest, TheReturnsSoundComesOnceTheFrameIsFree) {
    start();
    press();
    touchMove(spot());
    touchUp(spot());
    std::vector<bool> frozenAtTheSound;
    audio->setHook([&](const RecordingAudioBackend::Call& c) {
        if (c.op == RecordingAudioBackend::Op::Play &&
            c.path.ends_with("/palce back all tools sound.m4a"))
            frozenAtTheSound.push_back(!trayEnabled(P3::Shower));
    });
    tap(spot());
    advance(1.1f);
    audio->setHook({});
    ASSERT_EQ(frozenAtTheSound.size(), 1u);
    EXPECT_FALSE(frozenAtTheSound[0]);
}

struct LiftCase {
    const char* name;
    bool doneBefore; // the x-ray was done once already: the drag never locks
};

class LiftTest : public XrayTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(LiftTest, LiftingBeforeTheLockClosesWithoutABurst) {
    start();
    if (GetParam().doneBefore) finishXray();
    const int bursts = played("Partical.m4a");
    press();
    // Once done, even a drag right over the spot does not lock.
    if (GetParam().doneBefore) {
        touchMove(spot());
        EXPECT_FALSE(phase->xray.xrayLocked());
    }
    const Vec2 away{spot().x - 80, spot().y - 80};
    touchMove(away);
    touchUp(away);
    EXPECT_FALSE(phase->xray.xrayHeld());
    EXPECT_FALSE(phase->board.hintIndicator->isVisible());
    EXPECT_FLOAT_EQ(phase->board.hintIndicator->getRotation(), 0);
    advance(0.55f);
    EXPECT_EQ(played("Partical.m4a"), bursts) << "no burst";
    EXPECT_FALSE(plate()->isVisible());
    EXPECT_TRUE(trayEnabled(P3::Shower));
    EXPECT_EQ(phase->xray.xrayDone(), GetParam().doneBefore);
}

INSTANTIATE_TEST_SUITE_P(Lifts, LiftTest,
                         ::testing::Values(LiftCase{"first_time", false},
                                           LiftCase{"after_done", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(XrayTest, AnEarlyLiftCanBeTriedAgainAndLocks) {
    start();
    press();
    const Vec2 away{spot().x - 80, spot().y - 80};
    touchMove(away);
    touchUp(away);
    advance(0.6f);
    ASSERT_TRUE(trayEnabled(P3::Shower));
    press();
    touchMove(spot());
    EXPECT_TRUE(phase->xray.xrayLocked());
}

} // namespace
} // namespace phase3_test
