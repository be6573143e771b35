// The ways out of the first treatment scene: the Next button (a fade to the second scene,
// whatever the progress), the menu button and the back key (the character choice at once), the
// back key while the band-aid picker is open (only the picker closes), and the platform's
// "ChangeLabelSelector" message. The exits to the character choice silence all effects before
// it is built, so a held tool's loop stops and the choice's own prompt is not cut; the Next
// button plays only "Button.m4a" (it shows only while the frame is free, so no tool's loop
// plays then).

#include "Phase1Fixture.hpp"

#include "phase2/Limbwick_Phase2.hpp"
#include "shell/Lvel_screen.hpp"

#include "kit/NUVSound.hpp"

#include "stagekit/services/MessageBridge.hpp"

using namespace stagekit;
using Op = stagekit::RecordingAudioBackend::Op;

namespace phase1_test {
namespace {

enum class Trigger { MenuButton, BackKey, Bridge, NextButton };

struct ExitCase {
    const char* name;
    Trigger trigger;
    double at;           // scene time of the trigger
    const char* sound;   // the exit's own sound, after the silence (or "")
    const char* logLine; // (or "")
    bool toChoice;       // the character choice, else the second scene
    float arrives;       // seconds until the next scene runs
};
// Failure messages name the case.
void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

class ExitTest : public Phase1Fixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, LeavesWithItsOwnSounds) {
    const ExitCase& c = GetParam();
    start();
    until(c.at);
    // A tool's loop, as a held tool leaves one playing (Next is never shown then).
    if (c.toChoice) NUVSound::playEffect("Shower.m4a", true);
    const int before = static_cast<int>(audio->calls().size());
    switch (c.trigger) {
    case Trigger::MenuButton:
        tap(kMenuButton);
        break;
    case Trigger::BackKey:
        backKey();
        break;
    case Trigger::Bridge:
        MessageBridge::getInstance()->receive(R"({"calling_method_name": "ChangeLabelSelector"})");
        break;
    case Trigger::NextButton:
        tap(kNextButton);
        break;
    }
    advance(c.arrives);
    if (c.toChoice)
        EXPECT_NE(runningLayer<Lvel_screen>(), nullptr);
    else
        EXPECT_NE(runningLayer<Limbwick_Phase2>(), nullptr);

    const int silence = audioIndex(Op::StopAll, "", before);
    if (!c.toChoice) {
        EXPECT_EQ(silence, -1) << "Next stops nothing";
        const int own = audioIndex(Op::Play, c.sound, before);
        EXPECT_GE(own, 0);
        EXPECT_EQ(audioIndex(Op::Play, "", before), own) << "its own sound first";
        EXPECT_EQ(audioIndex(Op::Play, c.sound, own + 1), -1) << "once";
        return;
    }
    ASSERT_GE(silence, 0) << "all effects stop";
    if (*c.sound) {
        const int own = audioIndex(Op::Play, c.sound, before);
        EXPECT_GT(own, silence) << c.sound << " plays after the silence";
    }
    if (c.toChoice) {
        const int prompt = audioIndex(Op::Play, "Choose Your character.m4a", before);
        EXPECT_GT(prompt, silence) << "the choice's prompt is not cut";
    }
    if (*c.logLine) {
        EXPECT_TRUE(logged(c.logLine));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exits, ExitTest,
    ::testing::Values(
        ExitCase{"MenuButton", Trigger::MenuButton, 1.1, "other button.mp3", "", true, 0.05f},
        ExitCase{"BackKey", Trigger::BackKey, 1.1, "", "in keybackclicked", true, 0.05f},
        ExitCase{"BackKeyWhileFrozen", Trigger::BackKey, 0.3, "", "in keybackclicked", true, 0.05f},
        ExitCase{"Bridge", Trigger::Bridge, 1.1, "", "Tested OK", true, 0.1f},
        ExitCase{"BridgeWhileFrozen", Trigger::Bridge, 0.3, "", "Tested OK", true, 0.1f},
        ExitCase{"NextWithNoTaskDone", Trigger::NextButton, 1.1, "Button.m4a", "", false, 0.6f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phase1Fixture, MenuButtonTurnsTheSceneDeafBeforeItLeaves) {
    start();
    until(1.1);
    tap(kMenuButton);
    EXPECT_FALSE(phase->menuButton.item->isEnabled());
    EXPECT_FALSE(phase->isTouchEnabled());
    EXPECT_FALSE(phase->isKeypadEnabled());
    EXPECT_EQ(audio->playCount("other button.mp3"), 1);
}

TEST_F(Phase1Fixture, NextButtonFadesThroughBlackForHalfASecond) {
    start();
    until(1.1);
    tap(kNextButton);
    advance(0.2f);
    EXPECT_NE(dynamic_cast<TransitionScene*>(runningScene()), nullptr) << "the fade runs";
    advance(0.4f);
    EXPECT_NE(runningLayer<Limbwick_Phase2>(), nullptr);
}

TEST_F(Phase1Fixture, BackKeyClosesAnOpenPickerFirstAndLeavesOnTheSecondPress) {
    start();
    until(1.1);
    phase->popupOpen = 1; // as the band-aid flow leaves it while its picker is open
    backKey();
    frames(2);
    EXPECT_EQ(runningLayer<Limbwick_Phase1>(), phase) << "the scene stays";
    EXPECT_EQ(phase->popupOpen, 0);
    EXPECT_FALSE(logged("in keybackclicked"));
    backKey();
    frames(2);
    EXPECT_NE(runningLayer<Lvel_screen>(), nullptr);
    EXPECT_TRUE(logged("in keybackclicked"));
}

TEST_F(Phase1Fixture, TheSecondSceneReturnsToTheChoiceOnTheBackKey) {
    start();
    until(1.1);
    tap(kNextButton);
    advance(0.7f);
    ASSERT_NE(runningLayer<Limbwick_Phase2>(), nullptr);
    backKey();
    frames(2);
    EXPECT_NE(runningLayer<Lvel_screen>(), nullptr);
}

TEST_F(Phase1Fixture, DoubleTapIsLoggedAndDoesNothingElse) {
    start();
    until(1.1);
    const Vec2 wall = at(600, 900);
    tap(wall);
    frames(3);
    tap(wall);
    advance(0.4f);
    EXPECT_EQ(countLogged("Double Tap"), 1);
    EXPECT_EQ(runningLayer<Limbwick_Phase1>(), phase);
    EXPECT_EQ(phase->toolPage, 1);
}

// Two exits before the switch (the back key, then the platform's message in the same frame):
// the character choice the first one made never shows, and it must not stay behind with its
// timers and actions (each time a whole scene's nodes). The count after both equals the
// count after the back key alone.
TEST_F(Phase1Fixture, TwoExitsInOneFrameLeaveNoSceneBehind) {
    std::size_t nodes[2] = {};
    for (int twice = 0; twice < 2; ++twice) {
        SCOPED_TRACE(twice ? "back key and message" : "back key");
        start();
        until(1.1);
        phase->keyBackClicked();
        if (twice) phase->ChangeLabelSelector(nullptr, stagekit::Value());
        frames(3);
        ASSERT_NE(runningLayer<Lvel_screen>(), nullptr);
        nodes[twice] = stagekit::Node::liveCount();
    }
    EXPECT_EQ(nodes[1], nodes[0]);
}

} // namespace
} // namespace phase1_test
