/*
 * Replaces the running scene, either directly or wrapped in a transition picked by number. The
 * number is an index into a table of small factories, each of which fixes the transition class and
 * its direction, axis or kind, and takes the duration and the incoming scene. makeTransition
 * checks the number and builds the transition, and the three-argument presentView hands the result
 * to the director. A null scene or an unknown number ends in no scene change.
 */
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

#include <iterator>

using namespace stagekit;

namespace {

using Factory = Scene* (*)(float duration, Scene* in);
using Progress = TransitionProgress::Kind;

// One factory per transition number, in number order.
constexpr Factory kTransitions[] = {
    [](float d, Scene* s) -> Scene* { return TransitionCrossFade::create(d, s); },
    [](float d, Scene* s) -> Scene* { return TransitionFade::create(d, s); },
    [](float d, Scene* s) -> Scene* {
        // The corner is where the tiles start, matching the FromBottomLeft number 2; number 4 uses
        // the same class with the opposite corner.
        return TransitionFadeTiles::create(d, s, TransitionFadeTiles::Corner::BottomLeft);
    },
    [](float d, Scene* s) -> Scene* {
        return TransitionFadeRows::create(d, s, TransitionFadeRows::Direction::Down);
    },
    [](float d, Scene* s) -> Scene* {
        return TransitionFadeTiles::create(d, s, TransitionFadeTiles::Corner::TopRight);
    },
    [](float d, Scene* s) -> Scene* {
        return TransitionFadeRows::create(d, s, TransitionFadeRows::Direction::Up);
    },
    [](float d, Scene* s) -> Scene* { return TransitionFlip::create(d, s, FlipAxis::Angular); },
    [](float d, Scene* s) -> Scene* { return TransitionFlip::create(d, s, FlipAxis::X); },
    [](float d, Scene* s) -> Scene* { return TransitionFlip::create(d, s, FlipAxis::Y); },
    [](float d, Scene* s) -> Scene* { return TransitionJumpZoom::create(d, s); },
    [](float d, Scene* s) -> Scene* { return TransitionMoveIn::create(d, s, Edge::Bottom); },
    [](float d, Scene* s) -> Scene* { return TransitionMoveIn::create(d, s, Edge::Left); },
    [](float d, Scene* s) -> Scene* { return TransitionMoveIn::create(d, s, Edge::Right); },
    [](float d, Scene* s) -> Scene* { return TransitionMoveIn::create(d, s, Edge::Top); },
    [](float d, Scene* s) -> Scene* { return TransitionPageTurn::create(d, s); },
    [](float d, Scene* s) -> Scene* { return TransitionProgress::create(d, s, Progress::Radial); },
    [](float d, Scene* s) -> Scene* {
        return TransitionProgress::create(d, s, Progress::Horizontal);
    },
    [](float d, Scene* s) -> Scene* { return TransitionProgress::create(d, s, Progress::InOut); },
    [](float d, Scene* s) -> Scene* { return TransitionProgress::create(d, s, Progress::OutIn); },
    [](float d, Scene* s) -> Scene* {
        // Entries 19 and 20 are the counter-clockwise and clockwise kinds, separate from the plain
        // Radial kind at 15.
        return TransitionProgress::create(d, s, Progress::RadialCCW);
    },
    [](float d, Scene* s) -> Scene* {
        return TransitionProgress::create(d, s, Progress::RadialCW);
    },
    [](float d, Scene* s) -> Scene* {
        return TransitionProgress::create(d, s, Progress::Vertical);
    },
    [](float d, Scene* s) -> Scene* { return TransitionRotoZoom::create(d, s); },
    [](float d, Scene* s) -> Scene* { return TransitionShrinkGrow::create(d, s); },
    [](float d, Scene* s) -> Scene* { return TransitionSlideIn::create(d, s, Edge::Bottom); },
    [](float d, Scene* s) -> Scene* { return TransitionSlideIn::create(d, s, Edge::Left); },
    [](float d, Scene* s) -> Scene* { return TransitionSlideIn::create(d, s, Edge::Right); },
    [](float d, Scene* s) -> Scene* { return TransitionSlideIn::create(d, s, Edge::Top); },
    [](float d, Scene* s) -> Scene* {
        return TransitionSplit::create(d, s, TransitionSplit::Kind::Columns);
    },
    [](float d, Scene* s) -> Scene* {
        return TransitionSplit::create(d, s, TransitionSplit::Kind::Rows);
    },
    [](float d, Scene* s) -> Scene* { return TransitionTurnOffTiles::create(d, s); },
    [](float d, Scene* s) -> Scene* { return TransitionZoomFlip::create(d, s, FlipAxis::Angular); },
    [](float d, Scene* s) -> Scene* { return TransitionZoomFlip::create(d, s, FlipAxis::X); },
    [](float d, Scene* s) -> Scene* { return TransitionZoomFlip::create(d, s, FlipAxis::Y); },
};
// Ties the table's length to the last number: 33 + 1 makes 34 entries, so adding a transition to
// only one of the two places stops the build. It compares the count alone, so two swapped entries
// would still compile and show the wrong transition; a new entry has to sit at the index its
// number names.
static_assert(std::size(kTransitions) == kTransitionZoomFlipY + 1, "one factory per number");

} // namespace

void NUVNavigation::presentView(Scene* scene) {
    // A null scene leaves the running one in place.
    if (scene) Director::getInstance()->replaceScene(scene);
}

Scene* NUVNavigation::makeTransition(Scene* scene, int transition, float duration) {
    // The bounds are tested before the table is indexed: 33 passes because it is below 34, while
    // 34 and -1 return null. The size is cast to int so that the comparison stays between signed
    // values.
    if (!scene || transition < 0 || transition >= static_cast<int>(std::size(kTransitions)))
        return nullptr;
    // Only builds the transition; the running scene stays until the director is given the result.
    // The duration is passed on as it came, without a range check.
    return kTransitions[transition](duration, scene);
}

void NUVNavigation::presentView(Scene* scene, int transition, float duration) {
    // The director receives the transition, which is itself a Scene carrying the incoming one, and
    // not the target scene directly. A null result skips the replacement.
    if (Scene* t = makeTransition(scene, transition, duration))
        Director::getInstance()->replaceScene(t);
}
