// The character choice: the release-only choice, one choice only, the phase scene 1.5 s after
// the release, the back button, the idle squash and animations, the back key and the
// platform's "ChangeLabelSelector" message.

#include "TitleFixture.hpp"
#include "phase1/Limbwick_Phase1.hpp"
#include "shell/HelloWorldScene.hpp"
#include "shell/Lvel_screen.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/MessageBridge.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace stagekit;

namespace title_test {
namespace {

// The girls' centres and the back button's (design points); the fixture girls are 300 x 500
// pictures at about a third of their size, so they stand well apart.
constexpr Vec2 kGirl1{210 * 320 / 768.0f, 412 * 0.46875f};
// Both girls stand at canvas height 412, or 193.125 points; their centres are at x 87.5 and 237.5,
// 150 points apart.
constexpr Vec2 kGirl2{570 * 320 / 768.0f, 412 * 0.46875f};
constexpr Vec2 kBack{100 * 320 / 768.0f, 874 * 0.46875f};
constexpr Vec2 kNowhere{160, 420};
// Mean of the two axis scales, 0.442708: the back button's scale on both axes while it is at rest.
constexpr float s = (320 / 768.0f + 0.46875f) / 2;

// The bridge finds the handler by calling_method_name, so this name has to match the one a handler
// is registered under.
constexpr const char* kChangeLabel =
    R"({"calling_method_name": "ChangeLabelSelector", "calling_method_params": {"x": 1}})";

class LvelScreenTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        choice = start<Lvel_screen>();
        ASSERT_NE(choice, nullptr);
    }

    // Tests that leave the scene may not read through this pointer afterwards, because the layer
    // goes with its scene.
    Lvel_screen* choice = nullptr; // held by the running scene
};

struct ReleaseCase {
    const char* name;
    Vec2 begin;
    Vec2 end;
    // The girl the release should choose, or empty when it should choose nobody.
    std::optional<int> chosen;
};

class ReleaseTest : public LvelScreenTest, public ::testing::WithParamInterface<ReleaseCase> {};

// Presses at one point, drags and releases at another. The outcome has to follow the release point
// alone, in the stored choice, the log, the sound and the scene that comes next.
TEST_P(ReleaseTest, OnlyTheReleasePointChooses) {
    const ReleaseCase& c = GetParam();
    Character_Selection = 7; // neither girl: shows whether anything was written
    touchDown(c.begin);
    step();
    touchMove(c.end);
    step();
    touchUp(c.end);
    // An empty expectation falls back to 7, the value written above, so it demands that the
    // variable was left untouched. In the two log checks below, an empty optional equals neither 1
    // nor 2.
    EXPECT_EQ(Character_Selection, c.chosen.value_or(7));
    EXPECT_EQ(logged("char1"), c.chosen == 1);
    EXPECT_EQ(logged("char2"), c.chosen == 2);
    EXPECT_EQ(audio->playCount("Partical.m4a"), c.chosen ? 1 : 0);
    // Past the 1.5 s delay, so a missing phase scene means that nothing was chosen and not that it
    // is still to come.
    advance(1.8f);
    EXPECT_EQ(runningLayer<Limbwick_Phase1>() != nullptr, c.chosen.has_value());
}

// The mixed cases carry the proof: from girl 1 to girl 2 must give 2, and a press on nothing
// released on girl 2 must still choose her.
INSTANTIATE_TEST_SUITE_P(Touches, ReleaseTest,
                         ::testing::Values(ReleaseCase{"FromGirl2ToGirl1", kGirl2, kGirl1, 1},
                                           ReleaseCase{"FromGirl1ToGirl2", kGirl1, kGirl2, 2},
                                           ReleaseCase{"FromGirl1ToNowhere", kGirl1, kNowhere,
                                                       std::nullopt},
                                           ReleaseCase{"FromNowhereToGirl2", kNowhere, kGirl2, 2},
                                           ReleaseCase{"OnGirl1", kGirl1, kGirl1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LvelScreenTest, OneChoiceOnlyAndThePhaseSceneFollowsAfterOneAndAHalfSeconds) {
    tap(kGirl1);
    // Taken right after the release, since the delay to the phase scene is measured from there.
    const double released = elapsed();
    EXPECT_EQ(Character_Selection, 1);
    EXPECT_EQ(audio->playCount("Button.m4a"), 1);

    tap(kGirl2);
    tap(kBack);
    EXPECT_EQ(Character_Selection, 1) << "no second choice";
    EXPECT_EQ(audio->playCount("Button.m4a"), 1) << "no back button either";

    // The checks at 1.45 and 1.52 s close in on the 1.5 s mark from both sides; the platform call
    // and the wipe belong to that same moment.
    until(released + 1.45);
    EXPECT_EQ(runningLayer<Lvel_screen>(), choice);
    EXPECT_EQ(javaCallCount("Mendora2.hideMore"), 0);
    until(released + 1.52);
    EXPECT_EQ(javaCallCount("Mendora2.hideMore"), 1);
    EXPECT_NE(dynamic_cast<TransitionScene*>(runningScene()), nullptr) << "the wipe runs";
    until(released + 1.7);
    EXPECT_NE(runningLayer<Limbwick_Phase1>(), nullptr);
}

TEST_F(LvelScreenTest, BackButtonAnswersOnceAndTheTitleFollowsItsSquash) {
    touchDown(kBack);
    // The button acts on the press, so the time is taken before the release. The title must be
    // absent at 0.45 s and there at 0.55 s, about half a second after the press.
    const double pressed = elapsed();
    EXPECT_EQ(audio->playCount("Button.m4a"), 1);
    touchUp(kBack);
    advance(0.2f);
    tap(kBack);
    EXPECT_EQ(audio->playCount("Button.m4a"), 1) << "a second touch during the squash";
    until(pressed + 0.45);
    EXPECT_EQ(runningLayer<Lvel_screen>(), choice);
    until(pressed + 0.55);
    EXPECT_NE(runningLayer<HelloWorld>(), nullptr);
}

TEST_F(LvelScreenTest, BackButtonSquashesEverySixSecondsFromThree) {
    struct Sample {
        double t;
        bool squashing;
    };
    // Squashes start at 3, 9 and 15 s. The samples at 6.15 and 12.15 s rule out a period of three
    // seconds, and those at 3.6 and 15.6 s show that a squash is over within 0.6 s.
    const Sample samples[] = {{2.9, false}, {3.15, true},   {3.6, false},  {6.15, false},
                              {9.15, true}, {12.15, false}, {15.15, true}, {15.6, false}};
    for (const Sample& sample : samples) {
        until(sample.t);
        const Sprite* back = choice->backButton();
        // A squash scales the axes differently, so unequal scales mean it is running. The exact
        // scale is checked at rest only.
        const bool squashed = std::abs(back->getScaleX() - back->getScaleY()) > 1e-3f;
        EXPECT_EQ(squashed, sample.squashing) << "at " << sample.t << " s";
        if (!sample.squashing) {
            EXPECT_NEAR(back->getScaleX(), s, 1e-4) << sample.t;
        }
    }
}

TEST_F(LvelScreenTest, GirlsAnimateNineteenFramesWithTheirOwnPausesAndDriftApart) {
    // Up from 2 to 11, back down to 4, then 2 and 3: 10 + 7 + 2 = 19 pictures, at 0.1 s each 1.9
    // s.
    const int frames[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10, 9, 8, 7, 6, 5, 4, 2, 3};
    struct Cycle {
        int girl;
        double start; // the animation's first frame
    };
    // Girl 1: 0.4 s pause, 1.9 s of frames, 2 s rest (4.3 s); girl 2: 0.2 s pause (4.1 s).
    const Cycle cycles[] = {{1, 0.4}, {2, 0.2}, {1, 4.7}, {2, 4.3}, {1, 9.0}, {2, 8.4}};
    // One expected picture at one time. The extra 0.05 s below aims at the middle of a frame, away
    // from the change between two: girl 1's second cycle with k = 3 gives 4.7 + 0.3 + 0.05 = 5.05
    // s and char_1_5.png.
    struct Sample {
        double t;
        int girl;
        std::string frame;
    };
    std::vector<Sample> samples;
    for (const Cycle& c : cycles)
        for (int k = 0; k < 19; ++k)
            samples.push_back(
                {c.start + 0.1 * k + 0.05, c.girl,
                 "char_" + std::to_string(c.girl) + "_" + std::to_string(frames[k]) + ".png"});
    // The girls' cycles overlap in time and the clock runs forward only, so the samples must be
    // visited in time order.
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.t < b.t; });
    for (const Sample& sample : samples) {
        until(sample.t);
        EXPECT_EQ(choice->girl(sample.girl)->shownFrame(), sample.frame)
            << "girl " << sample.girl << " at " << sample.t << " s";
    }
}

TEST_F(LvelScreenTest, GirlsRestOnTheLastFrameBetweenCycles) {
    until(3.0); // girl 1 rests 2.3 .. 4.7 s, girl 2 2.1 .. 4.3 s
    // The animation's list ends on 3, and that picture stays through the 2 s rest and the pause
    // before the next cycle.
    EXPECT_EQ(choice->girl(1)->shownFrame(), "char_1_3.png");
    EXPECT_EQ(choice->girl(2)->shownFrame(), "char_2_3.png");
}

TEST_F(LvelScreenTest, BackKeyStopsTheEffectsAndShowsTheTitleAtOnce) {
    backKey();
    const auto& calls = audio->calls();
    // Searches the whole record, because the scene's opening voice was played before the stop.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& call) {
        return call.op == RecordingAudioBackend::Op::StopAll;
    }));
    EXPECT_TRUE(logged("Tested OK"));
    step();
    EXPECT_NE(runningLayer<HelloWorld>(), nullptr);
}

TEST_F(LvelScreenTest, ChangeLabelSelectorReturnsToTheTitleWhereItIsIgnored) {
    EXPECT_EQ(javaCalls,
              (std::vector<std::string>{"StagekitActivity.showInterstitialAd",
                                        "Mendora2.mainScreenFalse", "Mendora2.showMore"}));
    EXPECT_EQ(audio->playCount("Choose Your character.m4a"), 1);

    MessageBridge::getInstance()->receive(kChangeLabel);
    frames(3);
    HelloWorld* title = runningLayer<HelloWorld>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(logged("Tested OK"));

    // The first message has already logged "Tested OK", which would make the last check fail if it
    // stayed in the log.
    clearLog();
    frames(2);
    EXPECT_EQ(MessageBridge::getInstance()->registrationCount(), 0u)
        << "the choice's registration ended with the scene";
    MessageBridge::getInstance()->receive(kChangeLabel);
    frames(3);
    EXPECT_EQ(runningLayer<HelloWorld>(), title) << "the title registers nothing";
    EXPECT_FALSE(logged("Tested OK"));
}

TEST_F(LvelScreenTest, SetUpReplacesEarlierRegistrationsOfTheGroup) {
    // An older handler of the group, still alive: it would get the message first.
    Ref<Node> stale(Node::create());
    int staleCalls = 0;
    MessageBridge::getInstance()->registerHandler("HelloWorldSelectors", "ChangeLabelSelector",
                                                  stale.get(),
                                                  [&](Node*, const Value&) { ++staleCalls; });
    // Runs a second choice scene after the stale handler is in place, so that its set-up is what
    // has to clear the group.
    runScene(Lvel_screen::scene());
    frames(2);
    ASSERT_NE(runningLayer<Lvel_screen>(), nullptr);
    MessageBridge::getInstance()->receive(kChangeLabel);
    frames(3);
    EXPECT_EQ(staleCalls, 0);
    EXPECT_NE(runningLayer<HelloWorld>(), nullptr);
}

TEST_F(LvelScreenTest, FirstTreatmentSceneReturnsToTheChoiceOnTheBackKey) {
    tap(kGirl2);
    // Covers the 1.5 s delay and the start of the wipe, so the back key reaches the treatment
    // scene and not the choice.
    advance(1.8f);
    ASSERT_NE(runningLayer<Limbwick_Phase1>(), nullptr);
    EXPECT_EQ(Character_Selection, 2);
    backKey();
    frames(2);
    EXPECT_NE(runningLayer<Lvel_screen>(), nullptr);
    EXPECT_EQ(Character_Selection, 2) << "the choice is kept until the next one";
}

} // namespace
} // namespace title_test
