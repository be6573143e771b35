/*
 * Builds one action chain for the tube and one for the cream sprite and starts each on its own
 * node. Neither chain waits for the other, so they keep pace only when started together.
 */
#include "phase3/TubeChain.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVString.hpp"

#include "stagekit/Sprite.hpp"
#include "stagekit/actions/Animate.hpp"

#include <vector>

using namespace stagekit;

namespace phase3 {

namespace {

// The tube's pushes down along the nail (canvas units).
constexpr Vec2 kPushes[8] = {{2, 8}, {3, 7}, {3, 14}, {3, 11}, {3, 7}, {3, 6}, {3, 7}, {3, 5}};
constexpr float kWait = 0.5f;
// The header's kSqueezeTime (1.3 s) and kCreamTime (1.4 s) repeat this step and the wait as
// literals, so change them together.
constexpr float kStep = 0.1f;

} // namespace

void TubeChain::squeeze(Node* tube, FiniteTimeAction* then) {
    if (!tube) return;
    std::vector<FiniteTimeAction*> steps{NUVDelayTime::applyDelayTime(kWait)};
    // The pushes are relative and add up, leaving the tube 23 by 65 canvas units from its start.
    for (Vec2 push : kPushes)
        steps.push_back(NUVMoveBy::applyMove(kStep, canvas::sx * push.x, canvas::sy * push.y));
    if (then) steps.push_back(then);
    tube->runAction(Sequence::create(steps));
}

void TubeChain::cream(Sprite* animation, FiniteTimeAction* then) {
    // Without a sprite `then` never runs either.
    if (!animation) return;
    auto* names = new NUVArray();
    // asset-range: "Tube_Ani%d.png" 0-10
    for (int k = 2; k <= 10; ++k)
        names->setObject(NUVString::stringWithFormat("Tube_Ani%d.png", k));
    // A null `then` just ends the argument list early.
    animation->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kWait),
                                                    NUVFrameAnimation::applyFrame(kStep, names),
                                                    then, nullptr));
}

} // namespace phase3
