// Every transition kind: at its middle the frame shows an effect (neither scene alone), at
// its end the incoming scene runs and the outgoing one has been exited and cleaned up.

#include "RenderTestUtil.hpp"

#include "stagekit/actions/DelayTime.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/LayerColor.hpp"
#include "stagekit/render/TransitionFades.hpp"
#include "stagekit/render/TransitionFlips.hpp"
#include "stagekit/render/TransitionMoves.hpp"
#include "stagekit/render/TransitionPageTurn.hpp"
#include "stagekit/render/TransitionProgress.hpp"
#include "stagekit/render/TransitionTiles.hpp"
#include "stagekit/render/TransitionZooms.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <functional>

namespace stagekit {
namespace {

using Factory = std::function<TransitionScene*(float, Scene*)>;

// The name becomes the suffix of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores, or googletest rejects the suite. The factory builds a fresh
// transition in each test from a duration in seconds and the incoming scene.
struct TransitionCase {
    const char* name;
    Factory make;
};

using PK = TransitionProgress::Kind;

// In the order of the kit's transition numbers.
const TransitionCase kTransitions[] = {
    {"CrossFade", [](float d, Scene* s) { return TransitionCrossFade::create(d, s); }},
    {"Fade", [](float d, Scene* s) { return TransitionFade::create(d, s); }},
    {"FadeTilesBottomLeft",
     [](float d, Scene* s) {
         // One class serves several rows where the direction is an argument, so each direction
         // gets a test of its own and a failure names it.
         return TransitionFadeTiles::create(d, s, TransitionFadeTiles::Corner::BottomLeft);
     }},
    {"FadeRowsDown",
     [](float d, Scene* s) {
         return TransitionFadeRows::create(d, s, TransitionFadeRows::Direction::Down);
     }},
    {"FadeTilesTopRight",
     [](float d, Scene* s) {
         return TransitionFadeTiles::create(d, s, TransitionFadeTiles::Corner::TopRight);
     }},
    {"FadeRowsUp",
     [](float d, Scene* s) {
         return TransitionFadeRows::create(d, s, TransitionFadeRows::Direction::Up);
     }},
    {"FlipAngular",
     [](float d, Scene* s) { return TransitionFlip::create(d, s, FlipAxis::Angular); }},
    {"FlipX", [](float d, Scene* s) { return TransitionFlip::create(d, s, FlipAxis::X); }},
    {"FlipY", [](float d, Scene* s) { return TransitionFlip::create(d, s, FlipAxis::Y); }},
    {"JumpZoom", [](float d, Scene* s) { return TransitionJumpZoom::create(d, s); }},
    {"MoveInBottom",
     [](float d, Scene* s) { return TransitionMoveIn::create(d, s, Edge::Bottom); }},
    {"MoveInLeft", [](float d, Scene* s) { return TransitionMoveIn::create(d, s, Edge::Left); }},
    {"MoveInRight", [](float d, Scene* s) { return TransitionMoveIn::create(d, s, Edge::Right); }},
    {"MoveInTop", [](float d, Scene* s) { return TransitionMoveIn::create(d, s, Edge::Top); }},
    {"PageTurn", [](float d, Scene* s) { return TransitionPageTurn::create(d, s); }},
    {"ProgressRadial",
     [](float d, Scene* s) { return TransitionProgress::create(d, s, PK::Radial); }},
    {"ProgressHorizontal",
     [](float d, Scene* s) { return TransitionProgress::create(d, s, PK::Horizontal); }},
    {"ProgressInOut",
     [](float d, Scene* s) { return TransitionProgress::create(d, s, PK::InOut); }},
    {"ProgressOutIn",
     [](float d, Scene* s) { return TransitionProgress::create(d, s, PK::OutIn); }},
    {"ProgressRadialCCW",
     [](float d, Scene* s) { return TransitionProgress::create(d, s, PK::RadialCCW); }},
    {"ProgressRadialCW",
     [](float d, Scene* s) { return TransitionProgress::create(d, s, PK::RadialCW); }},
    {"ProgressVertical",
     [](float d, Scene* s) { return TransitionProgress::create(d, s, PK::Vertical); }},
    {"RotoZoom", [](float d, Scene* s) { return TransitionRotoZoom::create(d, s); }},
    {"ShrinkGrow", [](float d, Scene* s) { return TransitionShrinkGrow::create(d, s); }},
    {"SlideInBottom",
     [](float d, Scene* s) { return TransitionSlideIn::create(d, s, Edge::Bottom); }},
    {"SlideInLeft", [](float d, Scene* s) { return TransitionSlideIn::create(d, s, Edge::Left); }},
    {"SlideInRight",
     [](float d, Scene* s) { return TransitionSlideIn::create(d, s, Edge::Right); }},
    {"SlideInTop", [](float d, Scene* s) { return TransitionSlideIn::create(d, s, Edge::Top); }},
    {"SplitColumns",
     [](float d, Scene* s) {
         return TransitionSplit::create(d, s, TransitionSplit::Kind::Columns);
     }},
    {"SplitRows",
     [](float d, Scene* s) { return TransitionSplit::create(d, s, TransitionSplit::Kind::Rows); }},
    {"TurnOffTiles", [](float d, Scene* s) { return TransitionTurnOffTiles::create(d, s); }},
    {"ZoomFlipAngular",
     [](float d, Scene* s) { return TransitionZoomFlip::create(d, s, FlipAxis::Angular); }},
    {"ZoomFlipX", [](float d, Scene* s) { return TransitionZoomFlip::create(d, s, FlipAxis::X); }},
    {"ZoomFlipY", [](float d, Scene* s) { return TransitionZoomFlip::create(d, s, FlipAxis::Y); }},
};
// Adding or dropping a row breaks the build until this number is changed too, so a kind cannot
// leave the table unnoticed.
static_assert(sizeof kTransitions / sizeof kTransitions[0] == 34);

// A solid scene that counts its timer ticks and runs a long action, to see it cleaned up.
class CountingScene : public Scene {
public:
    // The scene comes back autoreleased. The tests hold it in a Ref, which lets them read its
    // ticks and actions after the director has let it go.
    static CountingScene* create(Color4B colour) {
        auto* s = createAutoreleased<CountingScene>();
        s->addChild(LayerColor::create(colour));
        s->schedule(&CountingScene::tick);
        // At 100 seconds the action far outlasts the test, so it cannot end by itself: a count of
        // zero running actions later can only come from the clean-up.
        s->runAction(DelayTime::create(100));
        return s;
    }
    void tick(float) { ++ticks; }
    int ticks = 0;
};

// Each test runs once per row of the table, on the GL context that the fixture supplies.
class TransitionKindTest : public harness::GLFixture,
                           public ::testing::WithParamInterface<TransitionCase> {
protected:
    // How many pixels of the frame are not exactly the colour.
    int pixelsOtherThan(Color4B c) {
        const std::vector<std::uint8_t> frame = context()->readFrame();
        int n = 0;
        // The frame holds four bytes a pixel. Only red, green and blue are compared, so a
        // difference in alpha alone does not count.
        for (std::size_t i = 0; i < frame.size(); i += 4)
            if (frame[i] != c.r || frame[i + 1] != c.g || frame[i + 2] != c.b) ++n;
        return n;
    }
};

// Pure red and pure blue share no lit channel, so a mix of the two, such as (128, 0, 127), or a
// bare background differs from both and is counted against either.
constexpr Color4B kOutColour{255, 0, 0, 255};
constexpr Color4B kInColour{0, 0, 255, 255};

TEST_P(TransitionKindTest, ShowsAnEffectMidwayAndEndsOnTheIncomingScene) {
    Ref<CountingScene> out = CountingScene::create(kOutColour);
    Ref<CountingScene> in = CountingScene::create(kInColour);
    runScene(out);
    step();
    // This baseline shows that the old scene fills the whole frame by itself. Without it, the
    // counts taken midway could come from a scene that was never drawn properly.
    ASSERT_EQ(pixelsOtherThan(kOutColour), 0);
    TransitionScene* t = GetParam().make(1.0f, in);
    ASSERT_NE(t, nullptr);
    Director::getInstance()->replaceScene(t);
    // The frame that switches draws at progress 0; each one after moves on by dt.
    frames(31);
    ASSERT_EQ(runningScene(), t);
    // The first of the 31 frames stands at progress 0 and the other 30 each add 1/60 of the
    // one-second duration, which gives 30/60 = 0.5.
    EXPECT_NEAR(t->getProgress(), 0.5f, 0.01f);
    // One percent of 320 x 480 = 153600 pixels is 1536, enough that a few stray edge pixels do not
    // pass for an effect.
    const int total = 320 * 480;
    EXPECT_GT(pixelsOtherThan(kOutColour), total / 100) << "the middle looks like the old scene";
    EXPECT_GT(pixelsOtherThan(kInColour), total / 100) << "the middle looks like the new scene";

    // Thirty more frames bring the progress to 1. The two left over give the director time to swap
    // the transition for the incoming scene.
    frames(32);
    EXPECT_EQ(runningScene(), in.get());
    EXPECT_TRUE(in->isRunning());
    EXPECT_FALSE(out->isRunning());
    // The Ref still keeps the outgoing scene alive here, so the empty action list shows that it
    // was cleaned up and not merely destroyed.
    EXPECT_EQ(out->numberOfRunningActions(), 0u);
    // Both counters are read after the switch and compared three frames later: the old scene's
    // must stand still while the new one's grows. The second check also proves that the clock was
    // really running, without which the first would mean nothing.
    const int ticksAfterEnd = out->ticks;
    const int inTicks = in->ticks;
    frames(3);
    EXPECT_EQ(out->ticks, ticksAfterEnd) << "the outgoing scene's timers still run";
    EXPECT_GT(in->ticks, inTicks);
    EXPECT_EQ(pixelsOtherThan(kInColour), 0);
}

// With no duration there is no middle to look at. The test asks that each kind still enters,
// finishes and hands over within two steps, ending on a clean frame of the incoming scene.
TEST_P(TransitionKindTest, DurationZeroSwitchesOnTheNextFrame) {
    Ref<CountingScene> out = CountingScene::create(kOutColour);
    Ref<CountingScene> in = CountingScene::create(kInColour);
    runScene(out);
    step();
    // The factory's result goes straight to the director, which must keep the transition alive
    // from here on, as the test holds no Ref to it.
    Director::getInstance()->replaceScene(GetParam().make(0, in));
    step(); // the transition enters and finishes at once
    step(); // the incoming scene takes over
    EXPECT_EQ(runningScene(), in.get());
    EXPECT_FALSE(out->isRunning());
    EXPECT_EQ(pixelsOtherThan(kInColour), 0);
}

// The generator turns the row's name into the last part of the test's name, as in
// AllKinds/TransitionKindTest.DurationZeroSwitchesOnTheNextFrame/FadeRowsUp, which can be used as
// a filter to run one kind.
INSTANTIATE_TEST_SUITE_P(AllKinds, TransitionKindTest, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace stagekit
