/*
 * Places, scales and times a tool's sprite and its hint by running actions on their nodes. Motions
 * that take over a node stop its actions first, while bob and callAfter only add to what is
 * running. So callAfter has to come after glideHome, whose stop would cancel the waiting call.
 */
#include "treatment/ToolMotion.hpp"

#include "kit/NUVActions.hpp"
#include "kit/NUVImage.hpp"

#include "stagekit/actions/RotateActions.hpp"

using namespace stagekit;

void ToolMotion::pickUp(Node* sprite, Vec2 home, Vec2 base) {
    if (!sprite) return;
    // Also ends an unfinished glide home, whose last step would hide the sprite again.
    sprite->stopAllActions();
    sprite->setVisible(true);
    sprite->setPosition(canvas::toDesign(home.x, home.y));
    sprite->runAction(pop(base));
}

FiniteTimeAction* ToolMotion::pop(Vec2 base) {
    // The factors apply to base, not to the current scale, so repeated pops don't build up: base
    // 0.8 gives 1.04, 0.8, 0.88, 0.8.
    return NUVSequence::applySequence(NUVScaleTo::applyScale(0.15f, 1.3f * base.x, 1.3f * base.y),
                                      NUVScaleTo::applyScale(0.15f, base.x, base.y),
                                      NUVScaleTo::applyScale(0.1f, 1.1f * base.x, 1.1f * base.y),
                                      NUVScaleTo::applyScale(0.1f, base.x, base.y), nullptr);
}

void ToolMotion::showHint(Node* hint, Vec2 target, Vec2 offset, HintBob how) {
    if (!hint) return;
    hint->stopAllActions();
    hint->setVisible(true);
    // Only the offset is scaled, since target is already in design points.
    hint->setPosition({target.x + canvas::sx * offset.x, target.y + canvas::sy * offset.y});
    bob(hint, how);
}

void ToolMotion::bob(Node* hint, HintBob how) {
    if (!hint) return;
    // The moves are relative, so first and second must cancel out or the hint drifts with each
    // round.
    hint->runAction(NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
        NUVMoveBy::applyMove(how.firstTime, canvas::sx * how.first.x, canvas::sy * how.first.y),
        NUVMoveBy::applyMove(how.secondTime, canvas::sx * how.second.x, canvas::sy * how.second.y),
        nullptr)));
}

void ToolMotion::hideHint(Node* hint) {
    if (!hint) return;
    hint->stopAllActions();
    hint->setVisible(false);
}

void ToolMotion::park(Node* sprite, Vec2 at) {
    if (sprite) sprite->setPosition(canvas::toDesign(at.x, at.y));
}

void ToolMotion::parkDesign(Node* sprite, Vec2 at) {
    if (sprite) sprite->setPosition(at);
}

void ToolMotion::glideHome(Node* sprite, Vec2 home) {
    if (!sprite) return;
    sprite->stopAllActions();
    const Vec2 p = canvas::toDesign(home.x, home.y);
    sprite->runAction(NUVSequence::applySequence(NUVMoveTo::applyMove(kGlideTime, p.x, p.y),
                                                 NUVHide::create(), nullptr));
}

void ToolMotion::glideHomeTurning(Node* sprite, Vec2 home, float angle) {
    if (!sprite) return;
    sprite->stopAllActions();
    const Vec2 p = canvas::toDesign(home.x, home.y);
    // The spawn ends when both move and turn are done, so the sprite hides only after that.
    sprite->runAction(NUVSequence::applySequence(
        NUVSpawn::applySpawn(NUVMoveTo::applyMove(kGlideTime, p.x, p.y),
                             RotateTo::create(kGlideTime, angle), nullptr),
        NUVHide::create(), nullptr));
}

void ToolMotion::callAfter(Node* node, float delay, FiniteTimeAction* call) {
    // A null call would end the argument list early.
    if (!node || !call) return;
    node->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(delay), call, nullptr));
}
