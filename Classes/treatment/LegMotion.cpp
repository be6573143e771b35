/*
 * Runs or clears actions on one leg node, and does nothing when it is null. No state is kept here:
 * what the functions share is the node's own scale, rotation, position and running actions.
 * startIdle, stop and still clear the running actions, while sway, shock and shiver add to them,
 * so clear first for one motion alone.
 */
#include "treatment/LegMotion.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVActions.hpp"

#include "stagekit/actions/RotateActions.hpp"
#include "stagekit/core/Node.hpp"

using namespace stagekit;

namespace {

Action* breath() {
    return NUVRepeatForever::applyRepeatForever(
        NUVSequence::applySequence(NUVScaleTo::applyScale(1.0f, 1.0f, 1.01f),
                                   NUVScaleTo::applyScale(2.0f, 1.0f, 1.0f), nullptr));
}

} // namespace

void LegMotion::startIdle(Node* leg) {
    if (!leg) return;
    leg->stopAllActions();
    leg->runAction(breath());
    // The engine's own turn-to: absolute angles, unlike the kit's relative one.
    leg->runAction(NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
        RotateTo::create(3.0f, -2.0f), RotateTo::create(3.0f, 0.0f), nullptr)));
}

void LegMotion::stop(Node* leg, Vec2 home) {
    if (!leg) return;
    leg->stopAllActions();
    leg->setScaleX(1);
    leg->setScaleY(1);
    leg->setRotation(0);
    leg->setPosition(home);
}

// The turns start from the current angle: begun at -1 degree, the leg would swing between -1 and
// -3, so reset the rotation first.
void LegMotion::sway(Node* leg) {
    if (!leg) return;
    leg->runAction(breath());
    leg->runAction(NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
        NUVRotateTo::applyRotate(3.0f, -2.0f), NUVRotateTo::applyRotate(3.0f, 2.0f), nullptr)));
}

// The drop is relative and only the second half undoes it, so an interrupted squash needs stop to
// bring the leg home.
void LegMotion::shock(Node* leg) {
    if (!leg) return;
    const float drop = 10 * canvas::sy;
    leg->runAction(NUVSequence::applySequence(
        NUVSpawn::applySpawn(NUVEaseBackIn::applyAction(NUVScaleTo::applyScale(0.3f, 0.97f, 0.95f)),
                             NUVEaseBounce::applyEaseBounce(NUVMoveBy::applyMove(0.3f, 0, -drop)),
                             nullptr),
        NUVSpawn::applySpawn(NUVEaseBackOut::applyAction(NUVScaleTo::applyScale(0.3f, 1.0f, 1.0f)),
                             NUVEaseBounce::applyEaseBounce(NUVMoveBy::applyMove(0.3f, 0, drop)),
                             nullptr),
        nullptr));
}

void LegMotion::still(Node* leg) {
    if (!leg) return;
    leg->stopAllActions();
    leg->setScaleX(1);
    leg->setScaleY(1);
    leg->setRotation(0);
}

// Each pair of moves cancels out, but halting midway leaves the leg up to 5 * canvas::sx off,
// which stop corrects and still does not.
void LegMotion::shiver(Node* leg) {
    if (!leg) return;
    leg->runAction(NUVRepeatForever::applyRepeatForever(
        NUVSequence::applySequence(NUVMoveBy::applyMove(0.05f, 5 * canvas::sx, 0),
                                   NUVMoveBy::applyMove(0.05f, -5 * canvas::sx, 0), nullptr)));
}
