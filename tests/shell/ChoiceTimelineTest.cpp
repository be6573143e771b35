// The character choice as one timeline: where the girls, the back button and the sparkle stand
// and when, the hop of the chosen girl, and the transitions it leaves by (the wipe after a
// choice, the move-in from the top after the back button), sampled through the harness.

#include "Timeline.hpp"
#include "TitleFixture.hpp"
#include "kit/Canvas.hpp"
#include "shell/Lvel_screen.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TransitionMoves.hpp"
#include "stagekit/render/TransitionProgress.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace stagekit;
using canvas::s;
using canvas::sx;
using canvas::sy;
using timeline::is;
using timeline::Moment;

namespace title_test {
namespace {

// A canvas point in design space.
constexpr auto c = canvas::toDesign;
// The girls' uniform scale, 0.75 s, and the height of the chosen girl's hops (50 canvas units
// of width: about 20.8 points).
constexpr float kGirlScale = (sx + sy) * 0.375f;
constexpr float kHop = 50 * 320 / 768.0f;
// Girl 2 is chosen by a tap at this time; the tap's release comes a frame later and her jump
// takes its first step (from zero) a frame after that.
constexpr double kChosen = 1.0;
constexpr double kHopStart = kChosen + 2.0 / 60;

// Moments of the choice (seconds since it started); the chosen girl hops three times in 1 s
// from kHopStart, so her hops peak a sixth, a half and five sixths of a second after it.
const Moment kTimeline[] = {
    {0.1, "background", "the room fills the window", is.at(c(384, 512)).scale(sx, sy).z(0)},
    {0.1, "girl1", "girl 1 stands left, before everything but the sparkle",
     is.at(c(210, 412)).scale(kGirlScale, kGirlScale).z(9)},
    {0.1, "girl2", "girl 2 stands right", is.at(c(570, 412)).scale(kGirlScale, kGirlScale).z(9)},
    {0.1, "back", "the back button in the top left corner", is.at(c(100, 874)).scale(s, s)},
    {kHopStart + 1.0 / 6, "girl2", "the top of her first hop, in place",
     is.at(c(570, 412) + Vec2{0, kHop}).z(9)},
    {kHopStart + 0.25, "girl2", "on her way down", is.at(c(570, 412) + Vec2{0, 0.75f * kHop})},
    {kHopStart + 0.5, "girl2", "the top of the second", is.at(c(570, 412) + Vec2{0, kHop})},
    {kHopStart + 1.0 / 6, "girl1", "the other girl stays", is.at(c(210, 412))},
    {kHopStart + 1.05, "girl2", "landed where she stood", is.at(c(570, 412))},
    {kChosen + 0.1, "sparkle", "the sparkle at the chosen girl, over both girls",
     is.at(c(570, 412)).scale(sx, sy).z(49)},
};

class ChoiceTimelineTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        choice = start<Lvel_screen>();
        ASSERT_NE(choice, nullptr);
    }
    Node* node(const std::string& name) const {
        if (name == "girl1") return choice->girl(1);
        if (name == "girl2") return choice->girl(2);
        if (name == "back") return choice->backButton();
        for (const auto& child : choice->getChildren()) {
            if (name == "sparkle" && dynamic_cast<ParticleSystem*>(child.get())) return child.get();
            auto* sprite = dynamic_cast<Sprite*>(child.get());
            if (name == "background" && sprite && sprite->shownFrame() == "level_bg.png")
                return sprite;
        }
        return nullptr;
    }
    Lvel_screen* choice = nullptr; // held by the running scene
};

TEST_F(ChoiceTimelineTest, GirlsStandAndTheChosenOneHopsInPlace) {
    bool chosen = false;
    for (const Moment& m : timeline::inTimeOrder(kTimeline)) {
        if (!chosen && m.t > kChosen) {
            until(kChosen);
            tap(choice->girl(2)->getPosition());
            chosen = true;
        }
        until(m.t);
        SCOPED_TRACE(timeline::describe(m));
        timeline::expectState(node(m.node), m.state);
    }
    EXPECT_EQ(Character_Selection, 2);
}

TEST_F(ChoiceTimelineTest, AChoiceLeavesThroughAClockwiseWipeOfATenthAfterOneAndAHalfSeconds) {
    tap(choice->girl(1)->getPosition());
    const double released = elapsed();
    until(released + 1.45);
    EXPECT_EQ(Director::getInstance()->getNextScene(), nullptr);
    until(released + 1.52);
    auto* wipe = dynamic_cast<TransitionProgress*>(runningScene());
    ASSERT_NE(wipe, nullptr);
    EXPECT_EQ(wipe->kind(), TransitionProgress::Kind::RadialCW);
    EXPECT_FLOAT_EQ(wipe->getDuration(), 0.1f);
}

TEST_F(ChoiceTimelineTest, TheBackButtonLeavesThroughAMoveInFromTheTopOfNoTime) {
    touchDown(choice->backButton()->getPosition());
    const double pressed = elapsed();
    TransitionMoveIn* next = nullptr;
    while (!next && elapsed() < pressed + 1) {
        step();
        // The squash's end asks for it; the same frame's scene switch starts it.
        next = dynamic_cast<TransitionMoveIn*>(runningScene());
    }
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(elapsed() - pressed, 0.5, 0.05) << "after the squash";
    EXPECT_EQ(next->edge(), Edge::Top);
    EXPECT_FLOAT_EQ(next->getDuration(), 0);
}

} // namespace
} // namespace title_test
