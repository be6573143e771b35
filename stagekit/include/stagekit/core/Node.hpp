#pragma once
// Node: the element of the scene graph. Every node has a transform (position, anchor, content
// size, scale, rotation), a z-ordered list of children it owns, and reaches the scheduler and
// the action manager for its timers and actions. See docs/engine.md for the semantics.

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Object.hpp"
#include "stagekit/core/Ref.hpp"

#include <type_traits>
#include <vector>

namespace stagekit {

class Action;
class Node;
class Touch;

// A scheduled member function of a node; derived classes' member functions convert to it.
using TimerFn = void (Node::*)(float dt);

class Node : public Object {
public:
    // Sentinel for "no tag".
    static constexpr int kInvalidTag = -1;
    // Sentinel repeat count of a timer that never stops on its own.
    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

    Node();
    // Nodes alive now (on stage or not), for the leak checks of long runs.
    static std::size_t liveCount();
    // Nodes on the stage now (between onEnter and onExit): more than the running scene holds
    // means a node was left on the stage without being part of it.
    static std::size_t runningCount();
    // A new auto-released empty node.
    static Node* create();
    // Sets the node up; derived classes call it first. Returns false when set-up fails.
    virtual bool init();
    ~Node() override;

    // --- transform -------------------------------------------------------------------
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Anchor as fractions of the content size: the point placed at the position (for nodes
    // that honour it) and the centre of scaling and rotation.
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    // The anchor in points.
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(Size s);
    Size getContentSize() const { return contentSize_; }
    // Uniform scale (both axes).
    void setScale(float s);
    // The x scale (the uniform scale when both agree).
    float getScale() const { return scaleX_; }
    void setScaleX(float s);
    void setScaleY(float s);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Rotation in degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // Layers and scenes put their lower-left corner at the position but still scale and
    // rotate about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // --- colour ----------------------------------------------------------------------
    // Tint and opacity (0..255); drawing nodes use them, menus pass them on to their items.
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t getOpacity() const { return opacity_; }

    // --- tree ------------------------------------------------------------------------
    // Adds child (retained) at z 0, or at z with an optional tag. Among equal z, later
    // arrivals draw on top. A child that already has a parent (this one or another) is
    // refused with a log line and keeps its place, z and tag.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    Node* getParent() const { return parent_; }
    // The children sorted by z, then arrival.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // The first child with the tag, or null.
    Node* getChildByTag(int tag) const;
    int getZOrder() const { return z_; }
    // Moves child to the end of the z group (even when z is unchanged).
    virtual void reorderChild(Node* child, int z);
    // Sets this node's z in its parent (reordering it there).
    void setZOrder(int z);
    // Removes child; with cleanup its actions and timers stop, recursively.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    // --- spaces ----------------------------------------------------------------------
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The touch's design-space location in this node's space.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The axis-aligned box, in the parent's space, of the transformed content rectangle
    // (also for hidden nodes).
    Rect boundingBox() const;

    // --- life cycle ------------------------------------------------------------------
    // The node enters the stage: its timers and actions start, then its children enter.
    virtual void onEnter();
    // The entering transition (if any) has finished.
    virtual void onEnterTransitionDidFinish();
    // The leaving transition (if any) starts.
    virtual void onExitTransitionDidStart();
    // The node leaves the stage: children leave first, then its timers and actions pause.
    virtual void onExit();
    // Stops every action and timer of the node and its subtree.
    virtual void cleanup();
    // True between onEnter and onExit.
    bool isRunning() const { return running_; }

    // --- actions ---------------------------------------------------------------------
    // Runs the action on this node (paused until the node enters the stage); returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- timers ----------------------------------------------------------------------
    // Calls update(dt) every frame; lower priorities run first.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // The per-frame update; does nothing unless overridden.
    virtual void update(float dt);

    // Runs fn every interval seconds (every frame for 0), repeat + 1 times after an initial
    // delay. Scheduling an already scheduled fn only changes its interval.
    template <class T>
    void schedule(void (T::*fn)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        scheduleTimer(asTimer(fn), interval, repeat, delay);
    }
    // Runs fn once after delay seconds.
    template <class T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        scheduleTimer(asTimer(fn), 0, 0, delay);
    }
    // Cancels fn (also from inside fn); unknown fn is ignored.
    template <class T>
    void unschedule(void (T::*fn)(float)) {
        unscheduleTimer(asTimer(fn));
    }
    // True while fn is scheduled on this node.
    template <class T>
    bool isScheduled(void (T::*fn)(float)) const {
        return isTimerScheduled(asTimer(fn));
    }
    // Cancels every timer and the update of this node; actions keep running.
    void unscheduleAllSelectors();
    // Pauses or resumes this node's timers and actions.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    void scheduleTimer(TimerFn fn, float interval, unsigned repeat, float delay);
    void unscheduleTimer(TimerFn fn);
    bool isTimerScheduled(TimerFn fn) const;

    // --- drawing ---------------------------------------------------------------------
    // Draws the node and its subtree with the node's transform (children with negative z
    // behind it). Hidden nodes draw nothing.
    virtual void visit();
    // Draws this node only; plain nodes draw nothing.
    virtual void draw();

    // Watches the traversal around every visit of a visible node: the renderer keeps its
    // model-view stack with it and flushes when a top-level visit ends.
    class VisitObserver {
    public:
        virtual ~VisitObserver() = default;
        // The node's visit starts, before anything of it is drawn.
        virtual void willVisit(const Node& node) = 0;
        // The node's visit ends, after its whole subtree was drawn.
        virtual void didVisit(const Node& node) = 0;
    };
    // Installs the observer (not owned; null removes it).
    static void setVisitObserver(VisitObserver* observer);

    // Order of arrival among siblings (larger = later); maintained by the tree operations.
    std::uint64_t getOrderOfArrival() const { return arrival_; }

protected:
    template <class T>
    static TimerFn asTimer(void (T::*fn)(float)) {
        static_assert(std::is_base_of_v<Node, T>, "timers are member functions of nodes");
        return static_cast<TimerFn>(fn);
    }

private:
    void insertChild(Node* child, int z);
    void detachChild(std::size_t index, bool cleanup);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    int tag_ = kInvalidTag;
    int z_ = 0;
    std::uint64_t arrival_ = 0;
    Color3B color_;
    std::uint8_t opacity_ = 255;
    Node* parent_ = nullptr; // not owning: the parent owns this node
    // Kept sorted by (z, arrival) at every insert and reorder, so traversal needs no sort.
    std::vector<Ref<Node>> children_;
};

} // namespace stagekit
