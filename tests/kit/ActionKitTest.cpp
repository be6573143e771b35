// The kit's action factories where they differ from the plain engine action, the frame
// animation, and the null-terminated lists.

#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVString.hpp"

#include "stagekit/actions/Easing.hpp"
#include "stagekit/core/Node.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/FrameDisplay.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <functional>
#include <string>
#include <vector>

using namespace stagekit;

namespace {

// A node that shows pictures by name and remembers what it was asked to show.
class PictureNode : public Node, public FrameDisplay {
public:
    // The node comes back autoreleased, so it stays alive only while something such as the scene
    // holds it; the animation test adds it to the scene before running anything.
    static PictureNode* create() { return createAutoreleased<PictureNode>(); }
    // Reports success for any name without loading a file, so the frame animation can run with
    // made-up names such as "a". A repeated name is recorded again, which lets a test count how
    // often a picture was set.
    bool showFrame(const std::string& picture) override {
        shown.push_back(picture);
        return true;
    }
    // Answers "start" until a first picture is set, so the record can stay empty and hold only
    // what the animation asked for.
    std::string shownFrame() const override { return shown.empty() ? "start" : shown.back(); }
    std::vector<std::string> shown;
};

class ActionKitTest : public harness::EngineFixture {
protected:
    // The base set-up has to come first because it prepares the engine that runs the scene. The
    // one step makes the scene the running one before a test adds nodes and actions to it.
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        runScene(scene);
        step();
    }
    Scene* scene = nullptr;
};

// The given angle is added to the present one: 45 + 90 = 135. A turn to an absolute angle would
// end at 90, which is why the node starts at a rotation other than zero.
TEST_F(ActionKitTest, RotateToTurnsRelativeToTheCurrentRotation) {
    Node* node = Node::create();
    node->setRotation(45);
    scene->addChild(node);
    node->runAction(NUVRotateTo::applyRotate(1.0f, 90));
    advance(1.1f);
    EXPECT_FLOAT_EQ(node->getRotation(), 135);
}

struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    // Where the node stands after half of a one-second move from x = 0 to x = 100, so it is also
    // the eased progress in percent.
    float xAtHalf;
};

// The bare wrapper must give 50 at half time, the same as no easing, while bounce-out gives 100 *
// 0.765625 = 76.5625. The end point cannot tell the wrappers apart, since they all finish at 100.
TEST_F(ActionKitTest, EaseBounceLeavesTheMotionLinear) {
    const EaseCase cases[] = {
        {"bare bounce wrapper", [](ActionInterval* a) { return NUVEaseBounce::applyEaseBounce(a); },
         50},
        {"bounce-out", [](ActionInterval* a) { return NUVEaseBounceOut::applyEaseBounceOut(a); },
         100 * easing::bounceOut(0.5f)},
        {"bounce-in", [](ActionInterval* a) { return NUVEaseBounceIn::applyEaseBounceIn(a); },
         100 * easing::bounceIn(0.5f)},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Node and action are driven by hand here, outside any scene, so these references are what
        // keeps them alive through the steps.
        Ref<Node> node = Node::create();
        Ref<ActionInterval> action = c.wrap(NUVMoveTo::applyMove(1.0f, 100, 0));
        EXPECT_FLOAT_EQ(action->getDuration(), 1.0f);
        action->startWithTarget(node.get());
        // An action's first step only starts its clock at zero. Without this call the next step
        // would be taken as the start and the node would not be half way.
        action->step(0);
        action->step(0.5f);
        EXPECT_NEAR(node->getPositionX(), c.xAtHalf, 1e-3);
        action->step(0.5f);
        EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(ActionKitTest, FrameAnimationKeepsItsLastFrame) {
    PictureNode* node = PictureNode::create();
    scene->addChild(node);
    auto* names = new NUVArray();
    for (const char* n : {"a", "b", "c"}) names->setObject(NUVString::create(n));
    Animate* animation = NUVFrameAnimation::applyFrame(0.1f, names);
    ASSERT_NE(animation, nullptr);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
    node->runAction(animation);
    advance(0.5f);
    // The run goes on past the 0.3 s of three pictures at 0.1 s. Exactly three entries mean that
    // no picture is shown twice and that the starting one is not put back at the end.
    EXPECT_EQ(node->shown, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node->shownFrame(), "c");
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// A missing list and a list without names both give null instead of an animation of zero length,
// so a caller has to expect null from this factory.
TEST_F(ActionKitTest, FrameAnimationOfNothingIsNull) {
    EXPECT_EQ(NUVFrameAnimation::applyFrame(0.1f, nullptr), nullptr);
    EXPECT_EQ(NUVFrameAnimation::applyFrame(0.1f, new NUVArray()), nullptr);
}

TEST_F(ActionKitTest, ListsEndAtTheFirstNull) {
    // Only the two delays before the NULL count: 0.5 + 0.25 = 0.75. Were the one behind it read as
    // well, the sequence would last 4.75 s.
    Sequence* seq = NUVSequence::applySequence(NUVDelayTime::applyDelayTime(0.5f),
                                               NUVDelayTime::applyDelayTime(0.25f), NULL,
                                               NUVDelayTime::applyDelayTime(4));
    ASSERT_NE(seq, nullptr);
    EXPECT_FLOAT_EQ(seq->getDuration(), 0.75f);
    Spawn* spawn = NUVSpawn::applySpawn(NUVDelayTime::applyDelayTime(0.5f),
                                        NUVDelayTime::applyDelayTime(2), nullptr);
    // Actions in a spawn run side by side, so the longest one, 2 s, sets the duration and not the
    // sum of 2.5 s.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 2);
    EXPECT_EQ(NUVSequence::applySequence(nullptr), nullptr);

    Node* a = Node::create();
    Node* b = Node::create();
    NUVArray* array = NUVArray::setObjects(a, b, nullptr, Node::create());
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->count(), 2u);
    EXPECT_EQ(array->objectAtIndex(1), b);
    // A null in first place ends the list before it begins, and the result is null, not an empty
    // array.
    EXPECT_EQ(NUVArray::setObjects(nullptr, a), nullptr);
}

TEST_F(ActionKitTest, StringWithFormatBuildsPictureNames) {
    EXPECT_EQ(NUVString::stringWithFormat("char_%d_2.png", 2)->fetchstring(), "char_2_2.png");
    // The formatted text has 301 characters, so a result cut to a short fixed length would fail
    // the comparison.
    const std::string longName(300, 'x');
    EXPECT_EQ(NUVString::stringWithFormat("%s%d", longName.c_str(), 7)->fetchstring(),
              longName + "7");
}

} // namespace
