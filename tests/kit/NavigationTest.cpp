// Scene changes through numbered transitions.

#include "kit/NUVNavigation.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/TransitionFades.hpp"
#include "stagekit/render/TransitionFlips.hpp"
#include "stagekit/render/TransitionMoves.hpp"
#include "stagekit/render/TransitionPageTurn.hpp"
#include "stagekit/render/TransitionProgress.hpp"
#include "stagekit/render/TransitionTiles.hpp"
#include "stagekit/render/TransitionZooms.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <functional>

using namespace stagekit;

namespace {

class NavigationTest : public harness::GLFixture {
protected:
    // A transition needs a scene to leave, so one is already running before a test presents the
    // next.
    void SetUp() override {
        GLFixture::SetUp();
        first = Scene::create();
        runScene(first);
        step();
    }
    Scene* first = nullptr;
};

// A check of a transition's class and, where it has one, its edge, axis, corner or kind.
using Check = std::function<bool(Scene*)>;

// Passes for T and for classes derived from it; where a derived class would be the wrong answer, a
// stricter check such as flip is needed.
template <class T>
Check is() {
    return [](Scene* s) { return dynamic_cast<T*>(s) != nullptr; };
}
// Compares one property as well as the class. The getter is a pointer to a member function of T
// and is called only if the cast succeeded, so a scene of another class fails the check without a
// null access. Getter and value are captured by copy, because the check is used after this
// function has returned.
template <class T, class Value, class Getter>
Check with(Getter get, Value value) {
    return [get, value](Scene* s) {
        auto* t = dynamic_cast<T*>(s);
        return t && (t->*get)() == value;
    };
}
// The class alone cannot tell numbers 10 to 13 apart; they differ only in the edge.
Check moveIn(Edge e) {
    return with<TransitionMoveIn>(&TransitionMoveIn::edge, e);
}
Check slideIn(Edge e) {
    return with<TransitionSlideIn>(&TransitionSlideIn::edge, e);
}
Check progress(TransitionProgress::Kind k) {
    return with<TransitionProgress>(&TransitionProgress::kind, k);
}
Check split(TransitionSplit::Kind k) {
    return with<TransitionSplit>(&TransitionSplit::kind, k);
}
Check fadeTiles(TransitionFadeTiles::Corner c) {
    return with<TransitionFadeTiles>(&TransitionFadeTiles::corner, c);
}
Check fadeRows(TransitionFadeRows::Direction d) {
    return with<TransitionFadeRows>(&TransitionFadeRows::direction, d);
}
// A flip about the axis, zooming or not.
Check flip(FlipAxis axis, bool zoom) {
    // Axis and zoom are both needed: numbers 6 and 31 are both angular flips and differ only in
    // the zoom. The flag and the class must agree, so a plain flip that claims to zoom fails, and
    // so does a zoom flip where none is expected.
    return [axis, zoom](Scene* s) {
        auto* t = dynamic_cast<TransitionFlip*>(s);
        return t && t->axis() == axis && t->zooms() == zoom &&
               (dynamic_cast<TransitionZoomFlip*>(s) != nullptr) == zoom;
    };
}
// A fade can run through any colour, so the class is not enough; all three channels have to be 0.
Check throughBlack() {
    return [](Scene* s) {
        auto* t = dynamic_cast<TransitionFade*>(s);
        return t && t->color().r == 0 && t->color().g == 0 && t->color().b == 0;
    };
}

TEST_F(NavigationTest, EveryNumberRunsItsTransitionAndEndsOnTheNewScene) {
    using Corner = TransitionFadeTiles::Corner;
    using Rows = TransitionFadeRows::Direction;
    using P = TransitionProgress::Kind;
    using Split = TransitionSplit::Kind;
    // The position in this table is the transition number, starting at 0 for the cross fade. The
    // order is therefore part of the check: swapping two lines would demand a different numbering
    // from presentView.
    const Check kinds[] = {
        is<TransitionCrossFade>(),
        throughBlack(),
        fadeTiles(Corner::BottomLeft),
        fadeRows(Rows::Down),
        fadeTiles(Corner::TopRight),
        fadeRows(Rows::Up),
        flip(FlipAxis::Angular, false),
        flip(FlipAxis::X, false),
        flip(FlipAxis::Y, false),
        is<TransitionJumpZoom>(),
        moveIn(Edge::Bottom),
        moveIn(Edge::Left),
        moveIn(Edge::Right),
        moveIn(Edge::Top),
        is<TransitionPageTurn>(),
        progress(P::Radial),
        progress(P::Horizontal),
        progress(P::InOut),
        progress(P::OutIn),
        progress(P::RadialCCW),
        progress(P::RadialCW),
        progress(P::Vertical),
        is<TransitionRotoZoom>(),
        is<TransitionShrinkGrow>(),
        slideIn(Edge::Bottom),
        slideIn(Edge::Left),
        slideIn(Edge::Right),
        slideIn(Edge::Top),
        split(Split::Columns),
        split(Split::Rows),
        is<TransitionTurnOffTiles>(),
        flip(FlipAxis::Angular, true),
        flip(FlipAxis::X, true),
        flip(FlipAxis::Y, true),
    };
    // Keeps table and loop in step: a line added or removed stops the build before the loop can
    // skip an entry or read past the end.
    static_assert(std::size(kinds) == 34);
    for (int n = 0; n < 34; ++n) {
        SCOPED_TRACE(n);
        Scene* next = Scene::create();
        // The change takes effect at the next frame, hence the step. From then on the transition
        // itself is the running scene and holds the new one as its incoming scene.
        NUVNavigation::presentView(next, n, 0.2f);
        step();
        auto* transition = dynamic_cast<TransitionScene*>(runningScene());
        ASSERT_NE(transition, nullptr);
        EXPECT_TRUE(kinds[n](transition));
        EXPECT_EQ(transition->getInScene(), next);
        EXPECT_FLOAT_EQ(transition->getDuration(), 0.2f);
        // Longer than the 0.2 s duration, so the transition is over and has handed the stage to
        // the new scene. The next round starts from that scene.
        advance(0.3f);
        EXPECT_EQ(runningScene(), next);
    }
}

// 34 is the first number past the table and -1 lies before it. Such a number does not fall back to
// a plain switch; the new scene is simply not shown.
TEST_F(NavigationTest, UnknownNumbersLeaveTheRunningScene) {
    for (int n : {34, 35, 100, -1}) {
        SCOPED_TRACE(n);
        NUVNavigation::presentView(Scene::create(), n, 0.2f);
        // Looked at before any frame runs, as a queued scene would show up here at once. The check
        // after the wait then covers a change that comes later.
        EXPECT_EQ(Director::getInstance()->getNextScene(), nullptr);
        advance(0.3f);
        EXPECT_EQ(runningScene(), first);
    }
}

// Without a number there is no transition scene in between: the old scene runs on until the frame
// ends the wait, and then the new one is running directly.
TEST_F(NavigationTest, PlainFormSwitchesAtTheNextFrame) {
    Scene* next = Scene::create();
    NUVNavigation::presentView(next);
    EXPECT_EQ(runningScene(), first);
    step();
    EXPECT_EQ(runningScene(), next);
}

} // namespace
