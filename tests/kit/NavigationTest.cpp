// Scene changes through numbered transitions.

#include "kit/NUVNavigation.hpp"

#include "stagekit/Director.hpp"
#include "stagekit/Scene.hpp"
#include "stagekit/TransitionFades.hpp"
#include "stagekit/TransitionFlips.hpp"
#include "stagekit/TransitionMoves.hpp"
#include "stagekit/TransitionPageTurn.hpp"
#include "stagekit/TransitionProgress.hpp"
#include "stagekit/TransitionTiles.hpp"
#include "stagekit/TransitionZooms.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <functional>

using namespace stagekit;

namespace {

class NavigationTest : public harness::GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        first = Scene::create();
        runScene(first);
        step();
    }
    Scene* first = nullptr;
};

template <class T>
bool is(Scene* s) {
    return dynamic_cast<T*>(s) != nullptr;
}

TEST_F(NavigationTest, EveryNumberRunsItsTransitionAndEndsOnTheNewScene) {
    using Check = bool (*)(Scene*);
    const Check kinds[] = {
        is<TransitionCrossFade>,    is<TransitionFade>,      is<TransitionFadeTiles>,
        is<TransitionFadeRows>,     is<TransitionFadeTiles>, is<TransitionFadeRows>,
        is<TransitionFlip>,         is<TransitionFlip>,      is<TransitionFlip>,
        is<TransitionJumpZoom>,     is<TransitionMoveIn>,    is<TransitionMoveIn>,
        is<TransitionMoveIn>,       is<TransitionMoveIn>,    is<TransitionPageTurn>,
        is<TransitionProgress>,     is<TransitionProgress>,  is<TransitionProgress>,
        is<TransitionProgress>,     is<TransitionProgress>,  is<TransitionProgress>,
        is<TransitionProgress>,     is<TransitionRotoZoom>,  is<TransitionShrinkGrow>,
        is<TransitionSlideIn>,      is<TransitionSlideIn>,   is<TransitionSlideIn>,
        is<TransitionSlideIn>,      is<TransitionSplit>,     is<TransitionSplit>,
        is<TransitionTurnOffTiles>, is<TransitionZoomFlip>,  is<TransitionZoomFlip>,
        is<TransitionZoomFlip>,
    };
    static_assert(std::size(kinds) == 34);
    for (int n = 0; n < 34; ++n) {
        SCOPED_TRACE(n);
        Scene* next = Scene::create();
        NUVNavigation::presentView(next, n, 0.2f);
        step();
        auto* transition = dynamic_cast<TransitionScene*>(runningScene());
        ASSERT_NE(transition, nullptr);
        EXPECT_TRUE(kinds[n](transition));
        EXPECT_EQ(transition->getInScene(), next);
        EXPECT_FLOAT_EQ(transition->getDuration(), 0.2f);
        advance(0.3f);
        EXPECT_EQ(runningScene(), next);
    }
}

TEST_F(NavigationTest, UnknownNumbersLeaveTheRunningScene) {
    for (int n : {34, 35, 100, -1}) {
        SCOPED_TRACE(n);
        NUVNavigation::presentView(Scene::create(), n, 0.2f);
        EXPECT_EQ(Director::getInstance()->getNextScene(), nullptr);
        advance(0.3f);
        EXPECT_EQ(runningScene(), first);
    }
}

TEST_F(NavigationTest, PlainFormSwitchesAtTheNextFrame) {
    Scene* next = Scene::create();
    NUVNavigation::presentView(next);
    EXPECT_EQ(runningScene(), first);
    step();
    EXPECT_EQ(runningScene(), next);
}

} // namespace
