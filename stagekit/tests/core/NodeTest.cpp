/*
 * Covers the node tree from its data to its life: the order of children, refused additions, the
 * transforms between node, parent and world space, the enter, exit and cleanup calls, and the
 * counts of nodes alive and on the stage. Most tests build a small tree by hand, and only those
 * about life-cycle or running nodes put a scene on the stage. Nodes come from create()
 * autoreleased, so a test either holds one in a Ref, gives it to a parent, or uses it before
 * step() drains the pool.
 */
#include "stagekit/core/Node.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <cmath>

using namespace stagekit;

namespace {

class NodeTest : public harness::EngineFixture {};

// Sets the centre anchor itself, so that the expected boxes do not rest on a default.
Node* sized(float w, float h) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint({0.5f, 0.5f});
    return n;
}

std::vector<int> tags(const Node* parent) {
    std::vector<int> out;
    for (const Ref<Node>& c : parent->getChildren()) out.push_back(c->getTag());
    return out;
}

// The z values 1, 0, 1, -1 for tags 10 to 13 sort to 13, 11, 10, 12: the two nodes of z 1 keep the
// order in which they came.
TEST_F(NodeTest, ChildrenSortByZThenArrivalAndReorderMovesToEndOfGroup) {
    Ref<Node> parent = Node::create();
    parent->addChild(Node::create(), 1, 10);
    parent->addChild(Node::create(), 0, 11);
    parent->addChild(Node::create(), 1, 12);
    parent->addChild(Node::create(), -1, 13);
    EXPECT_EQ(tags(parent), (std::vector<int>{13, 11, 10, 12}));
    // Same z: the child still moves behind its later siblings of that z.
    parent->reorderChild(parent->getChildByTag(10), 1);
    EXPECT_EQ(tags(parent), (std::vector<int>{13, 11, 12, 10}));
    // A new z moves the node between groups: from -1 to 5, tag 13 goes from first to last.
    parent->reorderChild(parent->getChildByTag(13), 5);
    EXPECT_EQ(tags(parent), (std::vector<int>{11, 12, 10, 13}));
}

// Adding a node that has a parent already (the same one, another one, or itself) changes
// nothing and says so in one line: such a call is a mistake that would otherwise pass unseen.
TEST_F(NodeTest, AddingANodeThatHasAParentIsRefusedWithOneLogLine) {
    Ref<Node> parent = Node::create();
    Ref<Node> other = Node::create();
    parent->addChild(Node::create(), 0, 20);
    Ref<Node> child = Node::create();
    parent->addChild(child.get(), 3, 21);
    const struct {
        const char* what;
        Node* to;
        Node* node;
    } cases[] = {
        {"the same parent again", parent.get(), child.get()},
        {"another parent", other.get(), child.get()},
        {"the parent itself", parent.get(), parent.get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearLog();
        // The z 7 and tag 99 differ from the child's own 3 and 21, so a call that stored them
        // before refusing would be caught below.
        c.to->addChild(c.node, 7, 99);
        EXPECT_EQ(logLines().size(), 1u);
        EXPECT_TRUE(logged("node: addChild refused"));
        EXPECT_EQ(child->getParent(), parent.get());
        EXPECT_EQ(child->getZOrder(), 3);
        EXPECT_EQ(child->getTag(), 21);
        EXPECT_EQ(tags(parent), (std::vector<int>{20, 21}));
        EXPECT_TRUE(other->getChildren().empty());
    }
    // A node taken out may be added again, quietly.
    clearLog();
    child->removeFromParent();
    other->addChild(child.get(), 1);
    EXPECT_EQ(child->getParent(), other.get());
    EXPECT_TRUE(logLines().empty());
}

// One placement of a 20 x 40 node at (100, 200), with the box expected in its parent's space as x,
// y, width and height.
struct BoxCase {
    const char* name;
    Vec2 anchor;
    Vec2 scale;
    float rotation;
    bool ignoreAnchor;
    Rect expected;
};

// In "scaled about anchor" the size becomes 40 x 20 around (100, 200), so the corner is (80, 190).
// With the anchor ignored, the position names the unscaled corner but scaling still turns on the
// anchor: in the last case that point is (110, 200), and a width of 10 around it starts at 105. A
// negative scale must still give a positive width.
TEST_F(NodeTest, BoundingBoxInParentSpace) {
    const BoxCase cases[] = {
        {"centred", {0.5f, 0.5f}, {1, 1}, 0, false, {90, 180, 20, 40}},
        {"corner anchor", {0, 0}, {1, 1}, 0, false, {100, 200, 20, 40}},
        {"scaled about anchor", {0.5f, 0.5f}, {2, 0.5f}, 0, false, {80, 190, 40, 20}},
        {"negative scale mirrors", {0, 0}, {-1, 1}, 0, false, {80, 200, 20, 40}},
        {"rotated 90 clockwise", {0.5f, 0.5f}, {1, 1}, 90, false, {80, 190, 40, 20}},
        {"layer: position is the corner", {0.5f, 0.5f}, {1, 1}, 0, true, {100, 200, 20, 40}},
        {"layer scales about its anchor", {0.5f, 0}, {0.5f, 0.5f}, 0, true, {105, 200, 10, 20}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Node> n = sized(20, 40);
        n->setAnchorPoint(c.anchor);
        n->setPosition(100, 200);
        n->setScaleX(c.scale.x);
        n->setScaleY(c.scale.y);
        n->setRotation(c.rotation);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        const Rect b = n->boundingBox();
        // Compared with a tolerance, because the sine and cosine of a rotation leave small float
        // remainders.
        EXPECT_NEAR(b.minX(), c.expected.minX(), 1e-3);
        EXPECT_NEAR(b.minY(), c.expected.minY(), 1e-3);
        EXPECT_NEAR(b.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(b.size.height, c.expected.size.height, 1e-3);
    }
}

TEST_F(NodeTest, RotationIsClockwise) {
    // A node without size has no anchor offset, so the result shows the rotation alone.
    Ref<Node> n = sized(0, 0);
    n->setRotation(90);
    const Vec2 p = n->convertToWorldSpace({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-5);
    // The y axis points up, so a clockwise quarter turn takes (1, 0) to (0, -1).
    EXPECT_NEAR(p.y, -1, 1e-5);
}

TEST_F(NodeTest, WorldAndNodeSpaceRoundTripThroughNestedTransforms) {
    Ref<Node> root = sized(100, 100);
    root->setPosition(50, 60);
    root->setScale(2);
    root->setRotation(30);
    Node* child = sized(10, 10);
    child->setPosition(7, -3);
    // An uneven, mirrored scale under a rotated and scaled parent: undoing the steps in the wrong
    // order would not lead back to the start.
    child->setScaleY(-0.5f);
    root->addChild(child);
    const Vec2 local{3, 4};
    const Vec2 back = child->convertToNodeSpace(child->convertToWorldSpace(local));
    EXPECT_NEAR(back.x, local.x, 1e-4);
    EXPECT_NEAR(back.y, local.y, 1e-4);
}

TEST_F(NodeTest, CollapsedNodeMissesHitTestsInsteadOfProducingNaN) {
    Ref<Node> n = sized(20, 20);
    n->setPosition(100, 100);
    // A scale of 0 has no inverse, so the way back to node space needs an answer of its own: a
    // real number that lies outside the content rectangle, even for the node's own position.
    n->setScale(0);
    const Vec2 p = n->convertToNodeSpace({100, 100});
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    EXPECT_FALSE((Rect{0, 0, 20, 20}.containsPoint(p)));
    // Its box shrinks to the point but stays a number.
    EXPECT_EQ(n->boundingBox().size, Size(0, 0));
}

TEST_F(NodeTest, RectangleTestsUseClosedIntervals) {
    const Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({0, 5}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    // Rectangles that share just the corner (10, 10) count as meeting; a gap of 0.5 is enough to
    // part them.
    EXPECT_TRUE(r.intersectsRect({10, 10, 5, 5}));
    EXPECT_FALSE(r.intersectsRect({10.5f, 0, 5, 5}));
}

// Records the order of life-cycle calls.
class Probe : public Node {
public:
    static Probe* make(std::vector<std::string>* log, std::string name) {
        auto* p = new Probe();
        p->log_ = log;
        p->name_ = std::move(name);
        p->autorelease();
        return p;
    }
    // Noted before the base call, which enters the children, so a parent's line comes ahead of its
    // children's.
    void onEnter() override {
        log_->push_back("enter " + name_);
        Node::onEnter();
    }
    // Noted after the base call, which takes the children off first, so their lines precede the
    // parent's.
    void onExit() override {
        Node::onExit();
        log_->push_back("exit " + name_);
    }
    void cleanup() override {
        log_->push_back("cleanup " + name_);
        Node::cleanup();
    }

private:
    // Borrowed from the test, so the vector has to live as long as life-cycle calls can still
    // reach the node.
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

TEST_F(NodeTest, EnterTopDownExitChildrenFirst) {
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    Probe* parent = Probe::make(&log, "parent");
    parent->addChild(Probe::make(&log, "child"));
    scene->addChild(parent);
    runScene(scene);
    // Removal with cleanup runs the whole exit pass before the cleanup pass, and cleanup goes from
    // the parent down, unlike exit. The scene is no Probe and leaves no lines.
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child", "exit child",
                                             "exit parent", "cleanup parent", "cleanup child"}));
}

TEST_F(NodeTest, RemovingAChildReleasesIt) {
    Ref<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    step(); // drains the pool: the parent is now the child's only owner
    EXPECT_EQ(child->retainCount(), 1u);
    // A second owner, so that the child can still be looked at after the removal: its count goes
    // from 2 back to 1.
    Ref<Node> watch = child;
    parent->removeChild(child);
    EXPECT_EQ(watch->retainCount(), 1u);
    EXPECT_EQ(watch->getParent(), nullptr);
}

TEST_F(NodeTest, LiveCountsFollowCreationAndTheLastRelease) {
    // Both counts span the process and may include the fixture's own objects, so the test compares
    // against a starting value.
    const std::size_t nodes = Node::liveCount();
    const std::size_t objects = Object::liveCount();
    {
        Ref<Node> parent = Node::create();
        parent->addChild(Node::create());
        parent->addChild(Node::create());
        (new Object())->autorelease(); // an object that is not a node
        EXPECT_EQ(Node::liveCount(), nodes + 3);
        // The three nodes are objects too, and the plain object makes the fourth until the pool
        // drains.
        EXPECT_EQ(Object::liveCount(), objects + 4);
        step();
        EXPECT_EQ(Node::liveCount(), nodes + 3); // owned, not freed by the pool
        EXPECT_EQ(Object::liveCount(), objects + 3);
    }
    // With the parent's last reference gone its children go too, and the counts must be back where
    // they began.
    step();
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(NodeTest, RunningCountIsTheNodesOnTheStage) {
    const std::size_t before = Node::runningCount();
    Scene* scene = Scene::create();
    Node* child = Node::create();
    scene->addChild(child);
    child->addChild(Node::create());
    runScene(scene);
    EXPECT_EQ(Node::runningCount(), before + 3);
    child->removeFromParent();
    // Taking the child out also takes its own child off the stage, which leaves only the scene of
    // the three.
    EXPECT_EQ(Node::runningCount(), before + 1);
}

TEST_F(NodeTest, LayerAndSceneFillTheWindow) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(320, 480));
    // A layer's position therefore names its corner, so at (0, 0) it covers the window whatever
    // its anchor.
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(Scene::create()->getContentSize(), Size(320, 480));
}

} // namespace
