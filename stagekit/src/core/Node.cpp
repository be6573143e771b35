/*
 * Implements the scene tree: transforms, the child list, entering and leaving the stage, and
 * drawing. The child list stays sorted by z, and insertion and visit() both rely on that. Adding a
 * child to a running node makes it enter at once, while removing it runs its exit calls, then
 * optional cleanup, and only then unlinks it. Actions and timers are handed to the Director's
 * managers, paused as long as the node is not running.
 */
#include "stagekit/core/Node.hpp"

#include "stagekit/core/Action.hpp"
#include "stagekit/core/ActionManager.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Scheduler.hpp"
#include "stagekit/core/Touch.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stagekit {

namespace {
// One counter for the whole process so that "later arrival" is well defined across parents.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

ActionManager& actions() {
    return *Director::getInstance()->getActionManager();
}
Scheduler& scheduler() {
    return *Director::getInstance()->getScheduler();
}
// Nodes live on the main thread only.
std::size_t liveNodes = 0;
std::size_t runningNodes = 0;
} // namespace

Node::Node() {
    ++liveNodes;
}

std::size_t Node::liveCount() {
    return liveNodes;
}

std::size_t Node::runningCount() {
    return runningNodes;
}

Node* Node::create() {
    return createAutoreleased<Node>();
}

bool Node::init() {
    return true;
}

Node::~Node() {
    // A child held by someone else outlives this node and must not keep a pointer to it.
    for (Ref<Node>& child : children_) child->parent_ = nullptr;
    --liveNodes;
    // Keeps the count right for a node destroyed without having left the stage.
    if (running_) --runningNodes;
}

// --- transform ---------------------------------------------------------------------------

void Node::setPosition(Vec2 p) {
    position_ = p;
}
void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
}
Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}
void Node::setContentSize(Size s) {
    contentSize_ = s;
}
void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
}
void Node::setScaleX(float s) {
    scaleX_ = s;
}
void Node::setScaleY(float s) {
    scaleY_ = s;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
}

AffineTransform Node::nodeToParentTransform() const {
    const Vec2 ap = getAnchorPointInPoints();
    const float radians = rotation_ * std::numbers::pi_v<float> / 180;
    const float cs = rotation_ == 0 ? 1 : std::cos(radians);
    const float sn = rotation_ == 0 ? 0 : std::sin(radians);
    // Clockwise rotation in a y-up space, after the scale, about the anchor.
    AffineTransform t{cs * scaleX_, -sn * scaleX_, sn * scaleY_, cs * scaleY_, 0, 0};
    Vec2 origin = position_;
    // The position now names the lower left corner of an unscaled, unrotated node, while scale and
    // rotation still work about the anchor.
    if (ignoreAnchor_) origin += ap;
    // The translation is chosen so that the anchor lands exactly on origin. With x at 100, the
    // anchor at 20 and scale 2, tx is 100 - 40 = 60, and the anchor maps to 2 * 20 + 60 = 100.
    t.tx = origin.x - (t.a * ap.x + t.c * ap.y);
    t.ty = origin.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::parentToNodeTransform() const {
    return nodeToParentTransform().inverted();
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each parent is multiplied on the left, so a point passes through the node's own transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- tree ----------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // The shorter forms reuse the z and tag the child already has. Null passes through them and is
    // dropped by the last overload.
    addChild(child, child ? child->z_ : 0);
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    // A node has one parent. Adding it again (or to itself) is a mistake of the caller that
    // would otherwise pass unseen: the node stays where it was, with its z and tag.
    if (child->parent_ || child == this) {
        SKLOG("node: addChild refused: the node %s",
              child == this ? "is the parent itself" : "already has a parent");
        return;
    }
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, z);
    // A parent on stage has already sent its enter calls, so a newcomer gets both here. It is
    // linked by then, so its onEnter can use its parent and siblings.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    // Must be set together with the insertion, because the search below needs a sorted list.
    // Adding z 0 to children with z 0, 0, 1 puts the new one at index 2.
    child->z_ = z;
    child->arrival_ = nextArrival();
    // After every sibling of the same or lower z: the newest arrival of a z group is last.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int key, const Ref<Node>& n) { return key < n->z_; });
    children_.insert(at, Ref<Node>(child));
}

Node* Node::getChildByTag(int tag) const {
    // kInvalidTag finds nothing, even if a child carries it.
    if (tag == kInvalidTag) return nullptr;
    for (const Ref<Node>& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    // The list may hold the only reference, and erasing it would destroy the child before it is
    // inserted again.
    Ref<Node> keep(child);
    // Moving the entry directly spares the child the exit and enter calls. It also counts as a new
    // arrival, so the child becomes the last of its z group even if z is unchanged.
    children_.erase(std::find(children_.begin(), children_.end(), keep));
    insertChild(child, z);
}

void Node::setZOrder(int z) {
    // Writing z_ alone would leave the parent's list out of order.
    if (parent_)
        parent_->reorderChild(this, z);
    else
        z_ = z;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::detachChild(std::size_t index, bool cleanup) {
    Ref<Node> child = children_[index]; // alive until the end of this function
    // Exit and cleanup run while parent_ is still set, so the child's overrides can still reach
    // its parent. A child that is not running skips the exit calls.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // onExit may have changed the list (a child removing its siblings): find it again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent's reference may be the last one, in which case this node is gone on return.
    if (parent_) parent_->removeChild(this, cleanup);
}

// --- life cycle ----------------------------------------------------------------------------

void Node::onEnter() {
    // The check keeps a repeated onEnter from counting the node twice.
    if (!running_) ++runningNodes;
    // Set before the children enter, so a sibling added from a child's onEnter enters at once
    // through addChild. The loop below works on the older snapshot and skips nodes already
    // running.
    running_ = true;
    resumeSchedulerAndActions();
    // Copy: a child's onEnter may add or remove siblings.
    const std::vector<Ref<Node>> snapshot = children_;
    for (const Ref<Node>& child : snapshot)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    const std::vector<Ref<Node>> snapshot = children_;
    for (const Ref<Node>& child : snapshot) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    const std::vector<Ref<Node>> snapshot = children_;
    for (const Ref<Node>& child : snapshot) child->onExitTransitionDidStart();
}

void Node::onExit() {
    const std::vector<Ref<Node>> snapshot = children_;
    // Children leave before their parent, the reverse of onEnter.
    for (const Ref<Node>& child : snapshot)
        if (child->running_) child->onExit();
    // Actions and timers are only paused, so a node that comes back carries on with them;
    // cleanup() is what drops them.
    pauseSchedulerAndActions();
    if (running_) --runningNodes;
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    // The scheduler holds a reference to a target with timers or updates, so a node removed
    // without cleanup stays alive until these are unscheduled.
    unscheduleAllSelectors();
    const std::vector<Ref<Node>> snapshot = children_;
    for (const Ref<Node>& child : snapshot) child->cleanup();
}

// --- actions -------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Started paused when the node is off stage; onEnter resumes it.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // The target check keeps one node from stopping another's action.
    if (action && action->getTarget() == this) actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}

std::size_t Node::numberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(this);
}

// --- timers --------------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    // Lower priorities run first. The call is ignored while an update is already scheduled, so
    // changing the priority means unscheduling first.
    scheduler().scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::scheduleTimer(TimerFn fn, float interval, unsigned repeat, float delay) {
    // Scheduling the same function again changes only its interval. repeat counts the calls after
    // the first, so 2 gives three calls. A positive delay replaces the interval for the first call
    // only.
    scheduler().schedule(fn, this, interval, repeat, delay, !running_);
}

void Node::unscheduleTimer(TimerFn fn) {
    scheduler().unschedule(fn, this);
}

bool Node::isTimerScheduled(TimerFn fn) const {
    return scheduler().isScheduled(fn, this);
}

void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// --- drawing -------------------------------------------------------------------------------

namespace {
Node::VisitObserver* visitObserver = nullptr; // not owning: the renderer installs itself
} // namespace

void Node::setVisitObserver(VisitObserver* observer) {
    visitObserver = observer;
}

void Node::visit() {
    // Hides the whole subtree, and the observer hears nothing of it.
    if (!visible_) return;
    // Taken once so that an observer installed or removed mid-visit stays balanced.
    VisitObserver* observer = visitObserver;
    if (observer) observer->willVisit(*this);
    std::size_t i = 0;
    // Children with negative z come first in the sorted list and are drawn behind this node. The
    // index carries on after draw(): with z -1, 0, 2, one child is visited before it and two
    // after.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit();
    draw();
    for (; i < children_.size(); ++i) children_[i]->visit();
    if (observer) observer->didVisit(*this);
}

void Node::draw() {}

} // namespace stagekit
