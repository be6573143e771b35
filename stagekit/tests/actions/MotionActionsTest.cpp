// Interval actions that change one property of a node: their start, middle and exact end
// states, the stackable moves, the short-way turn, Blink, zero durations, bad arguments.

#include "ActionTestSupport.hpp"

#include "stagekit/actions/Actions.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Node.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace stagekit;

using actiontest::PrintTo;

using actiontest::ActionScene;

using NodeCheck = std::function<void(const Node&)>;

// One row drives two tests: the first looks at all three moments, the second only at the end,
// under other frame steps. `prepare` must set every property that the end state builds on, since
// the second test runs it again on a node that has already been used.
struct PropertyCase {
    std::string name;
    std::function<void(Node&)> prepare;
    std::function<Action*()> make; // a one-second action
    NodeCheck atStart;             // after the first frame (which counts from zero)
    NodeCheck atHalf;
    NodeCheck atEnd; // exact
};

// For states computed by interpolation, where float rounding is expected. End states are compared
// with EXPECT_EQ instead, so that an end which is merely close fails.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

const PropertyCase kProperties[] = {
    // Values whose start + (end - start) is not end in float: the end must be set, not summed.
    {"MoveTo", [](Node& n) { n.setPosition(4, 3.3f); },
     [] {
         return MoveTo::create(1, {0.3f, 0.7f});
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(4, 3.3f)); },
     [](const Node& n) {
         expectNear(n.getPosition(), {2.15f, 2.0f});
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0.3f, 0.7f)); }},
    {"MoveBy", [](Node& n) { n.setPosition(10, 10); },
     [] {
         return MoveBy::create(1, {30, -20});
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(10, 10)); },
     [](const Node& n) {
         expectNear(n.getPosition(), {25, 0});
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(40, -10)); }},
    // Half-way through two hops the node is between them, on the ground line.
    {"JumpToTwoHops", [](Node& n) { n.setPosition(4, 3.3f); },
     [] {
         return JumpTo::create(1, {0.3f, 0.7f}, 40, 2);
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(4, 3.3f)); },
     [](const Node& n) {
         // Each hop takes half the time, so at 0.5 s the first has just landed and the height adds
         // nothing: x is 4 - 3.7 / 2 = 2.15 and y is 3.3 - 2.6 / 2 = 2.
         expectNear(n.getPosition(), {2.15f, 2.0f});
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0.3f, 0.7f)); }},
    // Half-way through one hop the node is at the top of it.
    {"JumpByOneHop", [](Node& n) { n.setPosition(5, 0); },
     [] {
         return JumpBy::create(1, {60, 0}, 20, 1);
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(5, 0)); },
     [](const Node& n) {
         // x is 5 + 60 / 2 = 35, and y is the full jump height of 20 because the ground line is
         // flat here.
         expectNear(n.getPosition(), {35, 20});
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(65, 0)); }},
    {"ScaleToUniform", [](Node&) {}, [] { return ScaleTo::create(1, 3); },
     [](const Node& n) { EXPECT_EQ(n.getScale(), 1); },
     [](const Node& n) {
         EXPECT_FLOAT_EQ(n.getScaleX(), 2);
         EXPECT_FLOAT_EQ(n.getScaleY(), 2);
     },
     [](const Node& n) {
         EXPECT_EQ(n.getScaleX(), 3);
         EXPECT_EQ(n.getScaleY(), 3);
     }},
    {"ScaleToPerAxis", [](Node&) {}, [] { return ScaleTo::create(1, 2, 0.5f); },
     [](const Node& n) { EXPECT_EQ(n.getScaleY(), 1); },
     [](const Node& n) {
         EXPECT_FLOAT_EQ(n.getScaleX(), 1.5f);
         EXPECT_FLOAT_EQ(n.getScaleY(), 0.75f);
     },
     [](const Node& n) {
         EXPECT_EQ(n.getScaleX(), 2);
         EXPECT_EQ(n.getScaleY(), 0.5f);
     }},
    {"ScaleByMultiplies", [](Node& n) { n.setScale(1.5f); },
     [] { return ScaleBy::create(1, 2, 3); }, [](const Node& n) { EXPECT_EQ(n.getScaleX(), 1.5f); },
     [](const Node& n) {
         // The factors apply to the scale found at the start, so the ends are 1.5 * 2 = 3 and 1.5
         // * 3 = 4.5. The way there is linear: (1.5 + 3) / 2 = 2.25 and (1.5 + 4.5) / 2 = 3.
         EXPECT_FLOAT_EQ(n.getScaleX(), 2.25f);
         EXPECT_FLOAT_EQ(n.getScaleY(), 3);
     },
     [](const Node& n) {
         EXPECT_EQ(n.getScaleX(), 3);
         EXPECT_EQ(n.getScaleY(), 4.5f);
     }},
    {"RotateBy", [](Node& n) { n.setRotation(10); }, [] { return RotateBy::create(1, 450); },
     [](const Node& n) { EXPECT_EQ(n.getRotation(), 10); },
     [](const Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), 235); },
     [](const Node& n) { EXPECT_EQ(n.getRotation(), 460); }},
    // A fresh node is opaque: FadeIn still starts from nothing.
    {"FadeIn", [](Node&) {}, [] { return FadeIn::create(1); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 128); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
    {"FadeOut", [](Node&) {}, [] { return FadeOut::create(1); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 128); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
    {"FadeToFromCurrent", [](Node& n) { n.setOpacity(155); }, [] { return FadeTo::create(1, 55); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 155); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 105); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 55); }},
    {"TintTo", [](Node&) {}, [] { return TintTo::create(1, 0, 128, 255); },
     [](const Node& n) {
         EXPECT_EQ(n.getColor(), (Color3B{255, 255, 255}));
     },
     [](const Node& n) {
         // Half-way channels round to nearest too: 127.5 becomes 128 and 191.5 becomes 192.
         EXPECT_EQ(n.getColor(), (Color3B{128, 192, 255}));
     },
     [](const Node& n) {
         EXPECT_EQ(n.getColor(), (Color3B{0, 128, 255}));
     }},
    // Channels clamp at 0 and 255 instead of wrapping round.
    {"TintByClamps",
     [](Node& n) {
         n.setColor({200, 100, 50});
     },
     [] { return TintBy::create(1, 100, -300, 10); },
     [](const Node& n) {
         EXPECT_EQ(n.getColor(), (Color3B{200, 100, 50}));
     },
     [](const Node& n) {
         // The end colour is clamped first and the channels then run towards it. Red goes from 200
         // to 255, not 300, so its middle is 227.5, rounded to 228; clamping frame by frame would
         // give 250. Green goes from 100 to 0 and passes 50, where frame-by-frame clamping would
         // already show 0.
         EXPECT_EQ(n.getColor(), (Color3B{228, 50, 55}));
     },
     [](const Node& n) {
         EXPECT_EQ(n.getColor(), (Color3B{255, 0, 60}));
     }},
};

class PropertyActions : public ActionScene, public ::testing::WithParamInterface<PropertyCase> {};

// With steps of 0.125 s, which are exact in binary, the first frame is at 0 s, the next four reach
// exactly 0.5 s and the last four exactly 1 s. Another step size would move the three checks off
// their moments.
TEST_P(PropertyActions, StartHalfAndExactEnd) {
    const PropertyCase& c = GetParam();
    c.prepare(*node);
    node->runAction(c.make());
    step();
    c.atStart(*node);
    frames(4);
    c.atHalf(*node);
    frames(4);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    c.atEnd(*node);
}

// With a step that is not exact in binary the elapsed time drifts; the end is exact anyway.
TEST_P(PropertyActions, ExactEndWithDriftingSteps) {
    const PropertyCase& c = GetParam();
    // A sixtieth and a tenth have no exact float form, so their sums can miss 1 slightly. Steps of
    // 0.7 s go from 0.7 to 1.4 and jump well past the end, which must not carry the node beyond
    // it.
    for (const float step : {1.0f / 60, 0.1f, 0.7f}) {
        dt = step;
        // Set before `prepare`, which overrides it in the rows that need another position; the
        // others would otherwise start where the last round ended.
        node->setPosition(0, 0);
        c.prepare(*node);
        node->runAction(c.make());
        runToEnd();
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        c.atEnd(*node);
        // The same node serves all three step sizes, so what a row may have changed is put back
        // before the next round.
        node->setScale(1);
        node->setRotation(0);
        node->setOpacity(255);
        node->setColor({});
    }
}

INSTANTIATE_TEST_SUITE_P(Properties, PropertyActions, ::testing::ValuesIn(kProperties),
                         [](const auto& info) { return info.param.name; });

struct StackCase {
    std::string name;
    // Two hops matter for the jump: at half-way it is on the ground, so no height is left to come
    // down. With one hop the node would be at the top then, and the remaining fall would pull it
    // below the y set from outside.
    std::function<Action*()> make; // one second, by (100, 0), landing on the ground line
};

const StackCase kStackable[] = {
    {"MoveBy",
     [] {
         return MoveBy::create(1, {100, 0});
     }},
    {"JumpBy",
     [] {
         return JumpBy::create(1, {100, 0}, 30, 2);
     }},
};

class StackableMoves : public ActionScene, public ::testing::WithParamInterface<StackCase> {};

// A position set from outside half-way sticks, and the move adds its remaining half on top.
TEST_P(StackableMoves, OutsidePositionChangeSticks) {
    node->runAction(GetParam().make());
    frames(5); // t = 0.5
    // By now the action itself has brought the node to (50, 0). The remaining 50 is added to the
    // new x, 10 + 50 = 60, and y stays 200. An action that worked from its stored start position
    // would land on (100, 0).
    node->setPosition(10, 200);
    frames(4);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    expectNear(node->getPosition(), {60, 200});
}

// Two moves of the same node at once add up.
TEST_P(StackableMoves, TwoAtOnceAddUp) {
    // Both actions write the position in the same frames, so each has to add its own share to what
    // the other left there. The parameter supplies the 100 in x and the second move the 40 in y.
    node->runAction(GetParam().make());
    node->runAction(MoveBy::create(1, {0, 40}));
    frames(9);
    expectNear(node->getPosition(), {100, 40});
}

INSTANTIATE_TEST_SUITE_P(Moves, StackableMoves, ::testing::ValuesIn(kStackable),
                         [](const auto& info) { return info.param.name; });

struct TurnCase {
    std::string name;
    float from, to;
    // The start angle plus half the signed short turn, without wrapping: 350 + 10 is expected as
    // 360, not 0.
    float atHalf; // the short way round
};

// The turn is the difference brought to the nearer side. From -170 to 170 the plain difference is
// 340, which is 20 backwards, so half-way is -180. From 750 the two whole turns are kept on the
// way: 750 + 15 = 765.
const TurnCase kTurns[] = {
    {"AcrossZeroForwards", 350, 10, 360},      // +20
    {"AcrossZeroBackwards", 10, 350, 0},       // -20
    {"QuarterForwards", 0, 90, 45},            // +90
    {"ThreeQuartersIsBackwards", 0, 270, -45}, // -90
    {"AcrossHalfTurn", -170, 170, -180},       // -20
    {"FromSeveralTurns", 750, 60, 765},        // 750 is 30: +30
};

class RotateToShortWay : public ActionScene, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotateToShortWay, TurnsTheShortWayAndEndsOnTheAngle) {
    const TurnCase& c = GetParam();
    node->setRotation(c.from);
    node->runAction(RotateTo::create(1, c.to));
    frames(5);
    EXPECT_FLOAT_EQ(node->getRotation(), c.atHalf);
    frames(4);
    // The end is the requested angle itself, not start plus turn: from 350 the turn heads for 370
    // but the node finishes at 10, which looks the same on screen.
    EXPECT_EQ(node->getRotation(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Turns, RotateToShortWay, ::testing::ValuesIn(kTurns),
                         [](const auto& info) { return info.param.name; });

// Runs with both starting visibilities. The pattern during the blinks must be the same for either,
// and only the final state depends on the parameter.
class BlinkVisibility : public ActionScene, public ::testing::WithParamInterface<bool> {};

// Two blinks over a second: hidden for the first half of each slot, shown for the second;
// the visibility from before the start comes back at the end.
TEST_P(BlinkVisibility, BlinksAndRestores) {
    const bool original = GetParam();
    node->setVisible(original);
    node->runAction(Blink::create(1, 2));
    std::vector<bool> seen;
    for (int i = 0; i < 8; ++i) {
        step();
        seen.push_back(node->isVisible());
    }
    // Each slot lasts 0.5 s, four frames. The frame exactly in the middle of a slot, at 0.25 s and
    // 0.75 s, still counts as hidden, so each slot gives three hidden frames and one shown.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, true, false, false, false, true}));
    // This is the frame at 1 s. For the hidden node it has to undo the last blink, which left the
    // node shown.
    step();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->isVisible(), original);
}

INSTANTIATE_TEST_SUITE_P(Original, BlinkVisibility, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Visible" : "Hidden"; });

// Rows have no `prepare`: the node starts at the origin, which is why a move by (7, 9) and a move
// to (7, 9) share the same expected end.
struct ZeroCase {
    std::string name;
    std::function<Action*()> make;
    NodeCheck atEnd;
};

const ZeroCase kZero[] = {
    {"MoveTo",
     [] {
         return MoveTo::create(0, {7, 9});
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(7, 9)); }},
    {"MoveBy",
     [] {
         return MoveBy::create(0, {7, 9});
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(7, 9)); }},
    {"JumpTo",
     [] {
         return JumpTo::create(0, {7, 9}, 50, 3);
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(7, 9)); }},
    {"ScaleTo", [] { return ScaleTo::create(0, 4); },
     [](const Node& n) { EXPECT_EQ(n.getScale(), 4); }},
    {"RotateTo", [] { return RotateTo::create(0, 33); },
     [](const Node& n) { EXPECT_EQ(n.getRotation(), 33); }},
    {"FadeOut", [] { return FadeOut::create(0); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
    {"TintTo", [] { return TintTo::create(0, 1, 2, 3); },
     [](const Node& n) {
         EXPECT_EQ(n.getColor(), (Color3B{1, 2, 3}));
     }},
    {"NegativeIsZero",
     [] {
         // A negative duration is accepted and treated as zero, unlike NaN and infinity, for which
         // the factories return null.
         return MoveTo::create(-2, {7, 9});
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(7, 9)); }},
    {"EasedSequence",
     [] {
         // With a total of zero there is no time to divide among the parts, yet both moves have to
         // be applied in full: (7, 0) and then (0, 9).
         return EaseBounceOut::create(Sequence::create(
             {MoveBy::create(0, {7, 0}), DelayTime::create(0), MoveBy::create(0, {0, 9})}));
     },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(7, 9)); }},
};

class ZeroDuration : public ActionScene, public ::testing::WithParamInterface<ZeroCase> {};

// The first step normally only counts from zero. An action without duration must not wait for a
// second one, so its end state is due here.
TEST_P(ZeroDuration, EndsOnTheFirstStep) {
    node->runAction(GetParam().make());
    step();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    GetParam().atEnd(*node);
}

INSTANTIATE_TEST_SUITE_P(Actions, ZeroDuration, ::testing::ValuesIn(kZero),
                         [](const auto& info) { return info.param.name; });

// Only the factory is exercised; there is no expected state because no action should come into
// being.
struct BadArgumentCase {
    std::string name;
    std::function<Action*()> make;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Null comes from numbers that are not finite, from counts, rates, periods and delays outside
// their range, and from missing parts, frames or callbacks. A negative frame delay is refused,
// although a negative move duration is taken as zero. The cast in the last row gives the null
// target a class type, so that the member-function form of the factory is chosen.
const BadArgumentCase kBadArguments[] = {
    {"MoveToNaNDuration", [] { return MoveTo::create(kNaN, {}); }},
    {"DelayForever", [] { return DelayTime::create(kInf); }},
    {"JumpByNegativeJumps", [] { return JumpBy::create(1, {}, 10, -1); }},
    {"RotateToNaNAngle", [] { return RotateTo::create(1, kNaN); }},
    {"EmptySequence", [] { return Sequence::create({}); }},
    {"SequenceWithNull",
     [] {
         // One null part rejects the whole sequence, even next to a valid one, so a part whose own
         // factory failed makes the composite fail as well.
         return Sequence::create({DelayTime::create(1), nullptr});
     }},
    {"SpawnWithNull", [] { return Spawn::create({nullptr}); }},
    {"RepeatOfNull", [] { return Repeat::create(nullptr, 2); }},
    {"RepeatForeverOfNull", [] { return RepeatForever::create(nullptr); }},
    {"EaseOfNull", [] { return EaseSineIn::create(nullptr); }},
    {"EaseZeroRate", [] { return EaseIn::create(DelayTime::create(1), 0); }},
    {"ElasticZeroPeriod", [] { return EaseElasticOut::create(DelayTime::create(1), 0); }},
    {"AnimateNoFrames", [] { return Animate::create({}, 0.1f); }},
    {"AnimateNegativeDelay", [] { return Animate::create({"a"}, -0.1f); }},
    {"CallFuncEmptyFunction", [] { return CallFunc::create(std::function<void()>()); }},
    {"CallFuncNullTarget",
     [] { return CallFunc::create(static_cast<Node*>(nullptr), &Node::cleanup); }},
};

class BadArguments : public ActionScene, public ::testing::WithParamInterface<BadArgumentCase> {};

TEST_P(BadArguments, GiveNull) {
    // The result is never run, so the check concerns creation alone: bad input must show up at the
    // factory, before a node is involved.
    EXPECT_EQ(GetParam().make(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Factories, BadArguments, ::testing::ValuesIn(kBadArguments),
                         [](const auto& info) { return info.param.name; });

} // namespace
