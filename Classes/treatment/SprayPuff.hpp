#pragma once
// SprayPuff: the held spray's timer, the same in every treatment scene: it alternates a puff
// (the mist bursts anew, the can shows its puff picture, "Spray.m4a") and a rest (the can at
// rest again), each tick calling the next after a pause, as an action on the spray's tray
// button (so the next pick-up, which stops the button's actions, cancels a tick still
// pending). What a rest fades and completes is the scene's; fadeFirstScratch and hint are the
// fade and the hint of a scene with several scratches.

#include "treatment/ToolMotion.hpp"
#include "treatment/ToolSprites.hpp"

#include "stagekit/actions/CallFunc.hpp"

#include <cstdint>
#include <span>

namespace stagekit {
class Node;
class Sprite;
} // namespace stagekit

// The timer's rhythm: the puff shows this long, the rest this long; and whether a tick stops
// what the can is running (its pick-up's pop, then stopped at the first tick) or lets it run.
struct SprayRhythm {
    float puffTime;
    float restTime;
    bool stopsCan;
};

class SprayPuff {
public:
    // A puff tick: the next tick is a rest, in puffTime.
    template <class Scene>
    static void puff(SpraySprites& spray, std::uint8_t& puffDue, stagekit::Node* button,
                     const SprayRhythm& rhythm, Scene* scene, void (Scene::*tick)()) {
        puffDue = 0;
        burst(spray, rhythm);
        ToolMotion::callAfter(button, rhythm.puffTime, stagekit::CallFunc::create(scene, tick));
        playPuff();
    }
    // The end of a rest tick: the next tick puffs, in restTime.
    template <class Scene>
    static void rest(SpraySprites& spray, std::uint8_t& puffDue, stagekit::Node* button,
                     const SprayRhythm& rhythm, Scene* scene, void (Scene::*tick)()) {
        puffDue = 1;
        calm(spray, rhythm);
        ToolMotion::callAfter(button, rhythm.restTime, stagekit::CallFunc::create(scene, tick));
    }
    // The first scratch the mist reaches that still shows fades by a fifth (the last bit to
    // 0): the upper three when their boxes meet the mist's box, the lower three only when the
    // mist's point lies on them. True when it is now gone.
    static bool fadeFirstScratch(std::span<stagekit::Sprite* const> scratches,
                                 const stagekit::Sprite* mist);
    // The hint stops; it shows beside the first target still clearly there (else it stays
    // where it is), and bobs.
    static void hint(stagekit::Sprite* hint, std::span<stagekit::Sprite* const> targets);

private:
    static void burst(SpraySprites& spray, const SprayRhythm& rhythm);
    static void calm(SpraySprites& spray, const SprayRhythm& rhythm);
    static void playPuff();
};
