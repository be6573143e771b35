// Frame animations through FrameDisplay: the frames shown, the last frame kept, the original
// frame restored when asked, and a target that cannot show frames left alone.

#include "ActionTestSupport.hpp"

#include "stagekit/actions/Actions.hpp"
#include "stagekit/core/Node.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/FrameDisplay.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <string>
#include <vector>

namespace {

using namespace stagekit;

using actiontest::PrintTo;

// A node that shows frames by name and records every one it was asked to show.
class FramedNode : public Node, public FrameDisplay {
public:
    static FramedNode* create() { return createAutoreleased<FramedNode>(); }
    bool showFrame(const std::string& picture) override {
        shownLog.push_back(picture);
        current = picture;
        return true;
    }
    std::string shownFrame() const override { return current; }

    std::string current = "idle";
    std::vector<std::string> shownLog;
};

using Frames = std::vector<std::string>;

struct AnimateCase {
    std::string name;
    bool restore;
    float dt;
    Frames expectedShown;
    std::string expectedAtEnd;
};

const AnimateCase kAnimations[] = {
    {"KeepsTheLastFrame", false, 0.125f, {"a", "b", "c"}, "c"},
    {"RestoresTheOriginal", true, 0.125f, {"a", "b", "c", "idle"}, "idle"},
    // One frame jumping past the middle slot shows only the frames whose slot it hits.
    {"BigFrameSkipsSlots", false, 10.0f, {"a", "c"}, "c"},
    {"BigFrameRestores", true, 10.0f, {"a", "c", "idle"}, "idle"},
};

class AnimateFrames : public stagekit::harness::EngineFixture,
                      public ::testing::WithParamInterface<AnimateCase> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        runScene(scene);
    }
    Scene* scene = nullptr; // owned by the director
};

TEST_P(AnimateFrames, ShowsEachFrameOnceWhenItChanges) {
    const AnimateCase& c = GetParam();
    dt = c.dt;
    FramedNode* sprite = FramedNode::create();
    scene->addChild(sprite);
    auto* animate = Animate::create({"a", "b", "c"}, 0.25f, c.restore);
    EXPECT_EQ(animate->getDuration(), 0.75f);
    sprite->runAction(animate);
    for (int i = 0; i < 50 && sprite->numberOfRunningActions() > 0; ++i) step();
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->shownLog, c.expectedShown);
    EXPECT_EQ(sprite->shownFrame(), c.expectedAtEnd);
}

INSTANTIATE_TEST_SUITE_P(Runs, AnimateFrames, ::testing::ValuesIn(kAnimations),
                         [](const auto& info) { return info.param.name; });

// Slot by slot at a quarter of a frame's delay: the frame changes exactly at each slot.
TEST_F(AnimateFrames, FrameForTimeIsTheSlotThatContainsIt) {
    dt = 0.0625f;
    FramedNode* sprite = FramedNode::create();
    scene->addChild(sprite);
    sprite->runAction(Animate::create({"a", "b"}, 0.25f));
    Frames perFrame;
    for (int i = 0; i < 9; ++i) {
        step();
        perFrame.push_back(sprite->shownFrame());
    }
    EXPECT_EQ(perFrame, (Frames{"a", "a", "a", "a", "b", "b", "b", "b", "b"}));
}

TEST_F(AnimateFrames, RepeatedAnimationStartsOverAtTheFirstFrame) {
    dt = 0.25f;
    FramedNode* sprite = FramedNode::create();
    scene->addChild(sprite);
    sprite->runAction(Repeat::create(Animate::create({"a", "b"}, 0.25f), 2));
    frames(6);
    EXPECT_EQ(sprite->shownLog, (Frames{"a", "b", "a", "b"}));
}

TEST_F(AnimateFrames, TargetWithoutFrameDisplayIsLeftAlone) {
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(Animate::create({"a", "b"}, 0.1f, true));
    frames(20);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
}

} // namespace
