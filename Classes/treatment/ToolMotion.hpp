#pragma once
// ToolMotion: the small motions every tool of the treatment scenes goes through, written once:
// the pop of a held tool at pick-up, the hint pointer that bobs beside the next target, the
// parking of unused sprites far outside the window, and the glide home at put-back followed,
// after a delay, by the tool's open animation. Positions given as canvas points are converted
// per axis; offsets added to a sprite's position are canvas units too.

#include "kit/Canvas.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Node.hpp"

namespace stagekit {
class FiniteTimeAction;
}

// The hint's endless bob: a move by first in firstTime seconds, then by second in secondTime
// (canvas units).
struct HintBob {
    stagekit::Vec2 first;
    float firstTime;
    stagekit::Vec2 second;
    float secondTime;

    // ±20 sideways, half a second each way: the usual bob.
    static constexpr HintBob sideways() { return {{20, 0}, 0.5f, {-20, 0}, 0.5f}; }
    // A slow sweep down the leg and back (the shower and the vacuum).
    static constexpr HintBob sweep(float down) { return {{0, -down}, 2, {0, down}, 2}; }
};

class ToolMotion {
public:
    // Far points where sprites not in use wait (canvas; the design point is raw).
    static constexpr stagekit::Vec2 kParked{1000, 10000};
    static constexpr stagekit::Vec2 kFarCanvas{10000, 10000};
    static constexpr stagekit::Vec2 kFarDesign{10000, 10000};

    // The pick-up: the held sprite stops, shows at home (canvas) and pops around base scale.
    static void pickUp(stagekit::Node* sprite, stagekit::Vec2 home, stagekit::Vec2 base);
    // The pop alone: 1.3 times the base in 0.15 s, the base in 0.15 s, 1.1 times in 0.1 s and
    // the base in 0.1 s.
    static stagekit::FiniteTimeAction* pop(stagekit::Vec2 base);

    // The hint stops, shows at target (design) + offset (canvas) and bobs forever.
    static void showHint(stagekit::Node* hint, stagekit::Vec2 target, stagekit::Vec2 offset,
                         HintBob bob = HintBob::sideways());
    // The bob alone, from wherever the hint is.
    static void bob(stagekit::Node* hint, HintBob bob = HintBob::sideways());
    // The hint stops and hides.
    static void hideHint(stagekit::Node* hint);

    // The sprite waits at a canvas point (by default the usual parking point).
    static void park(stagekit::Node* sprite, stagekit::Vec2 at = kParked);
    // The sprite waits at a raw design point.
    static void parkDesign(stagekit::Node* sprite, stagekit::Vec2 at = kFarDesign);

    // The put-back: the sprite stops, glides home (canvas) in 0.5 s and hides; after delay
    // seconds (a second action on the same sprite) the scene's open animation is called.
    template <class T, class U>
    static void glideHomeThen(stagekit::Node* sprite, stagekit::Vec2 home, float delay, T* scene,
                              void (U::*open)()) {
        glideHome(sprite, home);
        callAfter(sprite, delay, stagekit::CallFunc::create(scene, open));
    }
    // The glide alone: stop, move home (canvas) in 0.5 s, hide.
    static void glideHome(stagekit::Node* sprite, stagekit::Vec2 home);
    // The same glide turning to angle (absolute degrees) on the way.
    static void glideHomeTurning(stagekit::Node* sprite, stagekit::Vec2 home, float angle);
    // Runs call on the node after delay seconds.
    static void callAfter(stagekit::Node* node, float delay, stagekit::FiniteTimeAction* call);

    static constexpr float kGlideTime = 0.5f;
};
