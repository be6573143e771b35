#pragma once
// NUVNavigation: replaces the running scene, at once or through a transition chosen by an
// NUVTransition number (0..33). The game's own scene changes call the director and the
// transitions directly; this is the kit's general form of the same operation.

namespace stagekit {
class Scene;
}

// The transition numbers; any other number does nothing.
enum NUVTransition : int {
    kTransitionCrossFade = 0,
    kTransitionFade = 1, // through black
    kTransitionFadeTilesFromBottomLeft = 2,
    kTransitionFadeRowsDown = 3,
    kTransitionFadeTilesFromTopRight = 4,
    kTransitionFadeRowsUp = 5,
    kTransitionFlipAngular = 6,
    kTransitionFlipX = 7,
    kTransitionFlipY = 8,
    kTransitionJumpZoom = 9,
    kTransitionMoveInFromBottom = 10,
    kTransitionMoveInFromLeft = 11,
    kTransitionMoveInFromRight = 12,
    kTransitionMoveInFromTop = 13,
    kTransitionPageTurn = 14, // forwards
    kTransitionProgressRadial = 15,
    kTransitionProgressHorizontal = 16,
    kTransitionProgressInOut = 17,
    kTransitionProgressOutIn = 18,
    kTransitionRadialCCW = 19,
    kTransitionRadialCW = 20,
    kTransitionProgressVertical = 21,
    kTransitionRotoZoom = 22,
    kTransitionShrinkGrow = 23,
    kTransitionSlideInFromBottom = 24,
    kTransitionSlideInFromLeft = 25,
    kTransitionSlideInFromRight = 26,
    kTransitionSlideInFromTop = 27,
    kTransitionSplitColumns = 28,
    kTransitionSplitRows = 29,
    kTransitionTurnOffTiles = 30,
    kTransitionZoomFlipAngular = 31,
    kTransitionZoomFlipX = 32,
    kTransitionZoomFlipY = 33,
};

class NUVNavigation {
public:
    // Replaces the running scene with scene, without a transition.
    static void presentView(stagekit::Scene* scene);
    // Replaces it through the numbered transition lasting duration seconds; an unknown
    // number leaves the running scene as it is.
    static void presentView(stagekit::Scene* scene, int transition, float duration);
    // The numbered transition to scene, or null for an unknown number.
    static stagekit::Scene* makeTransition(stagekit::Scene* scene, int transition, float duration);
};
