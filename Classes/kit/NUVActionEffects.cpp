/*
 * Plays a numbered effect on a node by reading its current position as home and running one action
 * sequence built around it. The two shorter overloads fill in zeros and end in the full one, whose
 * switch hands moves to enterFrom(), leaveBy() or shake() and builds the scale effects in place.
 * Only the shake stops the node's other actions first; the rest are added to whatever is already
 * running.
 */
#include "kit/NUVActionEffects.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/actions/DelayTime.hpp"
#include "stagekit/actions/EaseActions.hpp"
#include "stagekit/actions/MoveActions.hpp"
#include "stagekit/actions/ScaleActions.hpp"
#include "stagekit/actions/Sequence.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Node.hpp"

#include <iterator>

using namespace stagekit;

namespace {

// The shake's path in canvas units, each point relative to where the node stood; the last
// step returns to that spot exactly.
struct ShakeStep {
    float dx, dy;
};
constexpr ShakeStep kShakePath[] = {{3, 3},  {0, -4}, {-5, 0}, {3, 1},  {3, 3}, {0, -5},
                                    {-5, 0}, {3, 3},  {0, -4}, {-5, 0}, {3, 3}, {3, 3},
                                    {0, -4}, {-5, 0}, {3, 3},  {0, 0}};
// Sixteen steps of 0.03 s take 0.48 s after the delay, whatever duration the caller passed.
constexpr float kShakeStepSeconds = 0.03f;

// A move from where the node is placed now to its own spot, after the delay.
void enterFrom(Node* node, Vec2 home, Vec2 offset, float duration, float delay, bool bounce) {
    // The jump happens at once, before the delay runs, so the node waits at the displaced spot.
    node->setPosition(home + offset);
    ActionInterval* move = MoveTo::create(duration, home);
    ActionInterval* eased = bounce ? static_cast<ActionInterval*>(EaseBounceOut::create(move))
                                   : static_cast<ActionInterval*>(EaseBackOut::create(move));
    node->runAction(Sequence::create({DelayTime::create(delay), eased}));
}

void leaveBy(Node* node, Vec2 home, Vec2 offset, float duration, float delay) {
    // Nothing brings the node back: it rests at home + offset, which a later effect would read as
    // its home.
    node->runAction(Sequence::create(
        {DelayTime::create(delay), EaseBackIn::create(MoveTo::create(duration, home + offset))}));
}

void shake(Node* node, Vec2 home, float delay) {
    std::vector<FiniteTimeAction*> parts{DelayTime::create(delay)};
    for (const ShakeStep& step : kShakePath)
        parts.push_back(MoveTo::create(
            kShakeStepSeconds, {home.x + step.dx * canvas::sx, home.y + step.dy * canvas::sy}));
    // A new shake replaces whatever the node was doing, so it always ends on the spot the
    // node had when it was called.
    node->stopAllActions();
    node->runAction(Sequence::create(std::move(parts)));
}

} // namespace

void NUVActionEffects::NUVEntryAction(Node* node, float duration, float delay, int effect) {
    if (!node) return;
    const Size win = Director::getInstance()->getWinSize();
    // The entry effects end at this position, so the node must already stand at its final place
    // when called; in the middle of a move, this is only a spot on the way.
    const Vec2 home = node->getPosition();
    const float s = canvas::s;
    switch (effect) {
    case kEffectEnterFromTop:
        enterFrom(node, home, {0, win.height}, duration, delay, false);
        break;
    case kEffectEnterFromBottom:
        enterFrom(node, home, {0, -win.height}, duration, delay, false);
        break;
    case kEffectEnterFromLeft:
        enterFrom(node, home, {-win.width, 0}, duration, delay, false);
        break;
    case kEffectEnterFromRight:
        enterFrom(node, home, {win.width, 0}, duration, delay, true);
        break;
    case kEffectLeaveUp:
        leaveBy(node, home, {0, win.height}, duration, delay);
        break;
    case kEffectLeaveDown:
        leaveBy(node, home, {0, -win.height}, duration, delay);
        break;
    case kEffectLeaveLeft:
        leaveBy(node, home, {-win.width, 0}, duration, delay);
        break;
    case kEffectLeaveRight:
        leaveBy(node, home, {win.width, 0}, duration, delay);
        break;
    case kEffectPress:
        // Scales are absolute: 0.8 * 0.442708 = 0.354, then 0.442708, so a node that had another
        // scale still ends at s.
        node->runAction(
            Sequence::create({DelayTime::create(delay), ScaleTo::create(duration, 0.8f * s),
                              ScaleTo::create(duration, s)}));
        break;
    case kEffectShake:
        shake(node, home, delay);
        break;
    case kEffectWobble:
        node->runAction(Sequence::create({ScaleTo::create(duration, 0.9f * s, s),
                                          ScaleTo::create(duration, s, 0.9f * s),
                                          ScaleTo::create(duration, s, s)}));
        break;
    default:
        break;
    }
}

void NUVActionEffects::NUVEntryAction(Node* node, float duration, int effect) {
    NUVEntryAction(node, duration, 0, effect);
}

void NUVActionEffects::NUVEntryAction(Node* node, int effect) {
    // The shake still plays at duration 0, because its steps have their own fixed time.
    NUVEntryAction(node, 0, 0, effect);
}
