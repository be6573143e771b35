// What the child hears in the first treatment scene, recorded through the real audio back end
// on SDL's disk writer (DiskRecording) and compared sample by sample with the sounds the
// scene's rules name, each from the frame it should start: the tray button's press, the ice's
// two loops while it cools the finger and their stop at the put-back, the put-back sound when
// the button returns, the germ killer's loop and the voice after its completion, and the
// silence an exit's stop-all leaves behind it (only the character choice's prompt follows).
// Each test also shows that one sound missing, late by a frame or not stopped would be heard.

#include "ToolFixture.hpp"

#include "stagekit/services/MessageBridge.hpp"
#include "stagekit/testing/DiskRecording.hpp"

#include "shell/Lvel_screen.hpp"

using namespace stagekit;
using Voice = stagekit::harness::DiskRecording::Voice;

namespace phase1_test {
namespace {

// Far below any sound, far above the rounding of a different summing order.
constexpr float kSame = 1e-4f;
// What a missing, early or late sound leaves at least.
constexpr float kHeard = 0.02f;
// One frame of the game in frames of the recording.
constexpr std::int64_t kFrame = stagekit::harness::DiskRecording::kRate / 60;

class HeardSoundTest : public ToolFixture {
protected:
    // Page 2 shown; the happy face of the ice's pick-up stays quiet (it laughs aloud only once
    // the injection is done, which paging marked).
    void pageTwoQuietly() {
        showPage(2);
        tools().injectionDone = 0;
    }
    // Runs frames until the tool's tray button is back; the frame of that return.
    std::int64_t untilButtonBack(stagekit::harness::DiskRecording& heard, Tool tool) {
        for (int i = 0; i < 120 && !buttonShown(tool); ++i) step();
        EXPECT_TRUE(buttonShown(tool));
        return heard.frameNow();
    }
    // Ends the recording at the clock's now (the test recorder is back); its last frame.
    std::int64_t endRecording(stagekit::harness::DiskRecording& heard) {
        const std::int64_t end = heard.frameNow();
        audio = heard.finish();
        EXPECT_GE(heard.frames(), end) << "the recording is cut short";
        return end;
    }
    // The ice picked up: its press, and its two loops from the first cooling move until they
    // were stopped; then one more sound.
    static std::vector<Voice> iceThen(std::int64_t pressed, std::int64_t cooling,
                                      std::int64_t stopped, Voice then) {
        return {{"Button.m4a", pressed},
                {"Ice.m4a", cooling, true, stopped},
                {"Laugh.m4a", cooling, true, stopped},
                std::move(then)};
    }
    // The same voices with one of them changed.
    static std::vector<Voice> with(std::vector<Voice> voices, std::size_t i, Voice changed) {
        voices[i] = std::move(changed);
        return voices;
    }
    static std::vector<Voice> without(std::vector<Voice> voices, std::size_t i) {
        voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
        return voices;
    }
};

TEST_F(HeardSoundTest, ThePressTheIceLoopsWhileItCoolsAndTheirStopAtThePutBack) {
    pageTwoQuietly();
    stagekit::harness::DiskRecording heard(root().string());
    step();
    const std::int64_t pressed = heard.frameNow();
    pick(Tool::Ice);
    step();
    const Vec2 finger = board().fingerInjury->getPosition();
    const std::int64_t cooling = heard.frameNow();
    rub(finger, 1);
    ASSERT_TRUE(tools().fingerLoopsOn);
    rub(finger, 79); // 1.3 s: the laugh loop wraps; the finger is not cooled through yet
    ASSERT_TRUE(tools().fingerLoopsOn);
    const std::int64_t released = heard.frameNow();
    touchUp(finger);
    const std::int64_t back = untilButtonBack(heard, Tool::Ice);
    advance(1);
    const std::int64_t end = endRecording(heard);

    const std::vector<Voice> voices =
        iceThen(pressed, cooling, released, {"palce back all tools sound.m4a", back});
    EXPECT_LT(heard.mismatch(1, end, voices), kSame);
    EXPECT_EQ(heard.firstSound(1, end), pressed) << "nothing before the press";
    EXPECT_EQ(heard.peak(released, back), 0) << "silence from the put-back to the button's return";
    EXPECT_EQ(heard.firstSound(released, end), back);
    EXPECT_GE(back - released, stagekit::harness::DiskRecording::kRate / 2)
        << "the button returns half a second later";
    EXPECT_LE(back - released, 31 * kFrame);
    EXPECT_EQ(heard.peak(back + heard.length("palce back all tools sound.m4a"), end), 0);
    // What would have been heard otherwise.
    EXPECT_GT(heard.mismatch(1, end, with(voices, 1, {"Ice.m4a", cooling, true})), kHeard)
        << "the ice loop going on after the put-back";
    EXPECT_GT(heard.mismatch(1, end, with(voices, 0, {"Button.m4a", pressed + kFrame})), kHeard)
        << "the press a frame late";
    EXPECT_GT(heard.mismatch(1, end, without(voices, 2)), kHeard) << "no laugh loop";
}

TEST_F(HeardSoundTest, TheGermKillersLoopAndTheVoiceAfterItsCompletion) {
    pageTwoQuietly();
    // Germs 1 and 2 are gone already: the move onto germ 3 kills it and completes the task.
    tools().germKilled[1] = tools().germKilled[2] = 1;
    stagekit::harness::DiskRecording heard(root().string());
    step();
    const std::int64_t picked = heard.frameNow();
    pick(Tool::GermKiller);
    advance(0.5f);
    const std::int64_t completed = heard.frameNow();
    rub(minus(board().smallGerm[3]->getPosition(), {90, -35}), 1);
    ASSERT_TRUE(tools().germKillerDone);
    advance(2.5f);
    const std::int64_t released = heard.frameNow();
    touchUp({160, 240});
    const std::int64_t back = untilButtonBack(heard, Tool::GermKiller);
    advance(1);
    const std::int64_t end = endRecording(heard);

    const std::vector<Voice> voices = {
        // The pick-up: the sad face's "no", the spray's hiss looping, the girl's worry, the
        // press.
        {"no.m4a", picked},
        {"germ remover.m4a", picked, true, released},
        {"think germs inside.m4a", picked},
        {"Button.m4a", picked},
        // The last germ's kill and the completion.
        {"germ cleaner.m4a", completed},
        {"aaaa uuuuchhhh.m4a", completed},
        {"wow its feel good now.m4a", completed},
        {"Partical.m4a", completed},
        {"palce back all tools sound.m4a", back},
    };
    EXPECT_LT(heard.mismatch(1, end, voices), kSame);
    EXPECT_EQ(heard.peak(back + heard.length("palce back all tools sound.m4a"), end), 0);
    constexpr std::size_t kVoice = 6;
    EXPECT_GT(heard.mismatch(1, end, without(voices, kVoice)), kHeard) << "no voice";
    EXPECT_GT(heard.mismatch(
                  1, end, with(voices, kVoice, {"wow its feel good now.m4a", completed + kFrame})),
              kHeard)
        << "the voice a frame after the completion";
    EXPECT_GT(heard.mismatch(1, end, with(voices, 1, {"germ remover.m4a", picked, true})), kHeard)
        << "the loop going on after the put-back";
}

// The exits that silence everything: the back key and the platform's message, while the ice's
// loops play.
struct SilencingExit {
    const char* name;
    bool backKey; // else the "ChangeLabelSelector" message
};
void PrintTo(const SilencingExit& exit, std::ostream* out) {
    *out << exit.name;
}

class ExitSilenceTest : public HeardSoundTest,
                        public ::testing::WithParamInterface<SilencingExit> {};

TEST_P(ExitSilenceTest, AfterTheStopAllOnlyTheChoicesPromptIsHeard) {
    pageTwoQuietly();
    stagekit::harness::DiskRecording heard(root().string());
    step();
    const std::int64_t pressed = heard.frameNow();
    pick(Tool::Ice);
    const std::int64_t cooling = heard.frameNow();
    rub(board().fingerInjury->getPosition(), 30);
    ASSERT_TRUE(tools().fingerLoopsOn);
    std::int64_t left = heard.frameNow();
    if (GetParam().backKey) {
        backKey();
    } else {
        // The platform's message waits for a frame to hand it to the scene, which logs as it
        // leaves.
        MessageBridge::getInstance()->receive(R"({"calling_method_name": "ChangeLabelSelector"})");
        for (int i = 0; i < 10 && !logged("Tested OK"); ++i) step();
        ASSERT_TRUE(logged("Tested OK"));
        left = heard.frameNow();
    }
    advance(2);
    ASSERT_NE(runningLayer<Lvel_screen>(), nullptr);
    const std::int64_t end = endRecording(heard);

    const std::vector<Voice> voices =
        iceThen(pressed, cooling, left, {"Choose Your character.m4a", left});
    EXPECT_LT(heard.mismatch(1, end, voices), kSame);
    EXPECT_EQ(heard.peak(left + heard.length("Choose Your character.m4a"), end), 0)
        << "silence once the prompt is over";
    EXPECT_GT(heard.mismatch(1, end, with(voices, 2, {"Laugh.m4a", cooling, true})), kHeard)
        << "the laugh loop going on into the character choice";
}

INSTANTIATE_TEST_SUITE_P(Exits, ExitSilenceTest,
                         ::testing::Values(SilencingExit{"BackKey", true},
                                           SilencingExit{"Bridge", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace phase1_test
